// RNAV waypoints of plans on the sample station: typed RNAV legs and the
// waypoints of menu M, checked against nav.dat.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/sphere.h"
#include "planner/planner_testing.h"
#include "planner/program/airway_reference_testing.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"

namespace wd {
namespace {

#ifdef WINGDESK_SAMPLE_DIR

void sampleStation(const TestStation& st) {
  testing::makeSampleStation(st, WINGDESK_SAMPLE_DIR);
  testing::writePlannerSettings(st, {.station = "SAMPLE FBO"});
}

TEST(RnavSample, TypedRnavLegs) {
  TestStation st;
  sampleStation(st);
  struct Case {
    const char* keys;
    const char* message;  // on row 1 at the menu; empty: the plan is made
  } cases[] = {
      {"ORD{Enter}RNAV{Enter}IRK{Enter}V10{Enter}BDF", ""},
      {"ORD{Enter}RNAV", "RNAV ERROR"},
      {"RNAV{Enter}ORD", "RNAV ERROR"},
      {"ORD{Enter}RNAV{Enter}RNAV{Enter}DEN", "RNAV ERROR"},
      {"ORD{Enter}RNAV{Enter}JOT", "Delete RNAV ORD-JOT"},
  };
  for (const Case& c : cases) {
    std::string before = st.read("PLAN");
    ConsoleRun run;
    run.keys = std::string("K{wait 1}") + c.keys + "{End}{wait 1} {wait 1}";
    run.timeLimit = 30;  // the menu still showing its message
    RunResult r = runConsole(vivavevoMain, st, run);
    std::string plan = st.read("PLAN");
    std::smatch m;
    if (std::string(c.message).empty()) {
      ASSERT_TRUE(std::regex_search(plan, m, std::regex("ORD-([0-9]{6}[A-Z]{3}-)+IRK-V10-BDF"))) << r.dump();
    } else {
      EXPECT_EQ(plan, before) << c.keys;
      EXPECT_NE(r.dump().find(c.message), std::string::npos) << c.keys << r.dump();
    }
  }
}

TEST(RnavSample, WaypointsServedByTheirVorsAndSpacedApart) {
  TestStation st;
  sampleStation(st);
  ConsoleRun run;
  run.keys = "M{wait 1}ORD{Enter}DEN{End}{wait 1} {wait 1}";
  RunResult r = runConsole(vivavevoMain, st, run);

  // VOR positions and variations (east positive) of nav.dat.
  std::map<std::string, std::array<double, 3>> vors;
  for (const auto& [id, lines] : testing::AirwayReference::readVors(WINGDESK_SAMPLE_DIR)) vors[id] = lines.back();
  std::smatch m;
  std::string plan = st.read("PLAN");
  ASSERT_TRUE(std::regex_search(plan, m, std::regex("ORD-([0-9A-Z-]*)-DEN"))) << r.dump();
  std::vector<std::string> dme;
  std::istringstream words(m[1].str());
  for (std::string w; std::getline(words, w, '-');) dme.push_back(w);
  ASSERT_GE(dme.size(), 2u) << m.str();

  float lat = static_cast<float>(vors.at("ORD")[0] * 3600), lon = static_cast<float>(-vors.at("ORD")[1] * 3600);
  for (const std::string& w : dme) {
    ASSERT_EQ(w.size(), 9u) << w;
    int nm = std::stoi(w.substr(0, 3)), radial = std::stoi(w.substr(3, 3));
    EXPECT_LE(nm, 199) << w;
    const auto& v = vors.at(w.substr(6, 3));
    // Back from the DME fix to the waypoint: the radial is magnetic.
    float wlat = static_cast<float>(v[0] * 3600), wlon = static_cast<float>(-v[1] * 3600);
    destPoint(wlon, wlat, static_cast<float>(nm * 1852), static_cast<float>(radial + v[2]));
    // Rounding to whole miles and degrees: within 3 nm of 30.
    EXPECT_GE(greatCircleLeg(lat, lon, wlat, wlon).distance / 1852, 27) << w;
    lat = wlat, lon = wlon;
  }
  EXPECT_NE(plan.find("MAG CRSE EST FM OFF-CRSE MAG VAR CHK!"), std::string::npos);
}

#endif

}  // namespace
}  // namespace wd
