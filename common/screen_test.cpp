/*
 * Checks the screen buffer directly, with no terminal. The tests print, scroll or write into a
 * fresh Screen and then compare row text, single cells and the cursor position. Scrolling is
 * tested both through line ends in the print window and on a free rectangle.
 */
#include "common/screen.h"

#include <gtest/gtest.h>

#include "common/errors.h"

namespace wd {
namespace {

std::string row(const Screen& s, int r) {
  std::string t = rowText(s, r);
  // For a blank row the search gives npos, and adding 1 wraps to 0, so the result is empty.
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

TEST(Screen, AttributesOfColours) {
  EXPECT_EQ(attribute(7, 0), 0x07);
  EXPECT_EQ(attribute(14, 6), 0x6E);
  EXPECT_EQ(attribute(30, 3), 0xBE);  // 16-31 blink: yellow on cyan, blinking
  EXPECT_EQ(attribute(17, 7), 0xF1);
  EXPECT_EQ(attribute(7, 9), 0x17);   // backgrounds fold into 0-7
}

TEST(Screen, PrintAtCursorInCurrentColourAndWrap) {
  Screen s;
  setColour(s, 14, 1);
  locate(s, 3, 78);
  // C fills column 80 and moves the cursor to row 4, where D lands.
  print(s, "ABCD");
  EXPECT_EQ(rowText(s, 3, 78, 80), "ABC");
  EXPECT_EQ(row(s, 4), "D");
  EXPECT_EQ(attrAt(s, 3, 78), attribute(14, 1));
  EXPECT_EQ(s.row, 4);
  EXPECT_EQ(s.col, 2);
  lineEnd(s);
  EXPECT_EQ(s.row, 5);
  EXPECT_EQ(s.col, 1);
}

TEST(Screen, LineEndOnBottomPrintRowScrolls) {
  Screen s;
  locate(s, 1, 1);
  print(s, "top");
  locate(s, 24, 1);
  // The carriage return on row 24 scrolls rows 1-24 by one, which pushes "top" off the screen.
  print(s, "bottom\r");
  EXPECT_EQ(row(s, 23), "bottom");
  EXPECT_EQ(row(s, 1), "");
  EXPECT_EQ(s.row, 24);
  // Row 25 lies outside the print rows: text there stays put.
  locate(s, 25, 79);
  print(s, "XY");
  EXPECT_EQ(rowText(s, 25, 79, 80), "XY");
  EXPECT_EQ(s.row, 25);
  EXPECT_EQ(row(s, 23), "bottom");
}

TEST(Screen, PrintWindowScrollsOnlyItsRows) {
  Screen s;
  locate(s, 3, 1);
  print(s, "header");
  setPrintWindow(s, 4, 6);
  // The window holds three rows, so the line ends after c and d each scroll: first a is lost, then
  // b, and the bottom row is left empty.
  for (const char* line : {"a\r", "b\r", "c\r", "d\r"}) print(s, line);
  EXPECT_EQ(row(s, 3), "header");
  EXPECT_EQ(row(s, 4), "c");
  EXPECT_EQ(row(s, 5), "d");
  EXPECT_EQ(row(s, 6), "");
  clearScreen(s);
  EXPECT_EQ(row(s, 3), "header");
  EXPECT_EQ(row(s, 4), "");
  resetPrintWindow(s);
  clearScreen(s);
  EXPECT_EQ(row(s, 3), "");
}

TEST(Screen, ControlBytesMoveTheCursorOthersShowGlyphs) {
  Screen s;
  locate(s, 5, 10);
  // A goes to column 10, two moves left put B on 9, and two right put C on 12. One up puts D at
  // row 4, column 13, and two down put E at row 6, column 14. The literal is split because the
  // letters would otherwise be read as further hex digits.
  int bells = print(s, "A\x1d\x1d" "B\x1c\x1c" "C\x1e" "D\x1f\x1f" "E\x07\x10\x11");
  EXPECT_EQ(bells, 1);
  EXPECT_EQ(charAt(s, 5, 9), 'B');
  EXPECT_EQ(charAt(s, 5, 10), 'A');
  EXPECT_EQ(charAt(s, 5, 12), 'C');
  EXPECT_EQ(charAt(s, 4, 13), 'D');
  EXPECT_EQ(charAt(s, 6, 14), 'E');
  EXPECT_EQ(charAt(s, 6, 15), 0x10);
  EXPECT_EQ(charAt(s, 6, 16), 0x11);
  locate(s, 7, 3);
  print(s, "\tX");
  EXPECT_EQ(charAt(s, 7, 9), 'X');
}

TEST(Screen, ScrollRectangleUpAndDown) {
  Screen s;
  for (int r = 1; r <= 5; ++r) putText(s, r, 1, std::string(10, static_cast<char>('0' + r)), 0x07);
  // Only columns 3-5 of rows 2-4 move, so row 2 keeps its own 2s on both sides of the 333 from row
  // 3.
  scrollUp(s, 2, 3, 4, 5, 1, 0x1F);
  EXPECT_EQ(rowText(s, 2, 1, 6), "223332");
  EXPECT_EQ(rowText(s, 4, 1, 6), "44   4");
  EXPECT_EQ(attrAt(s, 4, 3), 0x1F);
  EXPECT_EQ(rowText(s, 5, 1, 6), "555555");
  // Moving down by two brings row 2's 333 to row 4 and opens rows 2 and 3.
  scrollDown(s, 2, 3, 4, 5, 2, 0x07);
  EXPECT_EQ(rowText(s, 2, 1, 6), "22   2");
  EXPECT_EQ(rowText(s, 4, 1, 6), "443334");
  EXPECT_THROW(scrollUp(s, 0, 1, 3, 3, 1, 0), RuntimeError);
}

TEST(Screen, LocateAndReadBackCheckTheirRange) {
  Screen s;
  EXPECT_THROW(locate(s, 26, 1), RuntimeError);
  EXPECT_THROW(locate(s, 1, 0), RuntimeError);
  EXPECT_THROW(charAt(s, 0, 1), RuntimeError);
  putText(s, 25, 78, "ABCDE", 0x70);  // cut at the edge, no wrap
  EXPECT_EQ(rowText(s, 25, 78, 80), "ABC");
  EXPECT_EQ(row(s, 1), "");
  setCursor(s, true, 2, 10);
  EXPECT_TRUE(s.cursorVisible);
  EXPECT_EQ(s.cursorStart, 2);
}

}  // namespace
}  // namespace wd
