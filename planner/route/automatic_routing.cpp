/*
 * Drives the automatic router from two ends to the words of a plan. directCourse measures the
 * great circle between the ends, buildCandidates lists the VORs for it, and autoRoute fills a
 * RoutingRun and returns a key that finish turns into airway words, RNAV waypoints or a return to
 * the menu. A repeated run skips the first two steps, because its course and candidates come from
 * the influence file.
 */
#include "planner/route/automatic_routing.h"

#include "common/console.h"
#include "common/cp437.h"
#include "common/keys.h"
#include "common/numbers.h"
#include "navdb/sphere.h"
#include "planner/messages.h"
#include "planner/route/airway_paths.h"
#include "planner/route/autoroute.h"
#include "planner/route/find_xsctn.h"
#include "planner/route/influence_file.h"
#include "planner/route/rnav.h"
#include "planner/route/route_list_words.h"
#include "navdb/run_navaid_list.h"

namespace wd {
namespace {

constexpr float kShortestRoute = 111120;  // 60 nm

// The identifier the route list names a resolved end by.
std::string endIdent(const Plan& plan, int n, bool& navaid) {
  // A leading '$' marks an entry resolved to a navaid, with the identifier in the next three
  // characters; for other entries the typed text serves as the name.
  const std::string& e = plan.entry[static_cast<size_t>(n)];
  navaid = !e.empty() && e[0] == '$';
  return navaid ? trimRight(trimLeft(e.substr(1, 3))) : trimRight(trimLeft(plan.typedLine[static_cast<size_t>(n)]));
}

constexpr const char* kRnavRemark = "MAG CRSE EST FM OFF-CRSE MAG VAR CHK!";
constexpr int kRnavExtraPoints = 8;

// A DME text as the route line takes it: digits, no blanks.
std::string dmeWord(std::string text) {
  for (size_t i = 0; i < 6; ++i)
    if (text[i] == ' ') text[i] = '0';
  return text;
}

AutomaticPlan rnavPlan(const DirectCourse& d, const CandidateList& candidates, int limit,
                       const std::vector<std::string>& direct) {
  // Two failures are kept apart: with picked false the plan still goes ahead on the two direct
  // words, while a course that was picked but has no waypoint texts abandons it.
  bool picked = false;
  std::vector<std::string> texts = rnavCourse(runNavaidList(), d, candidates, limit, picked);
  if (!picked) {
    setStatusMessage("NOT ENUF FEASIBLE VOR'S");
    return {true, direct, {}, {}};
  }
  if (texts.empty()) abandonPlan("NOT ENUF FEASIBLE VOR'S");
  AutomaticPlan out{true, {direct.front()}, kRnavRemark, {}};
  for (const std::string& t : texts) out.words.push_back(dmeWord(t));
  out.words.push_back(direct.back());
  return out;
}

AutomaticPlan finish(RoutingRun& run, char key, const std::vector<std::string>& direct) {
  // Esc gives an empty plan, whose process flag is false; D covers both the menu's direct choice
  // and a search that found no entry or exit VOR.
  if (key == kEsc) return {};
  if (key == 'D') return rnavPlan(run.course, run.candidates, kRnavWaypointsAutomatic, direct);
  RouteListWords w = routeListWords(run.route);
  if (w.tooMany) abandonPlan("Too many Airways ");
  if (w.navsRemoved) {
    setStatusMessage("Navs removed...may cause `No Link', `Too Long' or LooP-BacK!");
    showMessageLine("Navs removed...may cause `No Link', `Too Long' or LooP-BacK!");
    strikeAnyKey();
  }
  AutomaticPlan out{true, w.words, {}, {}};
  // autoRoute names the gap's ends when no airway path could close it. The plan is still
  // processed, with the direct leg reported in fault.
  if (!run.gapFrom.empty()) {
    out.fault = "DIRECT " + std::to_string(navaidDistanceNm(run.gapFrom, run.gapTo)) +
                " nm: no airway between " + run.gapFrom + " and " + run.gapTo;
    showMessageAndWait(out.fault);
  }
  return out;
}

struct Ends {
  int last = 0;
  std::vector<std::string> direct;
  DirectCourse course;
};

Ends directCourse(const Plan& plan) {
  Ends e;
  // Entries count from 1, so the entry count is also the index of the last end.
  e.last = plan.entryCount;
  if (plan.entry[1].rfind("<-way-", 0) == 0) abandonPlan("Illegal Start");
  if (plan.entry[static_cast<size_t>(e.last)].rfind("<-way-", 0) == 0) abandonPlan("Illegal End");
  e.direct = {trimRight(trimLeft(plan.typedLine[1])), trimRight(trimLeft(plan.typedLine[static_cast<size_t>(e.last)]))};
  DirectCourse& d = e.course;
  d.lat1 = plan.latitude[1];
  d.lon1 = plan.longitude[1];
  d.lat2 = plan.latitude[static_cast<size_t>(e.last)];
  d.lon2 = plan.longitude[static_cast<size_t>(e.last)];
  Leg leg = greatCircleLeg(d.lat1, d.lon1, d.lat2, d.lon2);
  d.course = leg.course;
  d.distance = leg.distance;
  return e;
}

}  // namespace

AutomaticPlan routeAutomatically(Plan& plan) {
  color(7, 0);
  printAt(5, 9, cp437("De►~◄St ≈ alt path"));
  Ends e = directCourse(plan);
  // Distances are in metres, 60 * 1852 = 111120, and a course of exactly 60 nm still counts as
  // short.
  if (e.course.distance <= kShortestRoute) {
    setStatusMessage("Distance<60nm");
    return {true, e.direct, {}, {}};
  }
  RoutingRun run;
  run.course = e.course;
  run.candidates = buildCandidates(runNavaidList(), e.course);
  run.departure = endIdent(plan, 1, run.departureNavaid);
  run.destination = endIdent(plan, e.last, run.destinationNavaid);
  char key = autoRoute(run);
  return finish(run, key, e.direct);
}

AutomaticPlan routeRnav(Plan& plan) {
  Ends e = directCourse(plan);
  if (e.course.distance <= kShortestRoute) {
    setStatusMessage("Distance<60nm");
    return {true, e.direct, {}, {}};
  }
  CandidateList candidates = buildCandidates(runNavaidList(), e.course);
  // With just the two ends entered, the limit is 2 + 8 = 10.
  return rnavPlan(e.course, candidates, e.last + kRnavExtraPoints, e.direct);
}

AutomaticPlan repeatAutomaticRoute() {
  Influence f = readInfluence();
  RoutingRun run;
  run.repeat = true;
  run.departure = f.entryVor;
  run.destination = f.exitVor;
  // Both names are VORs chosen by an earlier run, so autoRoute may take them as entry and exit
  // directly when they have a column in the matrix.
  run.departureNavaid = run.destinationNavaid = true;
  run.course = f.course;
  run.candidates = f.candidates;
  color(7, 0);
  printAt(5, 9, cp437("De►~◄St ≈ alt path"));
  char key = autoRoute(run);
  return finish(run, key, {run.departure, run.destination});
}

}  // namespace wd
