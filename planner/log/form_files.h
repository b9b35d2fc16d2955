// The files a plan leaves for the station's other programs: the flight-plan
// form data FAAFORM and FAAFORMW, and the summary XTALK.
#pragma once

#include "common/station_files.h"

#include <string>

#include "planner/log/log_state.h"
#include "planner/plan.h"

namespace wd {

struct FormData {
  std::string routeLine;
  std::string headingRemark;
  std::string hours;  // the trip summary's hours text
  bool timed = true;  // false: a leg could not be flown, the trip has no time or final fuel
};

// FAAFORM (16 fields), FAAFORMW (4) and XTALK (7), each one line, from the
// plan, the run state and the log just built.
void writeFormFiles(const Plan& plan, const FormData& form, const LogState& state);

}  // namespace wd
