#include "planner/program/menu.h"
#include "common/station_files.h"

#include <string>

#include "common/console.h"
#include "common/keys.h"
#include "common/station_path.h"
#include "planner/leave.h"
#include "planner/program/menu_screen.h"
#include "planner/program/menu_table.h"
#include "planner/run_state.h"

namespace wd {
namespace {


}  // namespace

int selectMenuItem() {
  double deadline = monotonic() + kMenuIdleSeconds;
  int row = kFirstItemRow + 1;
  drawMenuRow(row - kFirstItemRow + 1, 30, 3);
  std::string pending = g_run.modeKey.substr(0, 1);
  g_run.modeKey.clear();
  for (;;) {
    std::string key;
    if (!pending.empty()) {
      key.swap(pending);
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
    drawMenuRow(row - kFirstItemRow + 1, 7, 0);
    if (up)
      row = row == kFirstItemRow ? kLastItemRow : row - 1;
    else
      row = row == kLastItemRow ? kFirstItemRow : row + 1;
    drawMenuRow(row - kFirstItemRow + 1, 11, 3);
    sound(row + 100, 0.1);
  }
}

void finishExternalRequest() {
  writeWholeFile(kGraphFile, "");
  if (!g_run.fromPaste) {
    g_run.menuChoice = kMenuD;
    g_menuItems[kMenuD - 1].action();
    endPlannerRun(0);
  }
  switchToInteractive();
}

void menuLoop() {
  for (;;) {
    showMenu();
    int item = selectMenuItem();
    if (item == kMenuEsc || item == kMenuTimedOut) startStationProgram("ZAROR");
    g_run.menuChoice = item;
    g_menuItems[static_cast<size_t>(item - 1)].action();
    g_run.menuChoice = kMenuNone;
    if (g_run.externalRequest && g_run.planComputed) finishExternalRequest();
    if (item == kMenuB || item == kMenuC) continue;
    if (item == kMenuD && g_run.externalRequest) endPlannerRun(0);
    flushKeyboard();
  }
}

}  // namespace wd
