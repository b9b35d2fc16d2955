#include "shell/zaror_main.h"

#include <exception>
#include <new>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/station_state.h"
#include "shell/alarm.h"
#include "shell/command_tail.h"
#include "shell/main_loop.h"
#include "shell/main_menu.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"
#include "shell/winds/winds_status.h"
#include "shell/weather_hooks.h"

namespace wd {
namespace {

// "11": the follow-up an outside scheduler runs after an alarm hand-off.
// Its exit status: 1 when no briefing came.
int alarmFollowUp() {
  ShellState& s = shell();
  // A file that fails is named in the error box, as at a normal start.
  s.activityTitle = kAlarmHandOffFile;
  std::string vendor = readAlarmHandOff();
  s.activityTitle.clear();
  if (val(vendor) >= 8) return 0;  // DUAT entries have no weather run
  s.activityTitle = kZuluFile;
  s.zuluOffset = readZuluOffset();
  s.activityTitle.clear();
  // Without a new briefing there is nothing to print: an older one would
  // pass for today's, a missing one would wait in the error box.
  if (!enrouteWeatherActivity(vendor)) return 1;
  enrouteWeatherActivity("W");
  return 0;
}

// The single jobs of the command tail. False when one is done and the
// program is to end with exitCode.
bool runTailJob(int& exitCode) {
  ShellState& s = shell();
  switch (tailJob(s.commandTail)) {
    case TailJob::kNormal: return true;
    case TailJob::kAlarm: parseAlarmTail(s.commandTail); return true;
    case TailJob::kLocator: locatorActivity(); return false;
    case TailJob::kHelp: runHelpScreen(true); return false;
    case TailJob::kAlarmFollowUp: exitCode = alarmFollowUp(); return false;
    case TailJob::kExit: return false;
  }
  return false;
}

// A directory without the station settings is not a station: nothing is
// read or created there.
void refuseIfNotAStation() {
  if (!fileExists(kSettingsFile))
    throw ProgramExit(1, "ZAROR: " + stationDir() + " is not a station directory (no " + kSettingsFile +
                             "); nothing was changed");
}

// The dial hand-over holds a logon and a password in clear: one that a
// killed shell or terminal program left behind goes at once.
void removeLeftDialFile() {
  try {
    if (fileExists(kDialFile)) deleteFile(kDialFile);
  } catch (const RuntimeError&) {
  }
}

}  // namespace

int zarorMain(const std::string& commandTail) {
  refuseIfNotAStation();
  removeLeftDialFile();
  resetShellState();
  setScreenHandlers({functionKeyActivity, alarmCheck, windsRefreshRule});
  ShellState& s = shell();
  s.commandTail = normalizeTail(commandTail);
  s.fuelBurnPending = true;
  // A single job ends after it, also when it failed: a scheduler that ran it
  // must get its status back, not a desk that runs for ever.
  const TailJob job = tailJob(s.commandTail);
  const bool singleJob = job != TailJob::kNormal && job != TailJob::kAlarm;
  // The one error handler: whatever fails, the error box, then the idle
  // screen again.
  bool jobDone = false;
  bool stateRead = false;
  for (;;) {
    int error = 0;
    std::string detail;
    try {
      if (!jobDone) {
        jobDone = true;
        int exitCode = 0;
        if (!runTailJob(exitCode)) return exitCode;
      }
      if (!stateRead) {
        stateRead = true;
        readStartState();
      }
      mainLoop();
    } catch (const RuntimeError& e) {
      error = e.number();
      detail = e.detail();
    } catch (const std::bad_alloc&) {
      error = kOutOfMemory;
    } catch (const std::exception&) {
      error = 0;  // a failure without a number: the box with the title alone
    }
    handleError(error, detail, !singleJob);
    if (singleJob) return 1;
  }
}

}  // namespace wd
