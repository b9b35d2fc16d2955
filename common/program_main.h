// The entry of a station program on a real terminal: the station directory,
// the terminal console, and what follows the program's end: the exec of a
// replacement or the error on standard error.
#pragma once

#include "common/program_run.h"

namespace wd {

struct ProgramOptions {
  // After the terminal is restored, print the last screen to standard output,
  // as the PC left it showing (for programs run by hand).
  bool leaveScreen = false;
};

int runProgramMain(const ProgramEntry& entry, int argc, char** argv, ProgramOptions options = {});

}  // namespace wd
