// The entry of a station program on a real terminal: the station directory,
// the console, the unwinding of an end or a replacement, and the exec.
#pragma once

#include <string>

namespace wd {

// A station program: its command tail (the words of the command line joined
// by single blanks) in, its exit code out.
using ProgramEntry = int (*)(const std::string& commandTail);

struct ProgramOptions {
  // After the terminal is restored, print the last screen to standard output,
  // as the PC left it showing (for programs run by hand).
  bool leaveScreen = false;
};

int runProgramMain(ProgramEntry entry, int argc, char** argv, ProgramOptions options = {});

}  // namespace wd
