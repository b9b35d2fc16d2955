// The main-menu screen, the frame every activity draws, and the ten
// function-key activities.
#pragma once

#include <string_view>

namespace wd {

// Five minutes of the menu frame, the LAST box and the status rows.
void showMainMenu();
void drawMenuFrame();
// Keys off, the frame with the activity's title, row 24 cleared.
void beginActivity();
// Title cleared, keys on; the interrupted screen carries on.
void endActivity();
void clearRow24();

// The handler armKeys binds to key n (1-10).
void functionKeyActivity(int n);

// Runs a command line and waits for it. A missing program is error 53, the
// same "not installed" box as a missing program that replaces the shell. An
// activity without a title of its own (untitled) is named by the program,
// not by the screen it interrupted.
void runInstalled(std::string_view commandLine, bool untitled = false);

// F5, also the "5" and "4" command tails.
void locatorActivity();

}  // namespace wd
