/*
 * Replaces each RNAV word on the route lines with waypoints for the leg between its neighbours.
 * expandRnav gathers the words, legWaypoints resolves the two ends and calls rnavCourse, and the
 * results are spliced in where the word stood. The typed lines are rewritten only after every leg
 * has succeeded, so an abandoned plan keeps them as they were.
 */
#include "planner/route/rnav_legs.h"

#include <string>
#include <vector>

#include "navdb/sphere.h"
#include "planner/route/find_xsctn.h"
#include "planner/route/rnav.h"
#include "planner/route/route_entry.h"
#include "planner/route/route_word.h"
#include "navdb/run_navaid_list.h"

namespace wd {
namespace {

constexpr float kShortestRnavLeg = 111120;  // 60 nm
constexpr const char* kRnavRemark = "MAG CRSE EST FM OFF-CRSE MAG VAR CHK!";

// Matches on the prefix, so a longer word that begins with RNAV counts too.
bool isRnav(const std::string& w) { return w.rfind("RNAV", 0) == 0; }

// A DME entry typed without its leading zeros.
std::string fixWord(const std::string& w) {
  // For example, "25270ORD" has 8 characters and becomes "025270ORD".
  return w.size() == 7 || w.size() == 8 ? std::string(9 - w.size(), '0') + w : w;
}

// Only the six digit places are filled, " 25 70ORD" becoming "025070ORD"; a blank in the VOR name
// stays. The text must have at least six characters.
std::string dmeWord(std::string text) {
  for (size_t i = 0; i < 6; ++i)
    if (text[i] == ' ') text[i] = '0';
  return text;
}

// The DME words of the leg from `from` to `to`.
std::vector<std::string> legWaypoints(const Plan& plan, const std::string& from, const std::string& to, int limit) {
  // A scratch plan holds just the two ends, so resolving them leaves the caller's entries alone.
  Plan ends;
  ends.automaticRouting = plan.automaticRouting;
  ends.typedLine[1] = from;
  ends.typedLine[2] = to;
  LinesRead read = readTypedLines(ends);
  if (read.rejected || ends.entryCount != 2) abandonPlan("RNAV ERROR");
  resolveEntries(ends);
  // A longitude of 0 is taken as an end that was not resolved.
  if (ends.longitude[1] == 0 || ends.longitude[2] == 0 || !ends.fixKind[1].empty() || !ends.fixKind[2].empty())
    abandonPlan("RNAV ERROR");
  DirectCourse d{ends.latitude[1], ends.longitude[1], ends.latitude[2], ends.longitude[2], 0, 0};
  Leg leg = greatCircleLeg(d.lat1, d.lon1, d.lat2, d.lon2);
  d.course = leg.course;
  d.distance = leg.distance;
  if (d.distance < kShortestRnavLeg) abandonPlan("Delete RNAV " + from + "-" + to);
  bool picked = false;
  std::vector<std::string> texts = rnavCourse(runNavaidList(), d, buildCandidates(runNavaidList(), d), limit, picked);
  // Covers both causes, no VOR picked and all picks out of range, so picked is not consulted.
  if (texts.empty()) abandonPlan("NOT ENUF FEASIBLE VOR'S");
  std::vector<std::string> out;
  for (const std::string& t : texts) out.push_back(dmeWord(t));
  return out;
}

}  // namespace

bool expandRnav(Plan& plan) {
  std::vector<std::string> w;
  for (int j = 1; j <= kMaxRouteWords && !plan.typedLine[static_cast<size_t>(j)].empty(); ++j) {
    const std::string& word = plan.typedLine[static_cast<size_t>(j)];
    // Gap marks go first, so that the neighbours of RNAV are real words.
    if (word[0] != '?') w.push_back(word);
  }
  bool any = false;
  for (size_t j = 0; j < w.size(); ++j) {
    if (!isRnav(w[j])) continue;
    if (j == 0 || j + 1 >= w.size() || isRnav(w[j + 1])) abandonPlan("RNAV ERROR");
    any = true;
    plan.remark = kRnavRemark;
    w[j - 1] = fixWord(w[j - 1]);
    w[j + 1] = fixWord(w[j + 1]);
    // The RNAV word frees its own line: 3 words leave 16 - 3 + 1 = 14 places, which the typed
    // limit cuts to 9.
    int room = kMaxRouteWords - static_cast<int>(w.size()) + 1;
    std::vector<std::string> ways = legWaypoints(plan, w[j - 1], w[j + 1], std::min(room, kRnavWaypointsTyped));
    w.erase(w.begin() + static_cast<long>(j));
    w.insert(w.begin() + static_cast<long>(j), ways.begin(), ways.end());
    // Moves to the last inserted waypoint, so the loop goes on with the fix after it. legWaypoints
    // never returns an empty list, so the subtraction cannot wrap.
    j += ways.size() - 1;
  }
  // Writes all 16 lines, blanking those past the last word, even when no RNAV was found.
  for (int j = 1; j <= kMaxRouteWords; ++j)
    plan.typedLine[static_cast<size_t>(j)] = static_cast<size_t>(j) <= w.size() ? w[static_cast<size_t>(j - 1)] : "";
  return any;
}

}  // namespace wd
