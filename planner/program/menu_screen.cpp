/*
 * Paints the menu from the run state and resets what the next plan must not inherit. The route,
 * remark and trip lines come from g_run.lastPlan, so they can still be shown although g_plan is
 * emptied here.
 */
#include "planner/program/menu_screen.h"

#include <string>

#include "common/console.h"
#include "common/cp437.h"
#include "common/frame.h"
#include "common/numbers.h"
#include "common/screen.h"
#include "planner/function_keys.h"
#include "planner/messages.h"
#include "planner/plan.h"
#include "planner/program/menu_table.h"
#include "planner/program/performance_entry.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr int kBoxWidth = 32;
constexpr int kBoxHeight = 19;

}  // namespace

void showAt(int row, int col, std::string_view text, int foreground, int background) {
  putText(screen(), row, col, text, attribute(foreground, background));
}

void drawMenuFrame(const Box& box) {
  Screen& s = screen();
  int fg = s.foreground, bg = s.background;
  color(11, 0);
  drawFrame(box, FrameLines::kSingle, true);
  color(fg, bg);
}

void drawMenuRow(int item, int foreground, int background) {
  // Converted before padding: the arrows take several bytes in UTF-8 but one in CP437, and the
  // width is counted in bytes.
  std::string text = padRight(cp437(kFlightPlanMenu[static_cast<size_t>(item - 1)].text), kBoxWidth);
  showAt(kFirstItemRow + item - 1, 2, text, foreground, background);
}

void showMenu() {
  useKeySet(KeySet::kNone);
  color(7, 0);
  cls();
  cursor(false);
  g_run.menuChoice = kMenuNone;
  const LastPlan& plan = g_run.lastPlan;
  showAt(24, 1, right(plan.routeLine + cp437("◄Route"), 79), 11, 2);
  showAt(1, 1, left(plan.headingRemark, 80), 12, 0);
  // A waiting message replaces the two lines just drawn, and is cleared so that the next menu does
  // not repeat it.
  if (!g_run.statusMessage.empty()) {
    cls();
    showMessageLine(g_run.statusMessage);
    g_run.statusMessage.clear();
    switchToInteractive();
  }

  showAt(23, 1, left(plan.tripSummary, 80), 13, 0);
  drawPerformanceBox();
  // Rows 2 to 22 and columns 1 to 34, which leaves 19 rows of 32 columns inside.
  drawMenuFrame(Box{2, 2 + kBoxHeight + 1, 1, 1 + kBoxWidth + 1});

  g_run.maxWaypoints = 20;
  g_plan = Plan{};

  std::string title = left(g_run.signIn.tail, 8) + " \xae" + "\xaf FLIGHT PLAN MENU ";
  // An eight-character tail number makes a 29-byte title: (32 - 29) * 0.5 + 2 = 3.5, rounded to
  // column 4.
  int titleCol = static_cast<int>(roundHalfEven((kBoxWidth - static_cast<double>(title.size())) * 0.5 + 2));
  showAt(2, titleCol, title, 11, 0);
  showAt(22, 12, cp437("♣ select◄↨► ♣"), 11, 0);
  showAt(22, 14, " C A P S ", 11, 0);  // menu letters are upper case
  showAt(1, 66, cp437(" [Esc]►MAIN "), 0, 7);
  for (int item = 1; item <= kMenuItems; ++item) drawMenuRow(item, 7, 0);
  g_run.menuShown = true;
}

}  // namespace wd
