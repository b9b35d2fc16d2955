// F6 on the route screens: the typed route in the reverse direction.
#pragma once

#include <string>

#include "planner/route/read_route.h"

namespace wd {

// Reverses the words of the route form while one is being edited
// (editor.formRows > 0), puts the cursor on the form's first row, and toggles
// the flip state, with or without a form.
void flipRoute(RouteEditor& editor);

// The F6 label for the current flip state: " Flip " or " FLOP " (reversed).
std::string flipLabel(const RouteEditor& editor);

}  // namespace wd
