// The 80 x 25 text screen: a CP437 byte and a colour attribute per cell, the
// cursor, and the PC's printing rules. This buffer is the truth; a backend
// only shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace wd {

constexpr int kRows = 25;
constexpr int kCols = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;  // bits 0-3 foreground, 4-6 background, 7 blink
};

// The attribute byte of colour f on b (f 0-31, 16-31 blinking; b 0-7).
uint8_t attribute(int foreground, int background);

struct Screen {
  std::array<Cell, kRows * kCols> cells{};
  int row = 1, col = 1;       // cursor, counted from 1
  bool cursorVisible = false;
  int cursorStart = 6, cursorStop = 7;  // scan lines of the cursor shape
  int foreground = 7, background = 0;
  int viewTop = 1, viewBottom = 24;     // the rows that scroll when printing
  bool dirty = true;

  Cell& at(int r, int c) { return cells[static_cast<size_t>((r - 1) * kCols + (c - 1))]; }
  const Cell& at(int r, int c) const { return cells[static_cast<size_t>((r - 1) * kCols + (c - 1))]; }
  uint8_t currentAttr() const { return attribute(foreground, background); }
};

// COLOR f, b. Values outside the ranges are folded into them.
void setColour(Screen& s, int foreground, int background);

// CLS: blanks the print rows (the whole screen when no window is set) in the
// current colour and homes the cursor.
void clearScreen(Screen& s);

// LOCATE row, col. Out-of-range positions are error 5.
void locate(Screen& s, int row, int col);

// Cursor visibility and shape (scan lines start..stop of the 8-line cell).
void setCursor(Screen& s, bool visible, int start = 6, int stop = 7);

// PRINT without a line end: each byte at the cursor in the current colour,
// the cursor advancing. Past column 80 the cursor goes to column 1 of the next
// row; leaving the bottom row of the print window scrolls the window up one
// row. Row 25 lies outside the default window: printing there never scrolls,
// the cursor stays on row 25. The bytes 7 (bell, counted in the result),
// 9 (tab to the next multiple of 8), 10 and 13 (line end), 11 (home), 12
// (clear) and 28-31 (cursor right, left, up, down) act as on the PC; every
// other byte shows its glyph. Returns the number of bells.
int print(Screen& s, std::string_view bytes);

// A line end: column 1 of the next row, scrolling as above.
void lineEnd(Screen& s);

// Writes bytes straight into cells from (row, col) in the given attribute,
// without moving the cursor or interpreting any byte (the key bar, glyphs of
// control bytes).
void putText(Screen& s, int row, int col, std::string_view bytes, uint8_t attr);

// SCREEN(row, col) and SCREEN(row, col, 1).
uint8_t charAt(const Screen& s, int row, int col);
uint8_t attrAt(const Screen& s, int row, int col);

// The CP437 bytes of row r, columns c1..c2.
std::string rowText(const Screen& s, int row, int c1 = 1, int c2 = kCols);

// Scrolls the rectangle top..bottom x left..right by n rows, filling the
// opened rows with blanks of attr (the text-window operations).
void scrollUp(Screen& s, int top, int left, int bottom, int right, int n, uint8_t attr);
void scrollDown(Screen& s, int top, int left, int bottom, int right, int n, uint8_t attr);

// VIEW PRINT top TO bottom; resetPrintWindow restores rows 1-24.
void setPrintWindow(Screen& s, int top, int bottom);
void resetPrintWindow(Screen& s);

}  // namespace wd
