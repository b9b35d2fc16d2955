/*
 * Leaves the planner by replacing it with another program or by throwing ProgramExit, which
 * unwinds the callers.
 */
#include "planner/leave.h"

#include <string>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/programs.h"
#include "planner/usage_log.h"

namespace wd {

void startStationProgram(std::string_view name, std::string_view tail) {
  if (findProgram(name).empty()) raise(kFileNotFound, std::string(name));
  // The name is compared in upper case, so "ixsctn" skips the log too.
  if (upper(name) != "IXSCTN") writeUsageLog();
  replaceProgram(name, tail);
}

void restartPlanner() { startStationProgram("VIVAVEVO"); }

void endPlannerRun(int exitCode, std::string reason) {
  writeUsageLog();
  throw ProgramExit{exitCode, std::move(reason)};
}

}  // namespace wd
