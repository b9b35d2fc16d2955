// Airway expansion: the typed route's airway groups (a from-fix, airways,
// a to-fix) replaced in the expanded fix list by the navaids,
// intersections, legs and segment values the airway files hold between the
// from-fix, the links and the to-fix.
#pragma once

#include <string>
#include <vector>

#include "planner/log/fix_list.h"
#include "planner/plan.h"

namespace wd {

// The expanded fix list of a resolved route whose legs are computed: direct
// legs as buildDirectFixList makes them, airway groups by EXPANDAIRWAYS. A
// failure sets the status message and throws PlanAbandoned; a damaged
// airway file is a run-time error.
FixList buildFixList(Plan& plan);

struct AirwayGroup {
  std::string from;                // 3 (navaid) or 5 characters
  std::vector<std::string> names;  // as typed, up to 5 characters
  std::vector<int> entries;        // the airway entries of the plan
  std::string to;
};

// Appends the group's fixes to the list, from the from-fix's copy to the
// to-fix's, and records each link on the plan's airway entries for the
// route line.
void expandAirways(Plan& plan, const AirwayGroup& group, FixList& list);

// Program entry: the key list and the airway files are read again at the
// next expansion.
void forgetAirwayKeyList();

}  // namespace wd
