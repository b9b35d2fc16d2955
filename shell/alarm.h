// The alarm armed by the "10" command tail: when its minute comes, the shell
// hands off to up to three winds runs; the first that files winds ends the
// shell, and when none does row 2 says so.
#pragma once

namespace wd {

inline constexpr const char* kAlarmFailedText = "Winds aloft failed on alarm!";

// Runs inside every status tick.
void alarmCheck();

// No winds were filed: the alarm is cleared, row 2 says so and the hand-off
// to the "11" run is deleted.
void failAlarm();

}  // namespace wd
