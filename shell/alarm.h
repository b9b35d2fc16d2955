// The alarm armed by the "10" command tail: when its minute comes, the shell
// hands off to the winds runs and, if they bring nothing, says so on row 2.
#pragma once

namespace wd {

inline constexpr const char* kAlarmFailedText = "Winds aloft failed on alarm!";

// Runs inside every status tick.
void alarmCheck();

}  // namespace wd
