// The FLIGHT PLAN MENU loop: selection and dispatch.
#pragma once

#include "planner/program/menu_table.h"

namespace wd {

inline constexpr double kMenuIdleSeconds = 600;

// What the selector returns besides an item number 1..19.
inline constexpr int kMenuEsc = 0;
inline constexpr int kMenuTimedOut = -1;
inline constexpr int kMenuNoRequest = -2;  // a command-line request whose key names no item

// Waits for a choice on the menu that is shown; a command-line request takes
// its mode key and never waits.
int selectMenuItem();

// Shows the menu, runs the chosen items, and leaves by starting ZAROR on Esc
// or after ten idle minutes. A command-line request whose item does not end
// in a plan ends the program with a failure and the reason.
[[noreturn]] void menuLoop(const MenuTable& menu);

// A plan for an external request is done: the chart graph file is emptied;
// a request from the command line is printed, logged and ends the program.
void finishExternalRequest(const MenuTable& menu);

}  // namespace wd
