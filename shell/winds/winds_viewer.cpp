#include "shell/winds/winds_viewer.h"

#include <algorithm>

#include "common/console.h"
#include "common/keys.h"
#include "common/numbers.h"
#include "common/screen.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"
#include "shell/winds/text_window.h"
#include "shell/winds/winds_filing.h"
#include "winds/bulletin_valid.h"

namespace wd {
namespace {

constexpr int kFirstRecord = 8;  // list lines below 8 are reserved
constexpr TextWindow kFrame{5, 2, 13, 78};
constexpr TextWindow kInside{6, 3, 12, 77};
constexpr TextWindow kTable{8, 3, 11, 77};

const std::string kHighHeader =
    "   Ft\xc4\x10 24000       30000       34000       39000       45000       53000";
const std::string kLowHeader =
    "   Ft\xc4\x10  3000        6000        9000       12000       18000";

std::string columnHeader() {
  std::string h = " \xda\xc4 Dir Kts  \xf8" "C";
  for (int i = 0; i < 5; ++i) h += "\xb3" "Dir Kts  \xf8" "C";
  return h;
}

void openWindow() {
  clearWindow(kFrame, attribute(14, 0));
  uint8_t frame = attribute(14, 0);
  printScrolling(kFrame, "\xc9" + std::string(75, '\xcd') + "\xbb", frame, true);
  for (int i = 0; i < 7; ++i) {
    sound(6000, 0.2);
    printScrolling(kFrame, "\xba" + std::string(75, ' ') + "\xba", frame, true);
  }
  printScrolling(kFrame, "\xc8" + std::string(75, '\xcd') + "\xbc", frame, true);
  clearWindow(kInside, attribute(10, 0));
  clearWindow(kTable, attribute(10, 0));
  // The pilot judges the winds by their valid time.
  std::string note = currentWindsNote();
  if (!note.empty()) {
    bool expired = note.rfind(kExpiredWord, 0) == 0;
    putText(screen(), kFrame.top, kFrame.left + 2, " " + note + " ", expired ? attribute(28, 0) : attribute(14, 0));
  }
}

void promptRow(const std::string& text, int fg, int bg) {
  putText(screen(), 12, 3, padRight(text, 75), attribute(fg, bg));
}

std::string upperKey(std::string key) { return key.size() == 1 ? upper(key) : key; }

struct View {
  WindsStore store;
  bool high = false;
  bool forward = true;
  int counter = 10;
  int r = kFirstRecord, t = kFirstRecord;
  std::string typed;  // the identifier being typed
};

// A key that types an identifier: a letter or digit, except that H and L
// switch the level set unless an identifier is already begun ("/" begins
// one, for those that start with H or L).
bool typesIdentifier(const View& v, const std::string& key) {
  if (key.size() != 1) return false;
  char c = key[0];
  bool alnum = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return (alnum && (!v.typed.empty() || (c != 'H' && c != 'L'))) || (c == '/' && v.typed.empty());
}

// The first record from line 8 whose identifier begins with the text, 0
// when there is none.
int recordStartingWith(std::string_view text, int last) {
  const NavaidList& list = shell().navaids;
  for (int k = kFirstRecord; k <= last && k <= list.lastLine(); ++k)
    if (trimRight(list.ids[static_cast<size_t>(k)]).rfind(text, 0) == 0) return k;
  return 0;
}

void showTyped(const View& v) {
  std::string shown = v.typed.empty() ? std::string(12, '\xcd') : padRight(" Find: " + v.typed.substr(v.typed[0] == '/') + "_ ", 12);
  putText(screen(), kFrame.bottom, kFrame.left + 2, shown, attribute(14, 0));
}

void drawArrow(const View& v) {
  putText(screen(), 6, 4, v.forward ? "\x19" : "\x18", attribute(9, 2));
}

void printRecord(View& v, int record) {
  const NavaidList& list = shell().navaids;
  std::string ident = record >= 0 && record <= list.lastLine() ? list.ids[static_cast<size_t>(record)] : "";
  v.counter ^= 1;
  printScrolling(kTable, windsRow(ident, v.store.readRecord(record), v.high), attribute(v.counter, 0), v.forward);
}

// The four rows from record t, each entering at the bottom.
void drawRows(View& v) {
  bool dir = v.forward;
  v.forward = true;
  for (int k = v.t; k <= v.t + 3; ++k) printRecord(v, k);
  v.forward = dir;
  v.r = v.forward ? v.t + 3 : v.t;
}

// A typed identifier shows from its first match on. False when nothing
// matches: the key is then an ordinary key. Three letters make an
// identifier: typing starts afresh.
bool jumpTo(View& v, const std::string& text, int last) {
  std::string ident = text.substr(text[0] == '/');
  int found = ident.empty() ? 0 : recordStartingWith(ident, last);
  if (!ident.empty() && found == 0) return false;
  v.typed = ident.size() >= 3 ? std::string() : text;
  showTyped(v);
  if (found == 0) return true;
  v.t = std::max(kFirstRecord, std::min(found, last - 3));
  drawRows(v);
  return true;
}

// One level set until a key leaves it: Esc, H or L, returned.
std::string showTable(View& v) {
  const int last = shell().navaidCount - 1;
  promptRow(" \x0fSelect \xc4\xc4\x10  <H>igh  <L>ow  <any>=scroll  <Pg-Up/Pg-Dn>=scroll  <esc>", 13, 5);
  putText(screen(), 6, 3, padRight(v.high ? kHighHeader : kLowHeader, 75), attribute(0, 2));
  drawArrow(v);
  putText(screen(), 7, 3, padRight(columnHeader(), 75), attribute(15, 4));
  drawRows(v);
  for (;;) {
    std::string key = upperKey(waitKey());
    if (typesIdentifier(v, key) && jumpTo(v, v.typed + key, last)) continue;
    if (!v.typed.empty()) {
      v.typed.clear();
      showTyped(v);
    }
    if (key == "\x1b" || key == "H" || key == "L") {
      warble(1);
      return key;
    }
    if (key == extendedKey(kScanPageDown) && !v.forward) {
      v.r += 3;
      v.forward = true;
      drawArrow(v);
    } else if (key == extendedKey(kScanPageUp) && v.forward) {
      v.r -= 3;
      v.forward = false;
      drawArrow(v);
    }
    v.r += v.forward ? 1 : -1;
    if (v.r < kFirstRecord) {
      v.r = kFirstRecord;
      warble(1);
    } else if (v.r > last) {
      v.r = last;
      warble(1);
    } else {
      v.t += v.forward ? 1 : -1;
      printRecord(v, v.r);
    }
  }
}

}  // namespace

std::string windsRow(const std::string& ident, const WindsRecord& winds, bool high) {
  std::string row = padRight(ident, 3) + "\xf0";
  int from = high ? 7 : 2, to = high ? 12 : 6;
  for (int slot = from; slot <= to && slot <= static_cast<int>(winds.size()); ++slot) {
    const WindsSlot& s = winds[static_cast<size_t>(slot - 1)];
    row += s.direction + " " + s.speed + " " + s.temperature + "\xb3";
  }
  return left(row + std::string(11, ' '), 75);
}

void viewWinds() {
  loadedNavaids();
  View v;
  v.store.open();
  openWindow();
  std::string key;
  for (;;) {
    if (key.empty()) {
      promptRow(" \x0fSelect Winds Aloft\xc4\xc4\x10  <H>igh  <L>ow  <esc>", 29, 5);
      flushKeyboard();
      do key = upperKey(waitKey());
      while (key != "\x1b" && key != "H" && key != "L");
    }
    if (key == "\x1b") break;
    v.high = key == "H";
    v.counter = v.high ? 11 : 12;
    key = showTable(v);
  }
  v.store.close();
}

}  // namespace wd
