// The backend of a program run by hand or by a script: the terminal, shown
// with ncursesw, or, with no terminal on standard output, a screen kept but
// shown nowhere. Keys come from standard input either way.
#pragma once

#include <memory>

#include "common/console.h"

namespace wd {

// SIGINT, SIGTERM and SIGHUP end the program at its next wait with the exit
// code 128 + signal.
std::unique_ptr<ConsoleBackend> makeTerminalBackend();

}  // namespace wd
