// The shell's start-up, its idle screen and main loop, and the one error
// handler that every failure of the shell lands in.
#pragma once

#include <string_view>

namespace wd {

// Reads the station state for a normal start (OMNI.MAG, TIME.ING, the fuel
// burn, ZULU.BAS, VARIABLE.ING, the winds header), each file on its own; an
// error box for each that failed, named by the file.
void readStartState();

// The idle screen: 2 x 15 ticks of three seconds under the banner.
void showIdleScreen();

// HELPSCRN, run while the shell waits: in the help hours, or asked for by
// the command tail, when a missing one is the "not installed" box.
void runHelpScreen(bool mustBeInstalled);

// The idle and menu screens for ever; the help-hours test is skipped the
// first time round.
[[noreturn]] void mainLoop();

// The error box for a run-time error number; afterwards the caller carries
// on at the idle screen. The error's detail (the file it names) goes into
// the box when the box's own text does not name what failed. Unattended (a
// single job of the command tail) the box stays for a pause the eye can
// read, and no key is waited for.
void handleError(int errorNumber, std::string_view detail = {}, bool attended = true);

}  // namespace wd
