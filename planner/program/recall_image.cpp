#include "planner/program/recall_image.h"

#include <string>
#include <vector>

#include "common/console.h"
#include "common/cp437.h"
#include "planner/function_keys.h"
#include "planner/messages.h"
#include "planner/navdb/find_xsctn.h"
#include "planner/plan.h"
#include "planner/route/fliproute.h"
#include "planner/route/process_route.h"
#include "planner/route/read_route.h"
#include "planner/route/route_entry.h"
#include "planner/route/route_image.h"
#include "planner/route/route_screens.h"
#include "planner/route/route_word.h"
#include "planner/run_state.h"

namespace wd {

void RECALLIMAGE() {
  g_plan = Plan{};
  g_plan.maxWaypoints = g_run.maxWaypoints;
  std::vector<std::string> rows = readRouteImage();

  RouteEditor editor;
  editor.interactive = interactiveMode();
  setFlipLabel(flipLabel(editor));
  auto flip = [&editor] {
    FLIPROUTE(editor);
    setFlipLabel(flipLabel(editor));
  };
  bool recalled = true;
  for (;;) {
    useKeySet(KeySet::kTypedRoute, flip);
    drawTypedRouteScreen(rows);
    if (recalled) {
      color(7, 0);
      printAt(5, 7, "MAKE CHANGES AS DESIRED");
      printAt(6, 7, cp437("Press► [End] = PROCESS"));
      recalled = false;
    }
    RouteRead read = READROUTE(editor, kMaxRouteWords);
    if (read != RouteRead::kProcess) return;
    rows = editor.raw;
    SAVEIMAGE(rows);

    g_plan = Plan{};
    g_plan.maxWaypoints = g_run.maxWaypoints;
    std::vector<std::string> lines = typedLinesFromWords(editor.words);
    for (size_t j = 0; j < lines.size() && j < static_cast<size_t>(kMaxRouteWords); ++j)
      g_plan.typedLine[j + 1] = lines[j];
    for (size_t j = 0; j < rows.size() && j < static_cast<size_t>(kMaxRouteWords); ++j)
      g_plan.routeImage[j + 1] = rows[j];
    g_plan.remark = editor.remark;
    try {
      if (processTypedRoute() == RouteOutcome::kRejected) return;
    } catch (const PlanAbandoned&) {
      return;
    }
    if (!editor.interactive) return;  // a request: one plan
  }
}

}  // namespace wd
