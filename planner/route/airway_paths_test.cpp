// Shortest airway paths on a small airway database: the shorter of two
// airways, a change of airway only where the route can name the fix, the
// pilot's avoided airway and VOR, and no path at all.
#include "planner/route/airway_paths.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/airway_stream.h"
#include "navdb/airway_writer.h"
#include "navdb/navdb_test_fixture.h"
#include "navdb/xsctn_writer.h"
#include "navdb/sphere.h"
#include "navdb/run_airway_files.h"
#include "navdb/run_navaid_list.h"

namespace wd {
namespace {

// On 41 N a degree of longitude apart: AAA, BBB, CCC; DDD north of CCC.
// EEE lies far south, so the EEE of V4 (30 nm from AAA) is another navaid
// of the same identifier. FFF is on no airway.
void writeStation() {
  NavaidDatabase db;
  db.navaids = {navaid("AAA", 41, 0, 0, 90, 0, 0), navaid("BBB", 41, 0, 0, 89, 0, 0),
                navaid("CCC", 41, 0, 0, 88, 0, 0), navaid("DDD", 42, 0, 0, 88, 0, 0),
                navaid("EEE", 30, 0, 0, 90, 0, 0), navaid("FFF", 40, 0, 0, 80, 0, 0)};
  writeNavaidDatabase(db);
  writeXsctnFiles(layoutXsctn({{"PLANO", "433000 880000   "}}), "XSCTN");
  auto leg = [](int nm) { return legItem(nm, 90, "---") + segmentItem(30); };
  std::string end(1, kStreamEnd);
  AirwayDatabase a;
  a.keys.victor = {{"V1", false}, {"V2", false}, {"V3", false}, {"V4", false}, {"V5", false}};
  a.keys.jet = {{"J1", false}};
  a.entries = {
      navaidItem("AAA") + leg(45) + navaidItem("BBB") + leg(45) + navaidItem("CCC") + end,  // V1: 90 nm
      navaidItem("AAA") + leg(150) + navaidItem("CCC") + end,                               // V2: 150 nm
      navaidItem("CCC") + leg(60) + navaidItem("DDD") + end,                                // V3
      navaidItem("AAA") + leg(30) + navaidItem("EEE") + end,                                // V4
      navaidItem("EEE") + leg(30) + navaidItem("DDD") + end,                                // V5
      navaidItem("AAA") + leg(200) + navaidItem("DDD") + end,                               // J1
  };
  writeAirwayDatabase(a);
}

struct Found {
  bool path = false;
  std::string hops;  // "1:BBB 1:CCC"
  double nm = 0;
};

Found g_found;
std::string g_from, g_to;
RouteChoices g_choices;

int search(const std::string&) {
  forgetRunNavaidList();
  forgetRunAirwayFiles();
  RouterNet net;
  net.type = 'V';
  net.columns = {{"", "BBB", "EEE", ""}, 2};  // AVOID VOR answers are column positions: BBB is 2
  std::optional<AirwayPath> p = shortestAirwayPath(readAirwayGraph('V'), net, g_from, g_to, g_choices);
  g_found = {};
  if (!p) return 0;
  g_found.path = true;
  for (const AirwayHop& h : p->hops) g_found.hops += (g_found.hops.empty() ? "" : " ") + h.airway + ":" + h.fix;
  g_found.nm = p->metres / kMetresPerNm;
  return 0;
}

TEST(AirwayPaths, ShortestOverTheAirwaysTheRouteCanName) {
  TestStation st;
  setStationDir(st.dir());
  writeStation();
  struct Case {
    const char *from, *to, *avoid;
    int avoidVor;      // column position, 0: none
    const char* hops;  // nullptr: no path
    double nm;
  } cases[] = {
      {"AAA", "CCC", "", 0, "1:BBB 1:CCC", 90},
      {"AAA", "CCC", "", 2, "2:CCC", 150},
      // 60 nm over EEE, but not the station's EEE: no change of airway there.
      {"AAA", "DDD", "", 0, "1:BBB 1:CCC 3:DDD", 150},
      {"AAA", "DDD", "1", 0, "2:CCC 3:DDD", 210},
      {"AAA", "DDD", "", 2, "2:CCC 3:DDD", 210},
      {"DDD", "AAA", "", 0, "3:CCC 1:BBB 1:AAA", 150},
      {"DDD", "AAA", "2", 2, nullptr, 0},
      {"AAA", "FFF", "", 0, nullptr, 0},
      {"AAA", "AAA", "", 0, "", 0},
  };
  for (const Case& c : cases) {
    g_from = c.from, g_to = c.to;
    g_choices = {};
    g_choices.avoidAirway[0] = c.avoid;
    g_choices.avoidVor[0] = c.avoidVor;
    RunResult r = runConsole(search, st, {});
    ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
    EXPECT_EQ(g_found.path, c.hops != nullptr) << c.from << "-" << c.to << " avoiding " << c.avoid << " " << c.avoidVor;
    if (!c.hops) continue;
    EXPECT_EQ(g_found.hops, c.hops) << c.from << "-" << c.to << " avoiding " << c.avoid;
    EXPECT_NEAR(g_found.nm, c.nm, 0.01) << c.from << "-" << c.to;
  }
}

}  // namespace
}  // namespace wd
