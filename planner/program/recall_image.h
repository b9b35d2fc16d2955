// Menu P: the last typed route recalled from RIMAGE into the route form.
#pragma once

#include "planner/plan.h"

namespace wd {

// Reads RIMAGE (a missing file is error 53), shows the rows on the
// typed-route screen with "MAKE CHANGES AS DESIRED", and goes on as menu K
// with the plan: [End] processes it, [Esc] returns to the menu.
void recallImage(Plan& plan);

}  // namespace wd
