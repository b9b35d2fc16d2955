#include "planner/route/process_route.h"

#include <string>
#include <vector>

#include "common/console.h"
#include "common/cp437.h"

#include "planner/function_keys.h"
#include "planner/log/geometry.h"
#include "planner/log/navigation_log.h"
#include "planner/log/plan_list.h"
#include "planner/messages.h"
#include "planner/plan.h"
#include "planner/route/airway_expansion.h"
#include "planner/route/alternate_sheets.h"
#include "planner/route/automatic_routing.h"
#include "planner/route/find_xsctn.h"
#include "planner/route/fliproute.h"
#include "planner/route/preferred_menu.h"
#include "planner/route/read_route.h"
#include "planner/route/rnav_legs.h"
#include "planner/route/route_entry.h"
#include "planner/route/route_image.h"
#include "planner/route/route_screens.h"
#include "planner/route/route_word.h"
#include "navdb/run_navaid_list.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr int kTwoFixRows = 2;

// The two-fix lines between uses; empty until the first use of the run.
std::vector<std::string> g_twoFixRows;

// A new plan: every plan-level value back to its start (NAMEDME not begun).
void startNewPlan(Plan& plan) {
  plan = Plan{};
  plan.maxWaypoints = g_run.maxWaypoints;
  g_run.planFault.clear();
}

void takeWords(Plan& plan, const RouteEditor& editor) {
  std::vector<std::string> lines = typedLinesFromWords(editor.words);
  for (size_t j = 0; j < lines.size() && j < static_cast<size_t>(kMaxRouteWords); ++j)
    plan.typedLine[j + 1] = lines[j];
  for (size_t j = 0; j < editor.raw.size() && j < static_cast<size_t>(kMaxRouteWords); ++j)
    plan.routeImage[j + 1] = editor.raw[j];
  plan.remark = editor.remark;
}

// Fixes with a position: city and airway lines are not among them.
int positionFixes(const Plan& plan) {
  int count = 0;
  for (int n = 1; n <= plan.entryCount; ++n) {
    const std::string& e = plan.entry[static_cast<size_t>(n)];
    if (!e.empty() && e[0] != '*' && e[0] != '+') ++count;
  }
  return count;
}

// A preset form (an external request) cannot be corrected.
void rejectPresetWord(const RouteEditor& editor) { setStatusMessage(editor.badWord + " ???"); }

// Reads the lines and, when they make a route of two fixes or more, resolves
// them (kComputed: ready for the legs).
RouteOutcome readAndResolve(Plan& plan) {
  expandRnav(plan);
  LinesRead read = readTypedLines(plan);
  if (read.rejected) {
    setStatusMessage(read.rejectedLine + " ???");
    return RouteOutcome::kRejected;
  }
  if (positionFixes(plan) <= 1) return RouteOutcome::kTooFew;
  resolveEntries(plan);
  checkAirwayEnds(plan);
  return RouteOutcome::kComputed;
}

// The router's words processed as a typed plan; the pilot sees the plan.
void processRoutedPlan(Plan& plan, const AutomaticPlan& routed) {
  if (!routed.process) return;
  std::string status = g_run.statusMessage;
  startNewPlan(plan);
  plan.automaticRouting = true;
  plan.remark = routed.remark;
  if (!routed.fault.empty()) status = g_run.statusMessage = g_run.planFault = routed.fault;
  for (size_t j = 0; j < routed.words.size() && j < static_cast<size_t>(kMaxRouteWords); ++j) {
    plan.typedLine[j + 1] = routed.words[j];
    plan.routeImage[j + 1] = routeWordWithText(routed.words[j]);
  }
  RouteOutcome outcome;
  try {
    outcome = processTypedRoute(plan);
  } catch (const PlanAbandoned&) {
    return;
  }
  if (g_run.statusMessage.empty()) g_run.statusMessage = status;
  // Kept like a typed plan, unless it flies direct for want of an airway.
  if (outcome == RouteOutcome::kComputed && routed.fault.empty()) {
    RouteEditor words;
    for (size_t j = 0; j < routed.words.size() && j < static_cast<size_t>(kMaxRouteWords); ++j) {
      words.words.push_back(routed.words[j]);
      words.raw.push_back(plan.routeImage[j + 1]);
    }
    keepInPool(words);
  }
  if (outcome == RouteOutcome::kComputed && interactiveMode()) listPlan();
}

// A route made from the files earlier routing left, without the form.
void routeFromEarlierRouting(Plan& plan, AutomaticPlan (*route)()) {
  g_run.maxWaypoints = kMaxWaypoints;
  AutomaticPlan routed;
  try {
    routed = route();
  } catch (const PlanAbandoned&) {
    return;
  }
  processRoutedPlan(plan, routed);
}

void routingMenu(Plan& plan, int maxWaypoints) {
  g_run.maxWaypoints = static_cast<int16_t>(maxWaypoints);
  if (g_twoFixRows.empty())
    g_twoFixRows = {routeWordWithText(g_run.departureText), routeWordWithText(g_run.destinationText)};

  RouteEditor editor;
  editor.interactive = interactiveMode();
  useKeySet(KeySet::kNone);
  drawTwoFixScreen(g_twoFixRows);
  RouteRead read = readRoute(editor, kTwoFixRows);
  if (read == RouteRead::kEscape) return;
  g_twoFixRows = editor.raw;
  if (read == RouteRead::kBadWord) return rejectPresetWord(editor);
  if (editor.words.size() < kTwoFixRows) return;

  startNewPlan(plan);
  plan.automaticRouting = true;
  takeWords(plan, editor);
  AutomaticPlan routed;
  try {
    {
      KeySetScope keys(KeySet::kProcessing);
      if (readAndResolve(plan) != RouteOutcome::kComputed) return;
    }
    routed = maxWaypoints == kMaxWaypointsRnav ? routeRnav(plan) : routeAutomatically(plan);
  } catch (const PlanAbandoned&) {
    return;
  }
  processRoutedPlan(plan, routed);
}
}  // namespace

RouteOutcome processTypedRoute(Plan& plan) {
  KeySetScope keys(KeySet::kProcessing);
  RouteOutcome outcome = readAndResolve(plan);
  if (outcome != RouteOutcome::kComputed) return outcome;
  planLegs(plan, g_run.routeMode, kSegmentLimit);
  // The fix list makes the courses magnetic itself when the plan asks for it.
  writeNavigationLog(plan, buildFixList(plan));
  return RouteOutcome::kComputed;
}

void editTypedRoute(Plan& plan, std::vector<std::string> rows, bool recalled) {
  RouteEditor editor;
  editor.interactive = interactiveMode();
  setFlipLabel(flipLabel(editor));
  auto flip = [&editor] {
    flipRoute(editor);
    setFlipLabel(flipLabel(editor));
  };
  for (;;) {
    useKeySet(KeySet::kTypedRoute, flip);
    drawTypedRouteScreen(rows);
    if (recalled) {
      color(7, 0);
      printAt(5, 7, "MAKE CHANGES AS DESIRED");
      printAt(6, 7, cp437("Press► [End] = PROCESS"));
      recalled = false;
    }
    RouteRead read = readRoute(editor, kMaxRouteWords);
    if (read == RouteRead::kEscape) return;
    if (read == RouteRead::kBadWord) return rejectPresetWord(editor);
    rows = editor.raw;
    saveImage(rows);

    startNewPlan(plan);
    takeWords(plan, editor);
    RouteOutcome outcome;
    try {
      outcome = processTypedRoute(plan);
    } catch (const PlanAbandoned& abandoned) {
      if (abandoned.toForm && editor.interactive) continue;
      return;
    }
    if (outcome == RouteOutcome::kComputed) keepInPool(editor);
    if (outcome == RouteOutcome::kRejected || !editor.interactive) return;
    // The pilot sees the plan before the route comes back for changes.
    if (outcome == RouteOutcome::kComputed) listPlan();
  }
}

void typedRouteMenu(Plan& plan) {
  std::vector<std::string> rows(kMaxRouteWords, emptyRouteWord());
  // A request from the command line names only the two ends of its route.
  if (!interactiveMode()) {
    rows[0] = routeWordWithText(g_run.departureText);
    rows[1] = routeWordWithText(g_run.destinationText);
  }
  editTypedRoute(plan, rows, false);
}

void automaticRoutingMenu(Plan& plan) { routingMenu(plan, kMaxWaypoints); }

void pureRnavMenu(Plan& plan) { routingMenu(plan, kMaxWaypointsRnav); }

void repeatRoutingMenu(Plan& plan) { routeFromEarlierRouting(plan, repeatAutomaticRoute); }

void alternateRoutesMenu(Plan& plan) { routeFromEarlierRouting(plan, alternateRoute); }

void resetRouteEntry() {
  g_twoFixRows.clear();
  forgetRunNavaidList();
  forgetAirwayKeyList();
}

}  // namespace wd
