// The shell's start-up, its idle screen and main loop, and the one error
// handler that every failure of the shell lands in.
#pragma once

namespace wd {

// Reads the station state for a normal start (time.ing, the fuel burn,
// ZULU.BAS, variable.ing, the winds header).
void readStartState();

// The idle screen: 2 x 15 ticks of three seconds under the banner.
void showIdleScreen();

// HELPSCRN during the help hours, run while the shell waits.
void runHelpScreen();

// The idle and menu screens for ever; the help-hours test is skipped the
// first time round.
[[noreturn]] void mainLoop();

// The error box for a run-time error number; afterwards the caller carries
// on at the idle screen.
void handleError(int errorNumber);

}  // namespace wd
