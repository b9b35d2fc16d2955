// PREFCONV: converts the old preferred-route pool (PREFNAV.V, PREFNAV.RTE)
// into the planner's layout (PREFNAVX.V, PREFNAVX.RTE), once.
#pragma once

#include <string>

namespace wd {

// The command tail is the drive the station lives on (typically "C:").
int prefconvMain(const std::string& commandTail);

}  // namespace wd
