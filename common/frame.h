// The frames the station's screens draw around a box of the screen.
#pragma once

#include "common/box.h"

namespace wd {

enum class FrameLines { kDouble, kSingle };

// The outline of the box (its first and last rows and columns) in the
// current colour, the cursor left where it is; the inside is left as it is,
// or filled with blanks. A box
// of one row is its top line alone. Tones, where a screen sounds them, are
// its own.
void drawFrame(const Box& box, FrameLines lines = FrameLines::kDouble, bool fillInside = false);

}  // namespace wd
