// VIVAVEVO, the flight planner: its program entry.
#pragma once

#include <string>

#include "planner/program/menu_table.h"

namespace wd {

int vivavevoMain(const std::string& commandTail);

// The planner with the actions of another menu table (tests put stand-ins in).
int runPlanner(const std::string& commandTail, const MenuTable& menu);

}  // namespace wd
