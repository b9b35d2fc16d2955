// The main-menu screen, the frame every activity draws, and the ten
// function-key activities.
#pragma once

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

// F5, also the "5" and "4" command tails.
void locatorActivity();

}  // namespace wd
