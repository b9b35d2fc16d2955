/*
 * Applies printing, cursor movement and scrolling to a Screen held in memory. Printed bytes land
 * at the cursor in the current colour, and line ends scroll the print window through scrollUp.
 * Direct writes with putText leave the cursor alone. Functions that change what is shown mostly
 * set the dirty flag for whoever displays the buffer. Positions count from 1, and the cell
 * accessor does not check them, so the range checks here protect the array.
 */
#include "common/screen.h"

#include <algorithm>

#include "common/errors.h"

namespace wd {

// Colour 30 on 3 gives 0xBE: 16 in the foreground sets the blink bit 0x80, 3 shifts to 0x30, and
// the remaining 14 is 0x0E.
uint8_t attribute(int foreground, int background) {
  int f = foreground & 31;
  int b = background & 7;
  return static_cast<uint8_t>(((f & 16) ? 0x80 : 0) | (b << 4) | (f & 15));
}

void setColour(Screen& s, int foreground, int background) {
  s.foreground = foreground & 31;
  s.background = background & 7;
}

void clearScreen(Screen& s) {
  // Rows 1-24 count as no window, and then row 25 is blanked as well.
  bool whole = s.viewTop == 1 && s.viewBottom == 24;
  int top = whole ? 1 : s.viewTop, bottom = whole ? kRows : s.viewBottom;
  Cell blank{' ', s.currentAttr()};
  for (int r = top; r <= bottom; ++r)
    for (int c = 1; c <= kCols; ++c) s.at(r, c) = blank;
  s.row = top;
  s.col = 1;
  s.dirty = true;
}

void locate(Screen& s, int row, int col) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) raise(kIllegalFunctionCall, "LOCATE");
  s.row = row;
  s.col = col;
  s.dirty = true;
}

void setCursor(Screen& s, bool visible, int start, int stop) {
  s.cursorVisible = visible;
  s.cursorStart = std::clamp(start, 0, 31);
  s.cursorStop = std::clamp(stop, 0, 31);
  s.dirty = true;
}

void lineEnd(Screen& s) {
  s.col = 1;
  // Only the window's bottom row scrolls. Below the window the cursor just moves down, and on row
  // 25 outside it only the column is reset.
  if (s.row == s.viewBottom) {
    scrollUp(s, s.viewTop, 1, s.viewBottom, kCols, 1, s.currentAttr());
  } else if (s.row < kRows) {
    ++s.row;
  }
  s.dirty = true;
}

int print(Screen& s, std::string_view bytes) {
  int bells = 0;
  for (char ch : bytes) {
    auto b = static_cast<uint8_t>(ch);
    // The control cases continue with the next byte; only the default case leaves the switch and
    // reaches the cell write below.
    switch (b) {
      case 7: ++bells; continue;
      case 9: {
        // From column 3 the next stop is 9. From column 73 it is 81, so the blanks run through
        // column 80 and the line ends.
        int next = ((s.col - 1) / 8 + 1) * 8 + 1;
        while (s.col < next && s.col <= kCols) s.at(s.row, s.col++) = Cell{' ', s.currentAttr()};
        if (s.col > kCols) lineEnd(s);
        continue;
      }
      case 10:
      case 13: lineEnd(s); continue;
      case 11: s.row = s.viewTop; s.col = 1; continue;
      case 12: clearScreen(s); continue;
      // At column 80 the cursor wraps only above the window's bottom row; elsewhere it stays,
      // since this move never scrolls.
      case 28: if (s.col < kCols) ++s.col; else if (s.row < s.viewBottom) { s.col = 1; ++s.row; } continue;
      case 29: if (s.col > 1) --s.col; else if (s.row > s.viewTop) { s.col = kCols; --s.row; } continue;
      case 30: if (s.row > s.viewTop) --s.row; continue;
      case 31: if (s.row < s.viewBottom) ++s.row; continue;
      default: break;
    }
    s.at(s.row, s.col) = Cell{b, s.currentAttr()};
    // Wrapping at once keeps the column within 1-80; column 81 would address the first cell of the
    // next row.
    if (++s.col > kCols) {
      if (s.row == kRows && s.viewBottom < kRows)
        s.col = 1;
      else
        lineEnd(s);
    }
  }
  s.dirty = true;
  return bells;
}

void putText(Screen& s, int row, int col, std::string_view bytes, uint8_t attr) {
  if (row < 1 || row > kRows) return;
  for (char ch : bytes) {
    // The column advances for clipped bytes too, so text starting at column -1 shows from its
    // third byte.
    if (col >= 1 && col <= kCols) s.at(row, col) = Cell{static_cast<uint8_t>(ch), attr};
    ++col;
  }
  s.dirty = true;
}

uint8_t charAt(const Screen& s, int row, int col) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) raise(kIllegalFunctionCall, "SCREEN");
  return s.at(row, col).ch;
}

uint8_t attrAt(const Screen& s, int row, int col) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) raise(kIllegalFunctionCall, "SCREEN");
  return s.at(row, col).attr;
}

std::string rowText(const Screen& s, int row, int c1, int c2) {
  std::string out;
  // Columns are clamped but the row is not; callers must pass 1-25.
  for (int c = std::max(c1, 1); c <= std::min(c2, kCols); ++c) out += static_cast<char>(s.at(row, c).ch);
  return out;
}

namespace {

bool validRect(int top, int left, int bottom, int right) {
  return top >= 1 && bottom <= kRows && left >= 1 && right <= kCols && top <= bottom && left <= right;
}

}  // namespace

void scrollUp(Screen& s, int top, int left, int bottom, int right, int n, uint8_t attr) {
  if (!validRect(top, left, bottom, right)) raise(kIllegalFunctionCall, "scroll window");
  int height = bottom - top + 1;
  // Zero, a negative count or one above the height blanks the whole rectangle.
  if (n <= 0 || n > height) n = height;
  // Rows are copied in place from the top, so each source row is read before it is overwritten.
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c)
      s.at(r, c) = r + n <= bottom ? s.at(r + n, c) : Cell{' ', attr};
  s.dirty = true;
}

void scrollDown(Screen& s, int top, int left, int bottom, int right, int n, uint8_t attr) {
  if (!validRect(top, left, bottom, right)) raise(kIllegalFunctionCall, "scroll window");
  int height = bottom - top + 1;
  if (n <= 0 || n > height) n = height;
  // Bottom first, for the same reason in the other direction: the source rows lie above.
  for (int r = bottom; r >= top; --r)
    for (int c = left; c <= right; ++c)
      s.at(r, c) = r - n >= top ? s.at(r - n, c) : Cell{' ', attr};
  s.dirty = true;
}

void setPrintWindow(Screen& s, int top, int bottom) {
  if (top < 1 || bottom > kRows || top > bottom) raise(kIllegalFunctionCall, "VIEW PRINT");
  s.viewTop = top;
  s.viewBottom = bottom;
  // The cursor enters the window, so that following line ends meet its bottom row and scroll.
  s.row = top;
  s.col = 1;
}

void resetPrintWindow(Screen& s) {
  s.viewTop = 1;
  s.viewBottom = 24;
  s.row = 1;
  s.col = 1;
}

}  // namespace wd
