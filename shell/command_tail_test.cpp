/*
 * Checks how a raw command tail becomes a job and how an alarm tail fills the shared shell state.
 * Tails go through normalizing first, as the parsers expect, which is why lower-case notes are
 * expected in capitals.
 */
#include "shell/command_tail.h"

#include <gtest/gtest.h>

#include "shell/state/shell_state.h"

namespace wd {
namespace {

// The comparison takes in the second character: "5 X" gives the key "5 ", which is not "5", so it
// exits.
TEST(CommandTail, FirstTwoCharactersPickTheJob) {
  struct Case {
    const char* raw;
    TailJob job;
  } cases[] = {
      {"", TailJob::kNormal},          {"   ", TailJob::kNormal},  {"5", TailJob::kLocator},
      {"4", TailJob::kLocator},        {"1", TailJob::kHelp},      {"10 3 06:30", TailJob::kAlarm},
      {"11", TailJob::kAlarmFollowUp}, {"7", TailJob::kExit},      {"5 X", TailJob::kExit},
      {"12", TailJob::kExit},          {"  1", TailJob::kHelp},    {"x", TailJob::kExit},
  };
  for (const Case& c : cases) EXPECT_EQ(tailJob(normalizeTail(c.raw)), c.job) << '"' << c.raw << '"';
}

// In "10 3 06:30:00 early" the time word ends at the blank and is cut to 5 characters; the note
// starts after the whole word, so ":00" lands in neither.
TEST(CommandTail, AlarmLayoutByPosition) {
  struct Case {
    const char* raw;
    const char* time;
    const char* vendor;
    const char* note;
  } cases[] = {
      {"10 3 06:30       early winds", "06:30", "3", "EARLY WINDS"},
      {"10-3-06", "06", "3", ""},  // two digits fire through the hour
      {"10", "", "", ""},
      {"10 9 2359x       note", "2359X", "9", "NOTE"},
      // The words of a command line joined by single blanks.
      {"10 3 06:30 early winds", "06:30", "3", "EARLY WINDS"},
      {"10 3 06 early winds", "06", "3", "EARLY WINDS"},
      {"10 3 06:30:00 early", "06:30", "3", "EARLY"},
      {"10 3", "", "3", ""},
  };
  for (const Case& c : cases) {
    resetShellState();
    parseAlarmTail(normalizeTail(c.raw));
    EXPECT_EQ(shell().alarmTime, c.time) << c.raw;
    EXPECT_EQ(shell().alarmVendor, c.vendor) << c.raw;
    EXPECT_EQ(shell().alarmNote, c.note) << c.raw;
    // A vendor without a time, as in "10 3", must announce nothing.
    EXPECT_EQ(shell().alarmLine, *c.time ? std::string(c.time) + " Vendor#=" + c.vendor : "") << c.raw;
  }
  resetShellState();
  // The seven blanks are trimmed before the cut, so all 80 characters kept come from the note.
  parseAlarmTail(normalizeTail("10 3 06:30       " + std::string(100, 'n')));
  EXPECT_EQ(shell().alarmNote.size(), 80u);
}

}  // namespace
}  // namespace wd
