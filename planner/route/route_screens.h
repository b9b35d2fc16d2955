// The screens of route entry: the typed-route screen of menu K (16 lines)
// and the two-fix screen of menus L and M (start and destination).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wd {

// Clears the screen and draws the box at row 4, column 41 with its header,
// the help line on row 23 and the rows numbered " 1.-" .. "16.-" from row 6
// (a missing row is the empty word).
void drawTypedRouteScreen(const std::vector<std::string>& rows);

// Clears the screen and draws the two-fix box: "St►┐" and "De◄┘" before the
// two rows (rows 6 and 7, column 46), the caption under them and the help.
void drawTwoFixScreen(const std::vector<std::string>& rows);

// An empty route word with text put in from its first column, separators
// skipped as the editor skips them (the command line's departure and
// destination texts). Control bytes become blanks; what does not fit is cut.
// A DME fix (6 to 9 letters and digits, a digit first) fills the DmeRadVor
// part.
std::string routeWordWithText(std::string_view text);

}  // namespace wd
