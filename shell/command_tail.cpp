#include "shell/command_tail.h"

#include <algorithm>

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
  // The time runs from position 6 to the first blank: a padded field and a
  // word of its own read alike, and the note is whatever follows, so that a
  // tail passed as separate words means what the one padded word means.
  std::string rest = mid(tail, 6);
  size_t timeEnd = std::min(rest.find(' '), rest.size());
  s.alarmTime = trimRight(left(rest, std::min<long>(static_cast<long>(timeEnd), 5)));
  s.alarmNote = left(trimLeft(std::string_view(rest).substr(timeEnd)), 80);
  // No time, no alarm: nothing would fire, so nothing is announced.
  s.alarmLine = s.alarmTime.empty() ? std::string() : s.alarmTime + " Vendor#=" + s.alarmVendor;
}

}  // namespace wd
