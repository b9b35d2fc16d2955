#include "planner/program/vivavevo.h"

#include <new>
#include <stdexcept>

#include "common/console.h"
#include "common/errors.h"
#include "planner/error_handler.h"
#include "planner/function_keys.h"
#include "planner/leave.h"
#include "navdb/run_indexes.h"
#include "planner/plan.h"
#include "planner/program/command_line.h"
#include "planner/program/menu.h"
#include "planner/program/settings.h"
#include "planner/route/process_route.h"
#include "planner/run_state.h"
#include "planner/stop.h"

namespace wd {
namespace {

// The identifier search and the distance table are native code, so the code
// tables TLU2.CDE and DISTANCE.CDE are not loaded; the print-out's line width
// is the printer's own.
void startUp(const std::string& commandTail) {
  applyCommandLine(commandTail);
  readPlannerSettings();
  g_run.startSeconds = timer();
  g_run.startTime = timeText();
  initialToggles();
  // A request must not be printed somewhere else than it asked and called done.
  if (g_run.externalRequest && !g_run.refusedPrintTarget.empty())
    endPlannerRun(1, "print target " + g_run.refusedPrintTarget + " refused");
}

void recover(int errorNumber, const std::string& detail = {}) {
  try {
    handlePlannerError(errorNumber, detail);
  } catch (const PlanStop&) {
  }
}

// Runs a step under the program's one error handler.
template <typename Step>
void guarded(Step step) {
  try {
    step();
  } catch (const PlanStop&) {
  } catch (const RuntimeError& e) {
    recover(e.number(), e.detail());
  } catch (const std::bad_alloc&) {
    recover(kOutOfMemory);
  } catch (const std::length_error&) {
    recover(kOutOfStringSpace);
  } catch (const std::out_of_range&) {
    recover(kSubscriptOutOfRange);
  }
}

}  // namespace

int runPlanner(const std::string& commandTail, const MenuTable& menu) {
  resetPlannerRun();
  resetFunctionKeys();
  resetRouteEntry();
  g_plan = Plan{};
  forgetRunIndexes();
  guarded([&] { startUp(commandTail); });
  for (;;) guarded([&] { menuLoop(menu); });
}

int vivavevoMain(const std::string& commandTail) { return runPlanner(commandTail, kFlightPlanMenu); }

}  // namespace wd
