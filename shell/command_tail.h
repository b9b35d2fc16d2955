// The shell's command tail: the single jobs an outside scheduler asks for,
// and the alarm armed by a "10" tail.
#pragma once

#include <string>
#include <string_view>

namespace wd {

// Leading blanks skipped, letters in upper case.
std::string normalizeTail(std::string_view raw);

enum class TailJob {
  kNormal,         // empty: the idle and menu screens for ever
  kLocator,        // "5" or "4"
  kHelp,           // "1"
  kAlarm,          // "10": a normal start with the alarm armed
  kAlarmFollowUp,  // "11"
  kExit,           // anything else
};

// Dispatches on the first two characters of a normalized tail.
TailJob tailJob(std::string_view tail);

// The "10" layout: position 4 the vendor digit, from 6 the alarm time (up to
// a blank, at most 5 characters), after it the note. Sets alarmTime,
// alarmVendor, alarmNote and alarmLine (empty without a time).
void parseAlarmTail(std::string_view tail);

}  // namespace wd
