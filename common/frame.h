// The double-line frame of the station's full screens.
#pragma once

namespace wd {

// Corners and edges in the current colour; the inside is left as it is.
void drawFrame(int top, int left, int bottom, int right);

}  // namespace wd
