// The screen-rectangle editor behind every typed form of the planner: the
// pilot types over the form where it stands on the screen, and the caller
// reads the rectangle back afterwards (readBox).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/box.h"

namespace wd {

// Edits the box's rows and columns, starting at its top-left cell. rows receives the rectangle's text whenever [Ins] or [Del]
// shifts the rows; emptyRow is what an inserted or freed row shows. Returns the
// key that ended the editor: Esc ("\x1b"), End (extended key 79), or Enter
// ("\r", the second in a row, in forms of one or two rows only).
std::string editBox(const Box& box, std::vector<std::string>& rows, std::string_view emptyRow);

}  // namespace wd
