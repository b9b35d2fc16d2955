// The navaid identifier list of the planner's run: read from OMNI.V once,
// on first use, and kept.
#pragma once

#include "navdb/navaid_list.h"

namespace wd {

// Loads the list with the blinking "STANDBY" the first time it is needed.
const NavaidList& runNavaidList();

// Program entry: the next use reads the list again.
void forgetRunNavaidList();

}  // namespace wd
