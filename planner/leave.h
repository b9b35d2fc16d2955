// Leaving the planner: another station program in its place, a restart, or
// the end of a run that served an external request. Each writes the usage
// log first (except before IXSCTN).
#pragma once

#include <string>
#include <string_view>

namespace wd {

// Starts a station program in the planner's place, with a command tail. A
// missing program is error 53, raised before the usage log is written.
[[noreturn]] void startStationProgram(std::string_view name, std::string_view tail = {});

// Starts VIVAVEVO afresh.
[[noreturn]] void restartPlanner();

// Ends the program (an external request done or failed); a failure gives
// its one-line reason for standard error.
[[noreturn]] void endPlannerRun(int exitCode, std::string reason = {});

}  // namespace wd
