// RNAV waypoints: the spacing rule, the choice of reference VOR, the DME
// texts, and the waypoints of a plan on the sample station.
#include "planner/route/rnav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/sphere.h"
#include "planner/plan.h"
#include "planner/program/vivavevo.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"

namespace wd {
namespace {

CandidateList candidates(const std::vector<std::pair<std::string, std::string>>& entries) {
  CandidateList c;
  c.count = static_cast<int>(entries.size());
  c.entry.push_back({});
  c.ident.push_back({});
  for (const auto& [e, id] : entries) c.entry.push_back(e), c.ident.push_back(id);
  c.entry.push_back(kCandidateEnd);
  c.ident.push_back({});
  return c;
}

// PICKRNAV chirps, so it runs on the test console.
CandidateList g_candidates;
float g_distance = 0;
std::vector<RnavWaypoint> g_picked;

std::vector<RnavWaypoint> pick(const CandidateList& c, float distance) {
  g_candidates = c;
  g_distance = distance;
  TestStation st;
  runConsole([](const std::string&) {
    g_picked = pickRnav(g_candidates, g_distance, kRnavWaypointsAutomatic);
    return 0;
  }, st, {});
  return g_picked;
}

TEST(Pickrnav, SpacingAndReferenceChoice) {
  // 95 nm, 14 at most: 3 legs of 31.7 nm, ideal positions 31.7 and 63.3.
  CandidateList c = candidates({{"  32  5  101", "AAA"}, {"  64  5  102", "BBB"}});
  std::vector<RnavWaypoint> w = pick(c, 95 * 1852);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_NEAR(w[0].along / 1852, 95.0 / 3, 0.01);
  EXPECT_NEAR(w[1].along / 1852, 2 * 95.0 / 3, 0.01);
  EXPECT_EQ(w[0].vor, "AAA");
  EXPECT_EQ(w[0].record, 101);

  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> entries;
    const char* first;
  } cases[] = {
      // 90 nm: legs of 30, first ideal position 30.
      {"exactly at the ideal position beats beyond", {{"  30  5  101", "AAA"}, {"  31  1  102", "BBB"}}, "AAA"},
      {"equal along-track: the larger cross-track", {{"  31  3  101", "AAA"}, {"  31  9  102", "BBB"}}, "BBB"},
      {"before the window is never taken", {{"  29  1  101", "AAA"}, {"  40  1  102", "BBB"}}, "BBB"},
  };
  for (const Case& k : cases) {
    std::vector<RnavWaypoint> got = pick(candidates(k.entries), 90 * 1852);
    ASSERT_FALSE(got.empty()) << k.name;
    EXPECT_EQ(got[0].vor, k.first) << k.name;
  }
  EXPECT_TRUE(pick(candidates({}), 90 * 1852).empty());
}

TEST(Pickrnav, DmeText) {
  EXPECT_EQ(rnavDmeText(25, 90, "ORD"), " 25 90ORD");
  EXPECT_EQ(rnavDmeText(7, 5, "ORD"), "  7  5ORD");
  EXPECT_EQ(rnavDmeText(150, 360, "IRK"), "150360IRK");
}

#ifdef WINGDESK_SAMPLE_DIR

void sampleStation(const TestStation& st) {
  setStationDir(st.dir());
  navimport::importNavData(navimport::readNavData(WINGDESK_SAMPLE_DIR), navimport::Region{0, 90, 0, 180});
  st.write("VARIABLE.ING", "5,0,12\r\n12-19-2026,06-30-2026,08:00:00,x,SAMPLE FBO,K1,note7\r\n");
  st.write("ID.ING", "Ann Lee,CFI123,N123AB\r\n");
  st.write("FAAFORM", "ORD-MDW,Ann Lee,CFI123,N123AB,ORD,MDW,,, 8000 ,1.5,120,,5000,f14,12000,\x9f\r\n");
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
  std::ifstream nav(std::string(WINGDESK_SAMPLE_DIR) + "/nav.dat");
  std::string line;
  while (std::getline(nav, line)) {
    std::istringstream f(line);
    int code;
    double lat, lon, elev, freq, range, var;
    std::string id;
    if ((f >> code >> lat >> lon >> elev >> freq >> range >> var >> id) && code == 3) vors[id] = {lat, lon, var};
  }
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
