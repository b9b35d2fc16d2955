#include "planner/stop.h"

#include "common/console.h"
#include "common/printer.h"
#include "planner/function_keys.h"
#include "planner/leave.h"
#include "planner/run_state.h"

namespace wd {

void stopAction() {
  switchToInteractive();
  if (g_run.printer) {
    // What was printed before the stop stays printed; an error, unlike a
    // stop, delivers nothing.
    if (g_run.menuChoice == kMenuD) g_run.printer->write("\x0c");
    g_run.printer->close();
  }
  ++g_run.stopCount;
  if (g_run.stopCount > kStopsBeforeRestart) {
    useKeySet(KeySet::kNone);
    color(0, 7);
    printAt(3, 43, "PLANs SAVED...Conditional RESET");
    color(7, 0);
    sleepSeconds(2);  // long enough to be read before the restart
    restartPlanner();
  }
  throw PlanStop{};
}

}  // namespace wd
