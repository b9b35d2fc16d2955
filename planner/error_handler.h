// The planner's one error handler: every run-time error ends here.
#pragma once

#include <string>

namespace wd {

// The message shown for an error number.
std::string plannerErrorText(int number);

// Recovers from a run-time error: printer errors count as a stop and return
// to the menu with "Turn Printer ON"; any other error is shown on row 1 with
// the any-key prompt, then the planner restarts, or ends when it was serving
// an external request. An error before the menu was first shown would only
// recur on a restart, so the planner hands back to ZAROR instead.
// A request that ends on a refused file (error 75: a planted link) names
// the file in its exit reason.
[[noreturn]] void handlePlannerError(int number, const std::string& detail = {});

}  // namespace wd
