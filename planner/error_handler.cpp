#include "planner/error_handler.h"

#include "common/console.h"
#include "common/errors.h"
#include "planner/function_keys.h"
#include "planner/leave.h"
#include "planner/messages.h"
#include "planner/run_state.h"
#include "planner/stop.h"
#include "planner/usage_log.h"

namespace wd {

std::string plannerErrorText(int number) {
  switch (number) {
    case kDeviceTimeout:
    case kDeviceFault: return "Turn Printer ON";
    case kOutOfMemory:
    case kOutOfStringSpace: return "too long/partition";
    case kFileNotFound:
    case kBadRecordNumber: return "File missing!";
    case kDivisionByZero: return "Segment = 0 nm. Do not graph!";
    default: return "# " + std::to_string(number);
  }
}

void handlePlannerError(int number, const std::string& detail) {
  useKeySet(KeySet::kNone);
  cursor(false);
  color(7, 0);
  cls();
  std::string message = plannerErrorText(number);
  // A file refused (a planted link, not a regular file) is named.
  std::string reason = number == kPathFileAccessError && !detail.empty() ? message + ": " + detail : message;
  if (number == kDeviceTimeout || number == kDeviceFault) {
    g_run.printer = nullptr;  // the print-out was unwound with the error
    if (unattendedRequest()) endPlannerRun(1, reason);  // the menu would wait for somebody
    setStatusMessage(message);
    stopAction();
  }
  showMessageAndWait(message);
  try {
    writeUsageLog();
  } catch (const RuntimeError&) {
    g_run.usageLogged = true;  // a log that cannot be written must not stop the recovery
  }
  if (g_run.externalRequest) endPlannerRun(1, reason);
  if (!g_run.menuShown) startStationProgram("ZAROR");
  restartPlanner();
}

}  // namespace wd
