/*
 * Draws a box outline in CP437 line glyphs straight onto the screen, in the current attribute: top
 * edge, sides row by row, then bottom edge.
 */
#include "common/frame.h"

#include <algorithm>
#include <string>

#include "common/console.h"
#include "common/screen.h"

namespace wd {

namespace {

// As glyphs, without moving the cursor: a frame is no text being printed.
void put(int row, int col, const std::string& bytes) { putText(screen(), row, col, bytes, screen().currentAttr()); }

}  // namespace

void drawFrame(const Box& box, FrameLines lines, bool fillInside) {
  const bool twin = lines == FrameLines::kDouble;
  // Columns strictly between the two sides, so 2 to 6 gives 3; clamped because a negative count
  // would turn into a huge string length.
  const auto bars = static_cast<size_t>(std::max(0, box.lastCol - box.firstCol - 1));
  const std::string across(bars, twin ? '\xcd' : '\xc4');
  const char* side = twin ? "\xba" : "\xb3";
  put(box.firstRow, box.firstCol, (twin ? "\xc9" : "\xda") + across + (twin ? "\xbb" : "\xbf"));
  for (int row = box.firstRow + 1; row < box.lastRow; ++row) {
    if (fillInside) {
      put(row, box.firstCol, side + std::string(bars, ' ') + side);
    } else {
      put(row, box.firstCol, side);
      put(row, box.lastCol, side);
    }
  }
  // Without this test the bottom edge would overwrite a one-row box's top line.
  if (box.lastRow > box.firstRow)
    put(box.lastRow, box.firstCol, (twin ? "\xc8" : "\xc0") + across + (twin ? "\xbc" : "\xd9"));
}

}  // namespace wd
