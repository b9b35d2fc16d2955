#include "shell/alarm.h"

#include <exception>
#include <string>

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
  try {
    for (int run = 0; run < 3; ++run) {
      std::string vendor = s.alarmVendor;
      // Winds filed: the alarm did its job, and SUCCESS stays for the "11" run.
      if (windsAloftActivity(vendor)) throw ProgramExit{0};
      parseAlarmTail(s.commandTail);
    }
  } catch (const std::exception&) {
    // A run that ends in the error box filed nothing either: SUCCESS must
    // not stay behind for the "11" run.
    try {
      failAlarm();
    } catch (const std::exception&) {
    }
    throw;
  }
  failAlarm();
}

void failAlarm() {
  ShellState& s = shell();
  s.alarmTime.clear();
  s.alarmVendor.clear();
  s.alarmLine = kAlarmFailedText;
  deleteAlarmHandOff();
}

}  // namespace wd
