// The FLIGHT PLAN MENU loop: selection and dispatch.
#pragma once

namespace wd {

inline constexpr double kMenuIdleSeconds = 600;

// What the selector returns besides an item number 1..19.
inline constexpr int kMenuEsc = 0;
inline constexpr int kMenuTimedOut = -1;

// Waits for a choice on the menu that is shown.
int selectMenuItem();

// Shows the menu, runs the chosen items, and leaves by starting ZAROR on Esc
// or after ten idle minutes.
[[noreturn]] void menuLoop();

// A plan for an external request is done: the chart graph file is emptied;
// a request from the command line is printed, logged and ends the program.
void finishExternalRequest();

}  // namespace wd
