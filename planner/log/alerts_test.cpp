// Terrain and airspace alerts on synthetic grids: the legs of a list, and
// the log's alert lines and comments.
#include "planner/log/alerts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_path.h"
#include "planner/log/fix_list.h"
#include "planner/log/log_state.h"
#include "planner/log/log_test_fixture.h"
#include "navdb/xsctn_writer.h"

namespace wd {
namespace {

using testing::arcsec;
using testing::fileLines;

// A grid over 39-41 N, 89-90 W in 10-minute cells, every cell `fill`; the
// record of a cell is worked out here from the layout: degree square block
// = 2 x (lat - 39) + (lon - 89 + 1), row and column counted from its north
// and west edges, record = 100 + 36 x block + 6 x row + column.
struct TestGrid {
  std::string bytes;
  explicit TestGrid(char fill) {
    bytes = std::string(100, '\0') + std::string(36 * 7 - 1, fill);
    bytes[0] = 36;
    bytes[1] = 39;
    bytes[2] = 41;
    bytes[3] = 89;
    bytes[4] = 90;
  }
  // The cell whose south-east corner is latDeg latTens0' N, lonDeg lonTens0' W.
  void set(int latDeg, int latTens, int lonDeg, int lonTens, char value) {
    int block = 2 * (latDeg - 39) + (lonDeg - 89 + 1);
    bytes[static_cast<size_t>(100 + 36 * block + 6 * (5 - latTens) + (5 - lonTens) - 1)] = value;
  }
};

// Terrain 2000 ft everywhere (byte 40), 9500 ft (byte 115) in the cell
// 40 40-40 50 N, 90 00-90 10 W; Class B in 41 20-41 30 N, 90 00-90 10 W.
TestGrid terrain() {
  TestGrid g('\x28');
  g.set(40, 4, 90, 0, '\x73');
  return g;
}
TestGrid airspace() {
  TestGrid g('\x01');
  g.set(41, 2, 90, 0, 'B');
  return g;
}

std::string way(int fix, const std::string& position13) { return testing::waypointEntry(fix, position13); }

class AlertsTest : public ::testing::Test {
 protected:
  AlertsTest() { setStationDir(st.dir()); }
  void writeGrids(bool withTerrain, bool withAirspace) {
    if (withTerrain) st.write("ALERT/TOPO.DB", terrain().bytes);
    if (withAirspace) st.write("ALERT/TCA.DB", airspace().bytes);
  }
  std::vector<std::string> check(const std::vector<std::string>& entries) {
    FixList list;
    list.entries = entries;
    list.entries.push_back(kFixListEnd);
    checked = checkLegAlerts(list, kGreatCircle);
    return checked.lines;
  }
  TestStation st;
  LegAlerts checked;
};

// Legs north along 90 W: 39 30 to 40 00 (30 nm), 40 00 to 41 00 (60 nm),
// 41 00 to 41 30 (30 nm). Samples lie every 7.66 nm back from a leg's end:
// the second leg has one at 40 44.7 (the mountain), the third one at
// 41 22.3 (the Class B cell).
const std::vector<std::string> kMeridian = {
    testing::airportEntry("%KAAA", 1, "393000", " 900000", 1, 600), ">  0  0---",  // departure airport
    way(2, "400000 900000"), "> 60360---", way(3, "410000 900000"), "> 30360---", way(4, "413000 900000"),
};

TEST_F(AlertsTest, LegsAcrossTheMountainAndTheClassBAreaGetTheirLines) {
  writeGrids(true, true);
  std::vector<std::string> list = kMeridian;
  list[1] = "> 30360---";
  EXPECT_EQ(check(list), (std::vector<std::string>{"", "\x7f 20", "\x7f 95", "\x7f 20{B"}));
  EXPECT_TRUE(checked.terrainChecked);
  EXPECT_TRUE(checked.airspaceChecked);
}

TEST_F(AlertsTest, LegsBesideThemGetPlainLines) {
  writeGrids(true, true);
  // Along 89 50 W, one column east of both: 2000 ft, no airspace.
  EXPECT_EQ(check({way(1, "400000 895000"), "> 60360---", way(2, "410000 895000"), "> 30360---",
                   way(3, "413000 895000")}),
            (std::vector<std::string>{"", "\x7f 20", "\x7f 20"}));
}

TEST_F(AlertsTest, SamplesRunBackFromTheLegsEnd) {
  writeGrids(true, false);
  // 40 40 to 40 35: 5 nm, one sample, at the end (below the mountain's cell).
  // The other way the end lies in it.
  EXPECT_EQ(check({way(1, "404000 900500"), ">  5180---", way(2, "403500 900500")}),
            (std::vector<std::string>{"", "\x7f 20"}));
  EXPECT_EQ(check({way(1, "403500 900500"), ">  5360---", way(2, "404500 900500")}),
            (std::vector<std::string>{"", "\x7f 95"}));
}

TEST_F(AlertsTest, OneGridChecksItsHalfAndTerrainWithoutDataIsNotZero) {
  writeGrids(false, true);
  std::vector<std::string> list = kMeridian;
  list[1] = "> 30360---";
  EXPECT_EQ(check(list), (std::vector<std::string>{"", "\x7f---", "\x7f---", "\x7f---{B"}));
  EXPECT_FALSE(checked.terrainChecked);
  EXPECT_TRUE(checked.airspaceChecked);
}

TEST_F(AlertsTest, NoGridsNoLines) {
  EXPECT_TRUE(check(kMeridian).empty());
  EXPECT_FALSE(checked.terrainChecked);
  EXPECT_FALSE(checked.airspaceChecked);
}

TEST_F(AlertsTest, LegsThatCannotBeCheckedLeaveTheGridsUnchecked) {
  writeGrids(true, true);
  struct Case {
    const char* what;
    std::vector<std::string> entries;
  } cases[] = {
      {"an unresolved fix", {way(1, "400000 900000"), ">  0  0---", "XXXXX", ">  0  0---", way(3, "410000 900000")}},
      {"fixes apart with no distance", {way(1, "400000 900000"), ">  0  0---", way(2, "410000 900000")}},
  };
  for (const Case& c : cases) {
    check(c.entries);
    EXPECT_FALSE(checked.terrainChecked) << c.what;
    EXPECT_FALSE(checked.airspaceChecked) << c.what;
  }
  // The same fix twice is a leg of (almost) nothing, not a gap.
  EXPECT_EQ(check({way(1, "400000 900000"), ">  0  0---", way(2, "400000 900000")}),
            (std::vector<std::string>{"", "\x7f 20"}));
  EXPECT_TRUE(checked.terrainChecked);
}

TEST_F(AlertsTest, GapsInTheGridsLeaveTheirCommentOff) {
  TestGrid holed = terrain();
  holed.set(40, 4, 89, 5, '\x01');
  st.write("ALERT/TOPO.DB", holed.bytes);
  st.write("ALERT/TCA.DB", airspace().bytes);
  // Along 89 55 W the sample at 40 44.7 finds no terrain data.
  EXPECT_EQ(check({way(1, "400000 895500"), "> 60360---", way(2, "410000 895500")}),
            (std::vector<std::string>{"", "\x7f 20"}));
  EXPECT_FALSE(checked.terrainChecked);
  EXPECT_TRUE(checked.airspaceChecked);
  // North of 42 N the leg leaves both grids.
  check({way(1, "413000 895500"), "> 60360---", way(2, "423000 895500")});
  EXPECT_FALSE(checked.terrainChecked);
  EXPECT_FALSE(checked.airspaceChecked);
}

// A damaged grid or intersection file once left legs without their alert
// lines and the log saying "Alert = Off" as if F8 were off.
TEST_F(AlertsTest, DamagedGridsAndIntersectionsAreFileErrors) {
  const std::string good = airspace().bytes;
  struct Case {
    const char* what;
    std::string bytes;
    int error;
  } cases[] = {
      {"a cell repeated", good.substr(0, 200) + good.substr(199), kBadRecordNumber},
      {"a cell lost", good.substr(0, 200) + good.substr(201), kBadRecordNumber},
      {"half", good.substr(0, good.size() / 2), kBadRecordNumber},
      {"all 0xFF", std::string(good.size(), '\xff'), kBadRecordNumber},
      {"a header of letters", std::string(good.size(), 'A'), kBadRecordNumber},
      {"empty: no grid", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeGrids(true, false);
    st.write("ALERT/TCA.DB", c.bytes);
    EXPECT_EQ(errorOf([&] { check(kMeridian); }), c.error);
  }

  writeGrids(true, true);
  writeXsctnFiles(layoutXsctn({{"PLANO", "400000 900000   "}}), "XSCTN");
  const std::vector<std::string> viaAirwayFix = {way(1, "393000 900000"), "> 30360---", "<PLANO"};
  EXPECT_EQ(check(viaAirwayFix), (std::vector<std::string>{"", "\x7f 20"}));
  st.write("XSCTN/XSCTN.RAF", std::string(13, '\xff'));
  EXPECT_EQ(errorOf([&] { check(viaAirwayFix); }), kBadRecordNumber);
}

// The log: each alert under the line of the fix that ends its leg, in PLAN
// and PLANLIST; the comments claim only the grids the legs were checked on.
class AlertLogTest : public ::testing::Test {
 protected:
  AlertLogTest() {
    setStationDir(st.dir());
    testing::setLogRun(120, 60);
    db = testing::writeMeridianDatabase();
  }
  ~AlertLogTest() override { g_plan = Plan{}; }
  std::vector<std::string> plan() {
    testing::runLog(testing::meridianPlan(db), st);
    return fileLines(st.read("PLAN"));
  }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  TestStation st;
  testing::MeridianDatabase db;
};

TEST_F(AlertLogTest, AlertLinesFollowTheirFixLines) {
  st.write("ALERT/TOPO.DB", terrain().bytes);
  st.write("ALERT/TCA.DB", airspace().bytes);
  std::vector<std::string> log = plan();
  auto at = std::find(log.begin(), log.end(), "PLAN:");
  ASSERT_GE(log.end() - at, 10);
  std::vector<std::string> body(at + 2, at + 9);
  EXPECT_EQ(body[0].substr(0, 1), "\x0f");  // %KAAA
  EXPECT_EQ(body[1].substr(0, 1), "\x0f");  // AAA
  EXPECT_EQ(body[2], "\x7f 20");
  EXPECT_EQ(body[3].substr(0, 1), "\x0f");  // BBB
  EXPECT_EQ(body[4], "\x7f 95");
  EXPECT_EQ(body[5].substr(0, 1), "\x0f");  // %KCCC
  EXPECT_EQ(body[6], "\x7f 20{B");
  EXPECT_FALSE(has(log, "-Topographical Alert = Off."));
  EXPECT_FALSE(has(log, "-TCA-MOA-RESTRICTED AIRSPACE Alert = Off."));
  // FUEL keeps one number per fix line.
  EXPECT_EQ(fileLines(st.read("FUEL")).size(), 4u);
  std::vector<std::string> list = fileLines(st.read("PLANLIST"));
  ASSERT_GE(list.size(), 9u);
  EXPECT_EQ(list[6], " \x7f 95");
}

TEST_F(AlertLogTest, CommentsSayOffForEveryGridNotChecked) {
  std::vector<std::string> none = plan();
  EXPECT_TRUE(has(none, "-Topographical Alert = Off."));
  EXPECT_TRUE(has(none, "-TCA-MOA-RESTRICTED AIRSPACE Alert = Off."));
  EXPECT_EQ(std::count_if(none.begin(), none.end(), [](const std::string& l) { return l[0] == '\x7f'; }), 0);

  st.write("ALERT/TOPO.DB", terrain().bytes);
  std::vector<std::string> terrainOnly = plan();
  EXPECT_FALSE(has(terrainOnly, "-Topographical Alert = Off."));
  EXPECT_TRUE(has(terrainOnly, "-TCA-MOA-RESTRICTED AIRSPACE Alert = Off."));

  st.write("ALERT/TCA.DB", airspace().bytes);
  g_run.alertMode = 1;  // F8 off
  std::vector<std::string> off = plan();
  EXPECT_TRUE(has(off, "-Topographical Alert = Off."));
  EXPECT_TRUE(has(off, "-TCA-MOA-RESTRICTED AIRSPACE Alert = Off."));
  EXPECT_FALSE(has(off, "\x7f 95"));
}

}  // namespace
}  // namespace wd
