/*
 * Runs the menu as a loop: showMenu draws it, selectMenuItem turns a key into an item number, and
 * that item's table action does the work. While an action runs, g_run.menuChoice holds its number.
 * Afterwards the loop decides whether an external request is finished, has failed or goes on at
 * the menu, so an unattended request gets no second round.
 */
#include "planner/program/menu.h"

#include <string>

#include "common/console.h"
#include "common/cp437.h"
#include "common/keys.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "planner/leave.h"
#include "planner/program/menu_screen.h"
#include "planner/run_state.h"

namespace wd {
namespace {

// Nobody is there to see the menu: the request ends, with the message the
// pilot would have been shown.
[[noreturn]] void failRequest(std::string reason) {
  if (reason.empty()) reason = g_run.statusMessage.empty() ? "no plan computed" : cp437ToUtf8(g_run.statusMessage);
  endPlannerRun(1, std::move(reason));
}

}  // namespace

int selectMenuItem() {
  // Set once for the whole selection: keys that only move the bar do not extend the time.
  double deadline = monotonic() + kMenuIdleSeconds;
  int row = kFirstItemRow + 1;
  drawMenuRow(row - kFirstItemRow + 1, 30, 3);
  // A mode key serves one selection. One that names no item, such as 'Z', is skipped below, and a
  // request then gets kMenuNoRequest.
  std::string pending = g_run.modeKey.substr(0, 1);
  g_run.modeKey.clear();
  const bool request = unattendedRequest();
  for (;;) {
    std::string key;
    if (!pending.empty()) {
      key.swap(pending);
    } else if (request) {
      return kMenuNoRequest;
    } else {
      double remaining = deadline - monotonic();
      if (remaining <= 0) return kMenuTimedOut;
      key = waitKey(remaining);
      if (key.empty()) return kMenuTimedOut;
    }
    if (key.size() == 1) {
      char c = key[0];
      if (c >= 'A' && c <= 'S') return c - 'A' + 1;
      if (c == kEnter) return row - kFirstItemRow + 1;
      if (c == kEsc) return kMenuEsc;
      continue;
    }
    bool up = key == extendedKey(kScanUp);
    if (!up && key != extendedKey(kScanDown)) continue;
    // The old row must go back to plain colours before row changes; Down on row 21 wraps to row 3.
    drawMenuRow(row - kFirstItemRow + 1, 7, 0);
    if (up)
      row = row == kFirstItemRow ? kLastItemRow : row - 1;
    else
      row = row == kLastItemRow ? kFirstItemRow : row + 1;
    drawMenuRow(row - kFirstItemRow + 1, 11, 3);
    sound(row + 100, 0.1);
  }
}

void finishExternalRequest(const MenuTable& menu) {
  writeWholeFile(kGraphFile, "");
  if (!g_run.fromPaste) {
    g_run.menuChoice = kMenuD;
    menu[kMenuD - 1].action();
    // The plan is printed, but a fault in it is the request's failure.
    if (!g_run.planFault.empty()) endPlannerRun(1, cp437ToUtf8(g_run.planFault));
    endPlannerRun(0);
  }
  switchToInteractive();
}

void menuLoop(const MenuTable& menu) {
  for (;;) {
    showMenu();
    int item = selectMenuItem();
    if (item == kMenuNoRequest) failRequest("no menu item for the request");
    if (item == kMenuEsc || item == kMenuTimedOut) startStationProgram("ZAROR");
    g_run.menuChoice = item;
    menu[static_cast<size_t>(item - 1)].action();
    g_run.menuChoice = kMenuNone;
    // Tested before the failure below, which would otherwise end a request whose plan was
    // computed.
    if (g_run.externalRequest && g_run.planComputed) finishExternalRequest(menu);
    if (item == kMenuD && g_run.externalRequest) endPlannerRun(0);
    if (unattendedRequest()) failRequest({});
    if (item == kMenuB || item == kMenuC) continue;
    flushKeyboard();
  }
}

}  // namespace wd
