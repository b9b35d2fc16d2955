// The terminal backend: shows the screen buffer with ncursesw and decodes the
// terminal's key sequences into PC keys.
#pragma once

#include <memory>

#include "common/console.h"

namespace wd {

std::unique_ptr<ConsoleBackend> makeTerminalBackend();

// Set by SIGINT, SIGTERM and SIGHUP; the backend then ends the program at its
// next wait with the exit code 128 + signal.
int pendingSignal();

}  // namespace wd
