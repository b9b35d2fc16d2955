// VIVAVEVO, the flight planner: its program entry.
#pragma once

#include <string>

namespace wd {

int vivavevoMain(const std::string& commandTail);

}  // namespace wd
