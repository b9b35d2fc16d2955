// The word "RNAV" on a route line: the leg between the words around it
// becomes a chain of RNAV waypoints.
#pragma once

#include "planner/plan.h"

namespace wd {

inline constexpr int kRnavWaypointsTyped = 9;

// Over plan.typedLine[1..16]: gap marks ("?...") go; every "RNAV" between
// two fixes is replaced by the DME texts of its leg's waypoints (as many as
// the 16 lines leave room for, 9 at most). "RNAV ERROR" for an RNAV word
// first, last or before another; "Delete RNAV " + from + "-" + to for a leg
// under 60 nm; "NOT ENUF FEASIBLE VOR'S" when no waypoint is kept. Each
// abandons the plan (PlanAbandoned). True when a leg was expanded.
bool expandRnav(Plan& plan);

}  // namespace wd
