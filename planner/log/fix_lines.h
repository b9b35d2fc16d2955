// The fix lines of a navigation log, one per fix of the expanded list: the
// fix's own fields, the leg flown to it (course, winds, altitude, time and
// fuel) and the DME columns, with the FUEL numbers and the PLANLIST lines
// beside them.
#pragma once

#include <string>
#include <vector>

#include "planner/log/distance_table.h"
#include "planner/log/fix_list.h"
#include "planner/log/log_state.h"
#include "planner/log/summaries.h"

namespace wd {

struct FixLines {
  std::vector<std::string> plan, fuel, list;
};

// With magnetic headings the winds are made magnetic with each leg's start
// fix's variation. Fills the log state as the legs are flown.
FixLines writeFixLines(LogState& state, const FixList& fixes, const DistanceTable& table,
                       const StationRecords& stations, bool magnetic);

// The status message of a leg whose crosswind is not below the airspeed.
std::string unflyableLegText(int leg);

}  // namespace wd
