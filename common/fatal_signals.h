// A program that crashes (SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL) still
// gives the terminal back and leaves no secret behind: a handler that only
// makes async-signal-safe calls restores what was saved beforehand, then the
// signal takes its default course (the program ends by it, with its core).
#pragma once

#include <termios.h>

namespace wd {

void installFatalSignalHandlers();

// The terminal's modes before the program changed them and the bytes that
// end its full-screen use; nullptr forgets them (the terminal was restored).
void setFatalTerminalRestore(int fd, const termios* modes, const char* endSequence);

// A file to remove on a crash (the dial hand-over during a call); nullptr
// for none. The path is copied.
void setFatalRemoveFile(const char* absolutePath);

}  // namespace wd
