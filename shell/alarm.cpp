#include "shell/alarm.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_state.h"
#include "shell/command_tail.h"
#include "shell/state/shell_state.h"
#include "shell/weather_hooks.h"

namespace wd {

void alarmCheck() {
  ShellState& s = shell();
  if (s.alarmTime.empty()) return;
  // A prefix compare: "06" fires through the whole hour.
  if (left(timeText(), static_cast<long>(s.alarmTime.size())) != s.alarmTime) return;
  writeAlarmHandOff(s.alarmVendor);
  for (int run = 0; run < 3; ++run) {
    windsAloftActivity(s.alarmVendor);
    // The filing empties the alarm time when the call captured nothing.
    if (s.alarmTime.empty()) throw ProgramExit{0};
    parseAlarmTail(s.commandTail);
  }
  s.alarmTime.clear();
  s.alarmVendor.clear();
  s.alarmLine = kAlarmFailedText;
  deleteAlarmHandOff();
}

}  // namespace wd
