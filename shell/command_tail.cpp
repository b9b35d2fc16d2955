#include "shell/command_tail.h"

#include "common/numbers.h"
#include "shell/state/shell_state.h"

namespace wd {

std::string normalizeTail(std::string_view raw) { return upper(trimLeft(raw)); }

TailJob tailJob(std::string_view tail) {
  std::string key = left(tail, 2);
  if (key.empty()) return TailJob::kNormal;
  if (key == "5" || key == "4") return TailJob::kLocator;
  if (key == "1") return TailJob::kHelp;
  if (key == "10") return TailJob::kAlarm;
  if (key == "11") return TailJob::kAlarmFollowUp;
  return TailJob::kExit;
}

void parseAlarmTail(std::string_view tail) {
  ShellState& s = shell();
  s.alarmVendor = mid(tail, 4, 1);
  s.alarmTime = trimRight(mid(tail, 6, 5));
  s.alarmNote = left(trimLeft(mid(tail, 18)), 80);
  s.alarmLine = s.alarmTime + " Vendor#=" + s.alarmVendor;
}

}  // namespace wd
