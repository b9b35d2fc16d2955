// A rectangle of the screen that a form is typed into and read back from.
#pragma once

#include "common/screen.h"

namespace wd {

// Rows firstRow..lastRow, columns firstCol..lastCol, counted from 1.
struct Box {
  int firstRow = 1, lastRow = 1, firstCol = 1, lastCol = 1;

  int rows() const { return lastRow - firstRow + 1; }
  int width() const { return lastCol - firstCol + 1; }
  bool holds(int r, int c) const { return r >= firstRow && r <= lastRow && c >= firstCol && c <= lastCol; }
  // Inside the 80 x 25 screen, with at least one cell.
  bool onScreen() const {
    return firstRow >= 1 && lastRow <= kRows && firstRow <= lastRow && firstCol >= 1 && lastCol <= kCols &&
           firstCol <= lastCol;
  }
};

}  // namespace wd
