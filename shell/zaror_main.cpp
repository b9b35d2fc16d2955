#include "shell/zaror_main.h"

#include <exception>
#include <new>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_state.h"
#include "planner/navdb/navaid_list.h"
#include "shell/command_tail.h"
#include "shell/main_loop.h"
#include "shell/main_menu.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"
#include "shell/weather_hooks.h"

namespace wd {
namespace {

// "11": the follow-up an outside scheduler runs after an alarm hand-off.
void alarmFollowUp() {
  std::string vendor = readAlarmHandOff();
  if (val(vendor) >= 8) return;  // DUAT entries have no weather run
  shell().zuluOffset = readZuluOffset();
  enrouteWeatherActivity(vendor);
  enrouteWeatherActivity("W");
}

// The start-up up to the main loop. False when a single job of the command
// tail is done and the program is to end.
bool startUp() {
  ShellState& s = shell();
  s.navaidCount = static_cast<int16_t>(readNavaidCount());
  switch (tailJob(s.commandTail)) {
    case TailJob::kNormal: break;
    case TailJob::kAlarm: parseAlarmTail(s.commandTail); break;
    case TailJob::kLocator: locatorActivity(); return false;
    case TailJob::kHelp: runHelpScreen(); return false;
    case TailJob::kAlarmFollowUp: alarmFollowUp(); return false;
    case TailJob::kExit: return false;
  }
  readStartState();
  s.activityTitle.clear();
  s.errorText.clear();
  flushKeyboard();
  return true;
}

}  // namespace

int zarorMain(const std::string& commandTail) {
  resetShellState();
  ShellState& s = shell();
  s.commandTail = normalizeTail(commandTail);
  s.fuelBurnPending = true;
  // The one error handler: whatever fails, the error box, then the idle
  // screen again.
  for (bool starting = true;; starting = false) {
    int error = 0;
    try {
      if (starting && !startUp()) return 0;
      mainLoop();
    } catch (const RuntimeError& e) {
      error = e.number();
    } catch (const std::bad_alloc&) {
      error = kOutOfMemory;
    } catch (const std::exception&) {
      error = 0;  // a failure without a number: the box with the title alone
    }
    handleError(error);
  }
}

}  // namespace wd
