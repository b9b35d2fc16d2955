#include "planner/route/editbox.h"

#include "common/console.h"
#include "common/cp437.h"
#include "common/errors.h"
#include "common/keys.h"
#include "common/numbers.h"
#include "common/screen.h"
#include "planner/route/readbox.h"
#include "planner/route/route_word.h"

namespace wd {
namespace {

// Keys that do nothing at all: no click, and they do not break a run of Enters.
// The picture bytes 14-26 are refused as well: they would read back as blanks,
// and a Ctrl-Z in a word would cut the saved route image short.
bool ignored(unsigned char ch) {
  return ch < 8 || ch == 10 || ch == 11 || ch == 12 || (ch >= 14 && ch <= 26) || ch == ',' || ch > 'z';
}

// Moves off separator cells in the direction of travel and folds a column
// outside the rectangle back into it. Leaves r below the last row when the
// cursor ran off the bottom.
void settle(const Box& b, int& r, int& c, int dir) {
  for (int guard = b.rows() * b.width() + 1; guard > 0; --guard) {
    if (c > b.lastCol) {
      c = b.firstCol;
      ++r;
    }
    if (c < b.firstCol) {
      c = b.firstCol;
      dir = 1;
    }
    if (r > b.lastRow || screenChar(r, c) != kFieldSeparator) return;
    c += dir;
  }
}

// Puts the cursor where a key sent it: a click inside the rectangle; off the
// bottom, the low tone and back to the top-left cell. The cursor moves before
// the tone, so that a function key handled during the tone has the last word.
void place(const Box& b, int r, int c, int dir) {
  if (r < b.firstRow) r = b.firstRow;
  settle(b, r, c, dir);
  bool wrapped = r > b.lastRow;
  if (wrapped) {
    r = b.firstRow;
    c = b.firstCol;
    settle(b, r, c, 1);
    if (r > b.lastRow) {  // a rectangle of separators only
      r = b.firstRow;
      c = b.firstCol;
    }
  }
  locate(r, c);
  if (wrapped)
    sound(150, 0.5);
  else
    sound(1000, 0.051);
}

// [Ins] and [Del]: the rows from the cursor row down move by one and are
// drawn again.
void shiftRows(const Box& b, int r, bool insert, std::vector<std::string>& rows, std::string_view emptyRow,
               uint8_t attr) {
  std::vector<std::string> clean;
  readBox(b, rows, clean);
  auto at = static_cast<size_t>(r - b.firstRow);
  std::string empty = padRight(emptyRow, static_cast<size_t>(b.width()));
  if (insert) {
    rows.insert(rows.begin() + static_cast<long>(at), empty);
    rows.pop_back();
  } else {
    rows.erase(rows.begin() + static_cast<long>(at));
    rows.push_back(empty);
  }
  for (size_t i = at; i < rows.size(); ++i)
    putText(screen(), b.firstRow + static_cast<int>(i), b.firstCol, rows[i], attr);
}

void showHelp(int rows) {
  std::string help = cp437("Editing Keys: [Tab]  ◄Cursor►  [Home]  [End]=Process  [Esc]");
  if (rows > 2) help += "  [Ins]  [Del]  [F6]";
  putText(screen(), 1, 1, help, attribute(0, 7));
  putText(screen(), 1, static_cast<int>(help.size()) + 1, std::string(kCols - help.size(), ' '), attribute(7, 0));
}

struct HideCursorOnExit {
  ~HideCursorOnExit() { cursor(false); }
};

}  // namespace

std::string editBox(const Box& b, std::vector<std::string>& rows, std::string_view emptyRow) {
  if (!b.onScreen()) raise(kIllegalFunctionCall, "EDITBOX");
  const int height = b.rows();
  if (height > 1) showHelp(height);
  const uint8_t typed = height > 1 ? attribute(15, 4) : attribute(14, 0);

  HideCursorOnExit hide;
  cursor(true, 2, 10);
  int r = b.firstRow, c = b.firstCol;
  settle(b, r, c, 1);
  if (r > b.lastRow) {
    r = b.firstRow;
    c = b.firstCol;
  }
  locate(r, c);

  bool afterEnter = false;
  for (;;) {
    std::string key = waitKey();
    // A function-key handler may have moved the cursor meanwhile.
    r = cursorRow();
    c = cursorCol();
    if (!b.holds(r, c)) {
      r = b.firstRow;
      c = b.firstCol;
    }

    if (isExtended(key)) {
      switch (static_cast<unsigned char>(key[1])) {
        case kScanRight: place(b, r, c + 1, 1); break;
        case kScanLeft: place(b, r, c - 1, -1); break;
        case kScanUp: place(b, r - 1, c, 1); break;
        case kScanDown: place(b, r + 1, c, 1); break;
        case kScanHome: place(b, b.firstRow, b.firstCol, 1); break;
        case kScanEnd: return key;
        case kScanIns:
        case kScanDel:
          if (height == 1) continue;
          shiftRows(b, r, key[1] == static_cast<char>(kScanIns), rows, emptyRow, typed);
          place(b, r, b.firstCol, 1);
          break;
        default: continue;
      }
      afterEnter = false;
      continue;
    }
    if (key.size() != 1) continue;

    auto ch = static_cast<unsigned char>(key[0]);
    switch (ch) {
      case kEsc: return key;
      case kEnter:
        if (afterEnter && height <= 2) return key;
        place(b, r + 1, b.firstCol, 1);
        afterEnter = true;
        continue;
      case kBackspace: {
        int left = c - 1;
        while (left >= b.firstCol && screenChar(r, left) == kFieldSeparator) --left;
        if (left < b.firstCol) {  // nothing to rub out inside the form
          place(b, r, c, -1);
        } else {
          putText(screen(), r, left, " ", typed);
          place(b, r, left, -1);
        }
        break;
      }
      case kTab:
        if (c + 8 > b.lastCol - 7)
          place(b, r + 1, b.firstCol, 1);
        else
          place(b, r, c + 8, 1);
        break;
      // The cursor-movement codes move the cursor, as printing them does.
      case 28: place(b, r, c + 1, 1); break;
      case 29: place(b, r, c - 1, -1); break;
      case 30: place(b, r - 1, c, 1); break;
      case 31: place(b, r + 1, c, 1); break;
      default:
        if (ignored(ch)) continue;
        putText(screen(), r, c, key, typed);
        place(b, r, c + 1, 1);
        break;
    }
    afterEnter = false;
  }
}

}  // namespace wd
