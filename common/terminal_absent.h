// The backend of a run without a terminal (a request from a script or a
// scheduler): the screen is shown nowhere, tones are silent, and every wait
// sleeps out its time unless a key comes from the input.
#pragma once

#include <memory>

#include "common/console.h"

namespace wd {

// Keys from inputFd; fd < 0 is an input that never has any.
std::unique_ptr<ConsoleBackend> makeAbsentTerminalBackend(int inputFd);

}  // namespace wd
