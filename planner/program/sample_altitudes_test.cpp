// Cruise altitudes of real plans on the sample station, checked against the
// MEAs of the sample's awy.dat: no leg under its MEA, none under 3000 ft.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "navdb/navaid_list.h"
#include "planner/log/log_test_fixture.h"
#include "planner/log/wind_test_support.h"
#include "planner/plan.h"
#include "planner/planner_testing.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"

namespace wd {
namespace {

#ifdef WINGDESK_SAMPLE_DIR

struct FixAltitude {
  std::string name;
  int altitude;  // hundreds of feet
  char mark;     // 'y': raised to the minimum altitude
};

// The fix lines of PLAN: the name between its controls, the altitude field.
std::vector<FixAltitude> fixAltitudes(const std::string& plan) {
  std::vector<FixAltitude> out;
  for (const std::string& l : testing::fileLines(plan)) {
    if (l.empty() || l[0] != '\x0f' || l.find('{') == std::string::npos) continue;
    size_t a = l.find('\x92'), b = l.find('\x8f', a);
    size_t e = l.rfind(" ... |");
    out.push_back({trimRight(l.substr(a + 1, b - a - 1)), static_cast<int>(val(l.substr(e - 15, 4))), l[e - 5]});
  }
  return out;
}

// The base column (hundreds of feet) of the airway's segments in awy.dat,
// both ways.
std::map<std::pair<std::string, std::string>, int> meas(const std::string& airway) {
  std::ifstream in(std::string(WINGDESK_SAMPLE_DIR) + "/awy.dat");
  std::map<std::pair<std::string, std::string>, int> out;
  for (std::string line; std::getline(in, line);) {
    std::istringstream f(line);
    std::string from, to, names;
    double lat, lon;
    int level, base, top;
    if (!(f >> from >> lat >> lon >> to >> lat >> lon >> level >> base >> top >> names)) continue;
    if (("-" + names + "-").find("-" + airway + "-") == std::string::npos) continue;
    out[{from, to}] = out[{to, from}] = base;
  }
  return out;
}

std::vector<std::string> comments(const std::string& plan) {
  std::vector<std::string> lines = testing::fileLines(plan);
  auto from = std::find(lines.begin(), lines.end(), "COMMENTS:");
  auto to = std::find(from, lines.end(), std::string(79, '='));
  return {from, to};
}

class SampleAltitudes : public ::testing::Test {
 protected:
  void SetUp() override { testing::makeSampleStation(st, WINGDESK_SAMPLE_DIR); }
  void TearDown() override { g_plan = Plan{}; }

  // Initial altitude 5000 ft and 120 kt, with this maximum altitude.
  std::string plan(const std::string& routeKeys, const char* maximum = "12000") {
    testing::writePlannerSettings(
        st, {.station = "SAMPLE FBO",
             .form = (std::string("X,Ann Lee,CFI123,N123AB,,,,, 0 ,0,120,,5000,f14,") + maximum).c_str()});
    ConsoleRun run;
    run.keys = "K{wait 1}" + routeKeys + "{End}{wait 1} {wait 1}{Esc}{wait 1}{Esc}";
    run.timeLimit = 300;
    RunResult r = runConsole(vivavevoMain, st, run);
    EXPECT_EQ(r.end, RunEnd::kReplaced) << r.error << r.dump();
    return st.read("PLAN");
  }

  TestStation st;
};

TEST_F(SampleAltitudes, VictorFourNeverUnderItsMeas) {
  std::map<std::pair<std::string, std::string>, int> v4 = meas("V4");
  for (const char* from : {"HLC", "MCI"}) {
    SCOPED_TRACE(from);
    std::vector<FixAltitude> fixes = fixAltitudes(plan(std::string(from) + "{Enter}V4{Enter}TXC{Enter}"));
    ASSERT_GT(fixes.size(), 5u);
    EXPECT_EQ(fixes.back().name, "TXC");
    for (size_t i = 1; i < fixes.size(); ++i) {
      SCOPED_TRACE(fixes[i].name);
      auto mea = v4.find({fixes[i - 1].name, fixes[i].name});
      ASSERT_NE(mea, v4.end());
      EXPECT_GE(fixes[i].altitude, mea->second);
      EXPECT_GE(fixes[i].altitude, 30);
    }
  }
  // CUGGA, the first leg from HLC: 5500 ft MEA, raised and marked, and
  // westbound even: 6000 ft.
  std::vector<FixAltitude> fixes = fixAltitudes(plan("HLC{Enter}V4{Enter}TXC{Enter}"));
  ASSERT_EQ(fixes[1].name, "CUGGA");
  EXPECT_EQ(fixes[1].altitude, 60);
  EXPECT_EQ(fixes[1].mark, 'y');
}

TEST_F(SampleAltitudes, AnMeaAboveTheMaximumAltitudeIsFlownAndSaid) {
  std::string log = plan("MCI{Enter}V4{Enter}TXC{Enter}", "4000");
  std::vector<FixAltitude> fixes = fixAltitudes(log);
  std::map<std::pair<std::string, std::string>, int> v4 = meas("V4");
  int flownAtMea = 0;
  for (size_t i = 1; i < fixes.size(); ++i) {
    SCOPED_TRACE(fixes[i].name);
    int mea = v4.at({fixes[i - 1].name, fixes[i].name});
    // Over the pilot's 4000 ft only where the MEA is, and then at the MEA.
    if (mea > 40) {
      EXPECT_EQ(fixes[i].altitude, mea);
      ++flownAtMea;
    } else {
      EXPECT_LE(fixes[i].altitude, 50);  // the initial 5000 ft, or lower
    }
  }
  EXPECT_GE(flownAtMea, 3);  // EHVER, FLAGG and TXC at least
  std::vector<std::string> c = comments(log);
  EXPECT_NE(std::find(c.begin(), c.end(), "-MEA 7000'msl above max alt 4000: flown at the MEA"), c.end());
  // Without that, no such comment.
  c = comments(plan("MCI{Enter}V4{Enter}TXC{Enter}"));
  for (const std::string& l : c) EXPECT_EQ(l.find("above max alt"), std::string::npos) << l;
}

// From Garden City over two waypoints 15' apart, back and forth, with the
// optimisation off (F7): direct legs, whose MEA is 0.
TEST_F(SampleAltitudes, DirectLegsNeverUnderThreeThousandFeet) {
  std::string keys = "{F7}%KGCK{Enter}";
  for (int i = 0; i < 7; ++i) keys += "{Tab}3755000970000{Enter}{Tab}3755000971500{Enter}";
  std::vector<FixAltitude> fixes = fixAltitudes(plan(keys));
  ASSERT_EQ(fixes.size(), 15u);
  bool both = false;
  for (size_t i = 1; i < fixes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(fixes[i].altitude, 30);
    // Cruising altitudes, whole thousands.
    EXPECT_EQ(fixes[i].altitude % 10, 0);
    both = both || fixes[i].altitude == 30;
  }
  EXPECT_TRUE(both);  // the rules did come down to the floor
}

// From Midway to the O'Hare VOR, then on to Bradford: the second leg after
// the departure airport climbs from 5000 ft to a 40 kt tail wind at 9000 ft
// (calm at 3000 and 6000 ft), and is flown in that wind.
TEST_F(SampleAltitudes, TheClimbAfterTheDepartureAirportFliesTheWindUpThere) {
  NavaidList list = readNavaidList();
  NavaidFind ord = findNavaid(list, "ORD");
  ASSERT_TRUE(ord.found);
  std::string table = padRight("20 09 V", 108);
  for (int k = 2; k <= ord.index; ++k)
    table += k == ord.index ? testing::windsRecordBytes({"", testing::slot("000", "0", "+09"),
                                                         testing::slot("000", "0", "+03"),
                                                         testing::slot("056", "40", "-03")})
                            : std::string(108, ' ');
  st.write("WINDSALO", table);
  std::string log = plan("%KMDW{Enter}ORD{Enter}BDF{Enter}IRK{Enter}MCI{Enter}");
  std::vector<FixAltitude> fixes = fixAltitudes(log);
  ASSERT_EQ(fixes.size(), 5u);
  ASSERT_EQ(fixes[2].name, "BDF");
  EXPECT_EQ(fixes[2].altitude, 90);
  std::string line;
  for (const std::string& l : testing::fileLines(log))
    if (l.find("\x92" "BDF\x8f") != std::string::npos && l[0] == '\x0f') line = l;
  ASSERT_FALSE(line.empty());
  int course = std::stoi(line.substr(17, 3));
  testing::OwnTriangle own = testing::ownTriangle(testing::ownTrueAirspeed(120, 90, -3), course, 56, 40);
  EXPECT_EQ(std::stoi(line.substr(1, 3)), own.heading);
  EXPECT_EQ(std::stoi(line.substr(5, 3)), own.groundSpeed);
}

#endif

}  // namespace
}  // namespace wd
