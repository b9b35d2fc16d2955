/*
 * Draws the main menu and carries out the function keys in two ways: some programs run while the
 * shell waits, others take its place. functionKeyActivity picks the way for a key. The activity's
 * title travels in the shared shell state, where both the menu frame and the error box read it, so
 * it has to be set before either is drawn. Keys are off while an activity runs and must be armed
 * again wherever control returns to the interrupted screen.
 */
#include "shell/main_menu.h"

#include <string>
#include <vector>

#include "common/console.h"
#include "common/errors.h"
#include "common/programs.h"
#include "shell/load_program.h"
#include "shell/main_loop.h"
#include "shell/sign_in.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"
#include "shell/weather_hooks.h"

namespace wd {
namespace {

// F2 and F3: the pilot signs in before the program takes over.
void signInAndReplace(const char* title, const char* program) {
  ShellState& s = shell();
  s.activityTitle = framedTitle(title);
  beginActivity();
  drawLastBox(14, 6);
  signIn();
  // Nothing has been written yet at this point; only the keys that beginActivity switched off need
  // to come back.
  if (s.signInCancelled) {
    endActivity();
    return;
  }
  writeSignIn();
  replaceProgram(program);
}

// F1, F5 and F7 run a program while the shell waits: when it is missing,
// the box, and then the screen the key interrupted goes on.
template <typename Activity>
void runWaiting(Activity activity) {
  try {
    activity();
  } catch (const RuntimeError& e) {
    // Other errors go on to the caller. For a missing program the activity broke off before it
    // armed the keys, so endActivity has to do it here.
    if (e.number() != kFileNotFound) throw;
    handleError(e.number());
    color(7, 0);
    cls();
    endActivity();
  }
}

void replaceWith(const char* title, const char* program) {
  shell().activityTitle = framedTitle(title);
  beginActivity();
  replaceProgram(program);
}

}  // namespace

void showMainMenu() {
  ShellState& s = shell();
  disarmKeys();
  color(7, 0);
  cls();
  s.activityTitle = framedTitle("   MAIN MENU   ");
  drawMenuFrame();
  drawLastBox(14, 6);
  armKeys();
  // Sixty periods of five seconds make the five minutes.
  for (int period = 0; period < 60; ++period) {
    staleCheck();
    s.statusShown = s.statusMessage;
    statusTicksFor(5);
    cycleKeyBarColour();
    setKeyLabels();
  }
}

void drawMenuFrame() {
  color(7, 0);
  drawBox(21, 58, 11, 3, 50);
  printAt(3, 42, shell().activityTitle);
  color(9, 0);
  for (int row = 4; row <= 14; ++row) printAt(row, 23, std::string(54, '\xdb'));
}

void clearRow24() {
  cursor(false);
  color(7, 0);
  printAt(24, 1, std::string(79, ' '));
}

void beginActivity() {
  disarmKeys();
  drawMenuFrame();
  clearRow24();
}

void endActivity() {
  shell().activityTitle.clear();
  armKeys();
}

void runInstalled(std::string_view commandLine, bool untitled) {
  std::vector<std::string> words = splitWords(commandLine);
  if (words.empty()) raise(kFileNotFound);
  // Checked before the run so that a missing program becomes error 53. An untitled activity takes
  // the program's name first, because handleError builds its "not installed" text from
  // activityTitle.
  if (findProgram(words[0]).empty()) {
    if (untitled) shell().activityTitle = words[0];
    raise(kFileNotFound, words[0]);
  }
  runAndWait(commandLine);
}

// If IXSCTN is missing, the raise skips endActivity; under F5 runWaiting then does that work.
void locatorActivity() {
  shell().activityTitle = framedTitle("    LOCATOR    ");
  beginActivity();
  runInstalled("IXSCTN \xfe I 5 40");
  endActivity();
}

void functionKeyActivity(int n) {
  switch (n) {
    case 1:
      return runWaiting([] {
        runInstalled("NAVTLU \xfe", true);
        color(7, 0);
        cls();
      });
    case 2: return signInAndReplace("WEIGHT & BALANCE", "WB");
    case 3: return signInAndReplace("   CLEARANCE   ", "VIVAVEVO");
    case 4: return replaceWith("     CHART     ", "CHARTER");
    case 5: return runWaiting(locatorActivity);
    case 6: return replaceWith("    AIRPORT    ", "AIRPORT");
    case 7: return runWaiting(runLoadProgram);
    case 8: return replaceWith("     AUDIT     ", "Q");
    case 9: enrouteWeatherActivity(); return;
    case 10: windsAloftActivity(); return;
    default: return;
  }
}

}  // namespace wd
