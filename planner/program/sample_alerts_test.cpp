// Alerts on the sample station: the airspace grid compiled from the shipped
// Class B list, a terrain grid converted from synthetic SRTM tiles of the
// Front Range, and typed plans through both.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/console_harness.h"
#include "common/cp437.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "planner/log/log_test_fixture.h"
#include "planner/plan.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"
#include "tools/navimport/airspace_grid.h"
#include "tools/navimport/alert_grids.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"
#include "tools/navimport/terrain_grid.h"

namespace wd {
namespace {

#if defined(WINGDESK_SAMPLE_DIR) && defined(WINGDESK_CLASS_B_FACTS)

// An SRTM tile whose columns west of `mountainWest` (arc-seconds, west
// positive, included) are `high` metres and the rest `low`.
navimport::ElevationRaster tile(const std::string& name, long mountainWest, int16_t high, int16_t low) {
  std::string bytes;
  bytes.reserve(1201 * 1201 * 2);
  int west = std::stoi(name.substr(4, 3));
  for (long row = 0; row < 1201; ++row) {
    for (long col = 0; col < 1201; ++col) {
      int16_t m = west * 3600L - col * 3 >= mountainWest ? high : low;
      bytes += static_cast<char>(static_cast<uint16_t>(m) >> 8);
      bytes += static_cast<char>(m & 0xff);
    }
  }
  return navimport::hgtTile(name, bytes);
}

class SampleAlertsTest : public ::testing::Test {
 protected:
  SampleAlertsTest() {
    testing::makeSampleStation(st, WINGDESK_SAMPLE_DIR);
  }
  ~SampleAlertsTest() override { g_plan = Plan{}; }

  // The sample's rectangle, 31-42 N and 86-105 W.
  GridHeader grid() const { return navimport::gridOfRegion(navimport::Region{31, 43, 86, 106}); }

  void compileAirspace() {
    std::ifstream in(WINGDESK_CLASS_B_FACTS, std::ios::binary);
    std::ostringstream facts;
    facts << in.rdbuf();
    navimport::writeGridFile(kAirspaceGrid,
                             navimport::compileAirspaceGrid(navimport::parseClassBFacts(facts.str()), grid()));
  }

  // 39-40 N: 4300 m (14108 ft) from 105 20 W westward, 2700 m (8858 ft) up
  // to 105 00 W, 1700 m (5578 ft) east of it.
  void convertTerrain() {
    navimport::TerrainCells cells = navimport::emptyTerrain(grid());
    navimport::addRaster(cells, tile("N39W106.hgt", 105 * 3600 + 20 * 60, 4300, 2700));
    navimport::addRaster(cells, tile("N39W105.hgt", 999 * 3600, 0, 1700));
    navimport::writeGridFile(kTerrainGrid, navimport::terrainGridFile(cells));
  }

  // The lines after "PLAN:" and the column header, up to the blank line.
  std::vector<std::string> planBody(const std::string& keys, const std::string& atMenu = {}) {
    ConsoleRun run;
    run.keys = keys + "{End}{wait 1} {wait 1}{Esc}{wait 1}" + atMenu + "{Esc}";
    run.timeLimit = 300;
    last = runConsole(vivavevoMain, st, run);
    EXPECT_EQ(last.end, RunEnd::kReplaced) << last.error << last.dump();
    std::vector<std::string> log = testing::fileLines(st.read("PLAN"));
    auto at = std::find(log.begin(), log.end(), "PLAN:");
    if (log.end() - at < 2) return {};
    auto end = std::find(at, log.end(), "");
    return std::vector<std::string>(at + 2, end);
  }
  static bool has(const std::string& file, const std::string& line) { return file.find(line + "\r\n") != std::string::npos; }

  TestStation st;
  RunResult last;
};

TEST_F(SampleAlertsTest, DenverWestOverTheMountains) {
  compileAirspace();
  convertTerrain();
  // %KDEN to Jeffco (105 08 W, inside the Denver veil), then to 39 45 N
  // 105 55 W in the high terrain, 58 nm from Denver.
  std::vector<std::string> body = planBody("K{wait 1}%KDEN{Enter}BJC{Enter}{Tab}3945001055500", "D{wait 1}");
  ASSERT_EQ(body.size(), 5u) << last.dump();
  EXPECT_EQ(body[0].substr(0, 1), "\x0f");
  EXPECT_EQ(body[1].substr(11, 3), "BJC");
  EXPECT_EQ(body[2], "\x7f 89{B");
  EXPECT_EQ(body[4], "\x7f" "142{B");
  std::string plan = st.read("PLAN");
  EXPECT_FALSE(has(plan, "-Topographical Alert = Off."));
  EXPECT_FALSE(has(plan, "-TCA-MOA-RESTRICTED AIRSPACE Alert = Off."));
  // Menu D prints them as they stand.
  std::string printed = st.read("PRINTER.OUT");
  EXPECT_TRUE(has(printed, "\x7f 89{B"));
  EXPECT_TRUE(has(printed, "\x7f" "142{B"));
}

TEST_F(SampleAlertsTest, ThroughTheChicagoVeilAndBesideIt) {
  compileAirspace();
  // Kirksville to Bradford lies far from every veil; Joliet to Gipper
  // passes 20 nm south of O'Hare.
  std::vector<std::string> body = planBody("K{wait 1}IRK{Enter}BDF{Enter}JOT{Enter}GIJ");
  ASSERT_EQ(body.size(), 7u) << last.dump();
  EXPECT_EQ(body[2], "\x7f---");
  EXPECT_EQ(body[6], "\x7f---{B");
  std::string plan = st.read("PLAN");
  EXPECT_TRUE(has(plan, "-Topographical Alert = Off."));
  EXPECT_FALSE(has(plan, "-TCA-MOA-RESTRICTED AIRSPACE Alert = Off."));
}

TEST_F(SampleAlertsTest, WithoutGridsF8SaysNotAvailableAndTheLogSaysOff) {
  std::vector<std::string> body = planBody("K{wait 1}IRK{Enter}BDF{Enter}JOT{Enter}GIJ");
  ASSERT_EQ(body.size(), 4u) << last.dump();
  std::string plan = st.read("PLAN");
  EXPECT_TRUE(has(plan, "-Topographical Alert = Off."));
  EXPECT_TRUE(has(plan, "-TCA-MOA-RESTRICTED AIRSPACE Alert = Off."));

  ConsoleRun run;
  run.keys = "K{wait 1}";
  run.timeLimit = 300;
  RunResult form = runConsole(vivavevoMain, st, run);
  EXPECT_NE(form.row(25).find("F8♣ N/A "), std::string::npos) << form.row(25);
  compileAirspace();
  form = runConsole(vivavevoMain, st, run);
  EXPECT_NE(form.row(25).find("F8«ALERT"), std::string::npos) << form.row(25);
}

#endif

}  // namespace
}  // namespace wd
