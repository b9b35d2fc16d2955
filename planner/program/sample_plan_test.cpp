// A real plan on the sample station: Chicago O'Hare to Kansas City over
// Bradford and Kirksville, checked against the sphere computed another way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "planner/log/log_test_fixture.h"
#include "planner/log/wind_test_support.h"
#include "navdb/navaid_list.h"
#include "planner/plan.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"

namespace wd {
namespace {

#ifdef WINGDESK_SAMPLE_DIR

struct Vor {
  const char* ident;
  double lat, lon;  // degrees, east positive, as nav.dat has them
};

// The VOR lines of the sample's nav.dat.
const Vor kRoute[] = {
    {"ORD", 41.98766667, -87.90488889},
    {"BDF", 41.15972222, -89.58786111},
    {"IRK", 40.13502778, -92.59172222},
    {"MCI", 39.28527778, -94.73705556},
};

// Haversine distance in nm and initial true bearing, on the sphere where a
// minute of arc is a nautical mile.
struct Reference {
  double nm, course;
};

Reference reference(const Vor& a, const Vor& b) {
  const double rad = std::numbers::pi / 180;
  double f1 = a.lat * rad, f2 = b.lat * rad, dl = (b.lon - a.lon) * rad;
  double h = std::pow(std::sin((f2 - f1) / 2), 2) + std::cos(f1) * std::cos(f2) * std::pow(std::sin(dl / 2), 2);
  double nm = 2 * std::asin(std::sqrt(h)) / rad * 60;
  double y = std::sin(dl) * std::cos(f2);
  double x = std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl);
  double course = std::fmod(std::atan2(y, x) / rad + 360, 360);
  return {nm, course};
}

TEST(SamplePlan, OrdToMciOverVorsAgreesWithTheSphere) {
  TestStation st;
  testing::makeSampleStation(st, WINGDESK_SAMPLE_DIR);

  ConsoleRun run;
  run.keys = "K{wait 1}ORD{Enter}BDF{Enter}IRK{Enter}MCI{End}{wait 1} {wait 1}{Esc}{wait 1}{Esc}";
  run.timeLimit = 300;
  RunResult r = runConsole(vivavevoMain, st, run);
  ASSERT_EQ(r.end, RunEnd::kReplaced) << r.error << r.dump();

  std::vector<std::string> log = testing::fileLines(st.read("PLAN"));
  auto at = std::find(log.begin(), log.end(), "PLAN:");
  ASSERT_GE(log.end() - at, 6);
  double totalNm = 0, minutes = 0;
  int shownTotal = 0;
  for (size_t leg = 1; leg < std::size(kRoute); ++leg) {
    SCOPED_TRACE(kRoute[leg].ident);
    const std::string& line = at[2 + leg];
    ASSERT_EQ(line.substr(11, 3), kRoute[leg].ident);
    Reference ref = reference(kRoute[leg - 1], kRoute[leg]);
    int segment = std::stoi(line.substr(35, 3));
    int course = std::stoi(line.substr(17, 3));
    EXPECT_NEAR(segment, ref.nm, 0.51);
    EXPECT_NEAR(course, ref.course, 0.51);  // true courses: the route has no airway or DME fix
    totalNm += ref.nm;
    shownTotal += segment;
    // Level at 5000 ft and 120 kt; the last leg at 96 kt.
    minutes += ref.nm / (leg + 1 == std::size(kRoute) ? 96 : 120) * 60;
    EXPECT_NEAR(std::stoi(line.substr(60, 3)), minutes, 1) << "elapsed";
  }
  // The trip is the sum of the segments shown.
  std::string trip = at[std::size(kRoute) + 4];
  EXPECT_EQ(trip.substr(0, 26), "HI MEA...=See Chart TRIP= ");
  EXPECT_EQ(std::stoi(trip.substr(26)), shownTotal);
  EXPECT_NEAR(shownTotal, totalNm, 1.5);
  // The distance to the next VOR is the next leg's, and at MCI nothing.
  EXPECT_EQ(std::stoi(at[2].substr(40, 3)), std::stoi(at[3].substr(35, 3)));
  EXPECT_EQ(at[5].substr(40, 3), "  0");
  g_plan = Plan{};
}

// The same plan with F5 on the route screen (the pilot's 5000 ft) and a
// winds table filed for the three VORs the legs leave.
TEST(SamplePlan, HeadingsAndGroundSpeedsFromTheFiledWinds) {
  TestStation st;
  testing::makeSampleStation(st, WINGDESK_SAMPLE_DIR);

  struct Wind {
    int from, speed, celsius;
  } winds[] = {{250, 35, 2}, {300, 20, -4}, {10, 15, 0}};
  NavaidList list = readNavaidList();
  std::string table = padRight("20 09 V", 108);
  std::map<int, std::string> records;
  for (size_t i = 0; i < 3; ++i) {
    NavaidFind f = findNavaid(list, kRoute[i].ident);
    ASSERT_TRUE(f.found);
    char temp[8];
    std::snprintf(temp, sizeof temp, "%+03d", winds[i].celsius);
    // 5000 ft is the 6000 ft level.
    records[f.index] = testing::windsRecordBytes(
        {"", "", testing::slot(std::to_string(winds[i].from), std::to_string(winds[i].speed), temp)});
  }
  for (int k = 2; k <= records.rbegin()->first; ++k)
    table += records.count(k) ? records[k] : std::string(108, ' ');
  st.write("WINDSALO", table);

  ConsoleRun run;
  run.keys = "K{wait 1}{F5}ORD{Enter}BDF{Enter}IRK{Enter}MCI{End}{wait 1} {wait 1}{Esc}{wait 1}{Esc}";
  run.timeLimit = 300;
  RunResult r = runConsole(vivavevoMain, st, run);
  ASSERT_EQ(r.end, RunEnd::kReplaced) << r.error << r.dump();

  std::vector<std::string> log = testing::fileLines(st.read("PLAN"));
  EXPECT_NE(std::find(log.begin(), log.end(), "-Climb/desent=user entry."), log.end());
  auto at = std::find(log.begin(), log.end(), "PLAN:");
  ASSERT_GE(log.end() - at, 6);
  for (size_t leg = 1; leg < std::size(kRoute); ++leg) {
    SCOPED_TRACE(kRoute[leg].ident);
    const std::string& line = at[2 + leg];
    int course = std::stoi(line.substr(17, 3));
    EXPECT_NEAR(course, reference(kRoute[leg - 1], kRoute[leg]).course, 0.51);
    const Wind& w = winds[leg - 1];
    testing::OwnTriangle own =
        testing::ownTriangle(testing::ownTrueAirspeed(120, 50, w.celsius), course, w.from, w.speed);
    EXPECT_EQ(std::stoi(line.substr(1, 3)), own.heading);
    EXPECT_EQ(std::stoi(line.substr(5, 3)), own.groundSpeed);
    EXPECT_EQ(line.substr(65, 4), "  50");
  }
  g_plan = Plan{};
}

// A wind across the leg from BDF stronger than the aircraft's 121 kt true
// airspeed: the leg cannot be flown, and the plan says so instead of timing
// the trip.
TEST(SamplePlan, ACrosswindStrongerThanTheAirspeedIsNoTrip) {
  TestStation st;
  testing::makeSampleStation(st, WINGDESK_SAMPLE_DIR);
  NavaidList list = readNavaidList();
  NavaidFind bdf = findNavaid(list, "BDF");
  ASSERT_TRUE(bdf.found);
  // Across the course to IRK, 90 degrees to its left, at 6000 ft.
  int across = static_cast<int>(std::lround(reference(kRoute[1], kRoute[2]).course)) - 90;
  std::string table = padRight("20 09 V", 108);
  for (int k = 2; k <= bdf.index; ++k)
    table += k == bdf.index ? testing::windsRecordBytes({"", "", testing::slot(std::to_string(across), "150", "+03")})
                            : std::string(108, ' ');
  st.write("WINDSALO", table);

  ConsoleRun run;
  run.keys = "K{wait 1}{F5}ORD{Enter}BDF{Enter}IRK{Enter}MCI{End}{wait 1} {wait 1}{Esc}{wait 1}";
  run.timeLimit = 300;
  RunResult r = runConsole(vivavevoMain, st, run);
  EXPECT_NE(r.row(1).find("# 2  WIND>KTAS"), std::string::npos) << r.dump();

  std::string log = st.read("PLAN");
  std::vector<std::string> lines = testing::fileLines(log);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "-# 2  WIND>KTAS"), lines.end());
  auto trip = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("HI MEA"); });
  ASSERT_NE(trip, lines.end());
  EXPECT_EQ(trip->substr(trip->find("nm")), "nm SEE CHART-# 2  WIND>KTAS");
  EXPECT_EQ(log.find("ETA="), std::string::npos);
  std::vector<std::string> form = testing::fileLines(st.read("FAAFORM"));
  ASSERT_EQ(form.size(), 1u);
  EXPECT_NE(form[0].find(",00000,"), std::string::npos) << form[0];
  g_plan = Plan{};
}

#endif

}  // namespace
}  // namespace wd
