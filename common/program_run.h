// Running a station program on a console, shared by the real entry and the
// test console: every way out of the program ends in one outcome, and the
// console is ended (the terminal restored) on each of them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/clock.h"
#include "common/console.h"

namespace wd {

// A station program: its command tail (the words of the command line joined
// by single blanks) in, its exit code out.
using ProgramEntry = std::function<int(const std::string& commandTail)>;

enum class ProgramEnd {
  kReturned,  // the entry returned
  kExited,    // the program ended itself (ProgramExit)
  kReplaced,  // it asked to be replaced by another program
  kFailed,    // an exception escaped the program's own handler
};

struct ProgramOutcome {
  ProgramEnd end = ProgramEnd::kReturned;
  int exitCode = 0;
  std::string error;  // kFailed, or kExited with a reason: for standard error
  // kReplaced: the program asked for, its file and its command tail.
  std::string replacedBy;
  std::string replacementPath;
  std::string replacementTail;
};

// Removes stale temporaries, installs the console, runs the entry and ends
// the console again, whatever the entry throws.
ProgramOutcome runProgram(const ProgramEntry& entry, const std::string& commandTail,
                          std::unique_ptr<ConsoleBackend> backend, std::unique_ptr<Clock> clock);

}  // namespace wd
