// Whole logs flown with the stored winds, the altitude rules and the fuel
// burn, checked leg by leg against computations of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/printer.h"
#include "planner/log/fix_list.h"
#include "planner/log/fuel_burn.h"
#include "planner/log/log_test_fixture.h"
#include "planner/log/print_log.h"
#include "planner/log/wind_test_support.h"

namespace wd {
namespace {

using namespace wd::testing;

// Reserved lines *1 .. *7 (the winds header is record 1, the departure's
// scratch winds record 4), then four VORs 120 nm apart on the meridian
// 90 W, from 36 N northwards: lines 8 to 11, OMNI.MAG records 9 to 12.
struct Column {
  std::vector<NavaidEntry> vors;
};

Column writeColumn(int variationWest = 0) {
  NavaidDatabase db;
  for (int i = 1; i <= 7; ++i) db.navaids.push_back(navaid("*" + std::to_string(i), 30, 0, 0, 80, 0, 0));
  Column c;
  const char* ids[] = {"AAA", "BBB", "CCC", "DDD"};
  for (int i = 0; i < 4; ++i) c.vors.push_back(navaid(ids[i], 36 + 2 * i, 0, 0, 90, 0, 0));
  for (int i = 0; i < 4; ++i) c.vors[static_cast<size_t>(i)].station.variation = variationWest;
  db.navaids.insert(db.navaids.end(), c.vors.begin(), c.vors.end());
  writeNavaidDatabase(db);
  return c;
}

Plan columnPlan(const Column& c, bool northwards, const std::string& variation = " 0E") {
  std::vector<PlanFix> fixes;
  for (int i = 0; i < 4; ++i) {
    const NavaidEntry& n = c.vors[static_cast<size_t>(i)];
    fixes.push_back({n.ident, navaidEntry(n, 9 + i), arcsec(36 + 2 * i, 0, 0), arcsec(90, 0, 0), variation, ""});
  }
  if (!northwards) std::reverse(fixes.begin(), fixes.end());
  return makePlan(fixes);
}

// WINDSALO with a header and the given records (list line -> 12 slots).
void writeWinds(const TestStation& station, const std::map<int, std::vector<std::string>>& records) {
  int last = records.empty() ? 1 : records.rbegin()->first;
  std::string bytes = padRight("20 09 V", 108);
  for (int k = 2; k <= last; ++k) {
    auto it = records.find(k);
    bytes += it == records.end() ? std::string(108, ' ') : windsRecordBytes(it->second);
  }
  station.write("WINDSALO", bytes);
}

// The slots of one level (3 = 6000 ft, 4 = 9000 ft ...), blank below.
std::vector<std::string> atLevel(int level, const std::string& s, const std::vector<std::string>& more = {}) {
  std::vector<std::string> slots(static_cast<size_t>(level - 1), "");
  slots.push_back(s);
  slots.insert(slots.end(), more.begin(), more.end());
  return slots;
}

struct FixLineFields {
  std::string headingSpeed, altitude, rate, average, elapsed;
};

// The fields of the n-th fix line of PLAN (0 = the first).
FixLineFields fixLine(const std::string& plan, size_t n) {
  std::vector<std::string> lines = fileLines(plan);
  auto at = std::find(lines.begin(), lines.end(), "PLAN:");
  const std::string& l = *(at + 2 + static_cast<long>(n));
  FixLineFields f;
  f.headingSpeed = l.substr(1, 8);
  // ... "|" + 0x8E + elapsed (3) + 0x94 + "|" + altitude (4) + "|" + rate (4) + "|" + average (4) + "|"
  size_t e = l.rfind(" ... |");
  f.average = l.substr(e - 5, 4);
  f.rate = l.substr(e - 10, 4);
  f.altitude = l.substr(e - 15, 4);
  f.elapsed = l.substr(e - 20, 3);
  return f;
}

std::vector<std::string> comments(const std::string& plan) {
  std::vector<std::string> lines = fileLines(plan);
  auto from = std::find(lines.begin(), lines.end(), "COMMENTS:");
  auto to = std::find(from, lines.end(), std::string(79, '='));
  return {from + 1, to};
}

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

std::string hs(int heading, int speed) { return rightIn(heading, 3) + "/" + rightIn(speed, 3) + " "; }

class WindsLogTest : public StationTest {
 protected:
  void SetUp() override {
    StationTest::SetUp();
    column = writeColumn();
    setLogRun(150, 60);
  }
  void userAltitudes() {
    g_run.windsMode = 1;
    g_run.optimiseMode = 1;
  }
  void optimisation() {
    g_run.windsMode = -1;
    g_run.optimiseMode = -1;
  }
  void stillAir() {
    g_run.windsMode = -1;
    g_run.optimiseMode = 1;
  }
  std::string plan(bool northwards = true) {
    RunResult r = runLog(columnPlan(column, northwards), station);
    EXPECT_EQ(r.end, RunEnd::kReturned) << r.error;
    return station.read("PLAN");
  }
  Column column;
};

TEST_F(WindsLogTest, HeadingsAndGroundSpeedsFromTheWindsAtEachNavaid) {
  userAltitudes();
  writeWinds(station, {{8, atLevel(3, slot("270", "20", "+03"))},
                       {9, atLevel(3, slot("300", "45", "-01"))},
                       {10, {}}});  // CCC has none: BBB's carry on
  std::string log = plan();
  OwnTriangle leg1 = ownTriangle(ownTrueAirspeed(150, 60, 3), 360, 270, 20);
  OwnTriangle leg2 = ownTriangle(ownTrueAirspeed(150, 60, -1), 360, 300, 45);
  EXPECT_EQ(fixLine(log, 0).headingSpeed, std::string(8, ' '));
  EXPECT_EQ(fixLine(log, 1).headingSpeed, hs(leg1.heading, leg1.groundSpeed));
  EXPECT_EQ(fixLine(log, 2).headingSpeed, hs(leg2.heading, leg2.groundSpeed));
  EXPECT_EQ(fixLine(log, 3).headingSpeed, hs(leg2.heading, leg2.groundSpeed));
  // Level at 6000 ft throughout; the last leg at 80 % of its ground speed.
  double minutes = 120.0 / leg1.groundSpeed * 60;
  EXPECT_EQ(fixLine(log, 1).elapsed, rightIn(std::lround(minutes), 3));
  EXPECT_EQ(fixLine(log, 1).average, rightIn(leg1.groundSpeed, 4));
  minutes += 120.0 / leg2.groundSpeed * 60;
  EXPECT_EQ(fixLine(log, 2).elapsed, rightIn(std::lround(minutes), 3));
  long last = std::lround(leg2.groundSpeed * 0.8);
  minutes += 120.0 / static_cast<double>(last) * 60;
  EXPECT_EQ(fixLine(log, 3).average, rightIn(last, 4));
  EXPECT_EQ(fixLine(log, 3).elapsed, rightIn(std::lround(minutes), 3));
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(fixLine(log, i).altitude, i == 0 ? "    " : "  60");

  std::vector<std::string> c = comments(log);
  EXPECT_TRUE(has(c, "-Climb/desent=user entry."));
  EXPECT_FALSE(has(c, "-(no windage)"));
  // The winds of each navaid's leg in the summaries.
  EXPECT_NE(log.find("NAV AAA   *270/ 20/+03_C"), std::string::npos);
  EXPECT_NE(log.find("NAV BBB   *300/ 45/-01_C"), std::string::npos);
  std::string omni = station.read("PLANOMNI");
  EXPECT_NE(omni.find("   300/ 45/-01_C \xed"), std::string::npos);
}

TEST_F(WindsLogTest, MagneticPlanMakesTheWindMagneticToo) {
  column = writeColumn(10);
  userAltitudes();
  writeWinds(station, {{8, atLevel(3, slot("270", "20", "+03"))}});
  Plan p = columnPlan(column, true, "10W");
  p.magneticHeadings = true;
  ASSERT_EQ(runLog(p, station).end, RunEnd::kReturned);
  std::string log = station.read("PLAN");
  // True course 360 and wind 270 with 10 degrees W: 010 and 280 magnetic.
  OwnTriangle leg1 = ownTriangle(ownTrueAirspeed(150, 60, 3), 10, 280, 20);
  EXPECT_EQ(fixLine(log, 1).headingSpeed, hs(leg1.heading, leg1.groundSpeed));
  EXPECT_NE(log.find("NAV AAA   *280/ 20/+03_C"), std::string::npos);
}

TEST_F(WindsLogTest, InitialWindsFromTheScratchRecordAndWrittenBack) {
  userAltitudes();
  writeWinds(station, {{4, atLevel(3, slot("180", "30", "+05"))}, {8, {}}});
  std::string log = plan();
  // AAA has no winds: the departure's carry over the first leg, a tail wind.
  OwnTriangle leg1 = ownTriangle(ownTrueAirspeed(150, 60, 5), 360, 180, 30);
  EXPECT_EQ(fixLine(log, 1).headingSpeed, hs(leg1.heading, leg1.groundSpeed));
  EXPECT_TRUE(has(comments(log), "-Init wnd/kts/tmp: 180/ 30/+05_C  Init Fix alt=6000 KTAS=150kts @sl"));
  EXPECT_EQ(station.read("WINDSALO").substr(3 * 108 + 18, 9), "180 30+05");
  // XTALK: the initial temperature, altitude, and the last wind line's.
  std::string xtalk = fileLines(station.read("XTALK"))[0];
  EXPECT_EQ(xtalk.substr(xtalk.find(",+")), ",+05,6000,6000,+05");
}

TEST_F(WindsLogTest, TheCommentsSayTheBulletinsValidTime) {
  userAltitudes();
  for (const char* note : {"VALID 180600Z FOR USE 0200-0900Z", "EXPIRED VALID 180600Z FOR USE 0200-0900Z"}) {
    writeWinds(station, {{8, atLevel(3, slot("270", "20", "+03"))}});
    std::string table = station.read("WINDSALO");
    station.write("WINDSALO", padRight(std::string("20 09 V  ") + note, 108) + table.substr(108));
    EXPECT_TRUE(has(comments(plan()), std::string("-Winds ") + note)) << note;
  }
  // Without a valid time, no such line.
  writeWinds(station, {{8, atLevel(3, slot("270", "20", "+03"))}});
  for (const std::string& c : comments(plan())) EXPECT_EQ(c.rfind("-Winds ", 0), std::string::npos) << c;
}

TEST_F(WindsLogTest, ADirectionAbove360IsSaidAndACommandLineRequestGoesOn) {
  userAltitudes();
  writeWinds(station, {{8, atLevel(3, slot("400", "20", "+03"))}});
  RunResult asked = runLog(columnPlan(column, true), station);
  EXPECT_EQ(asked.end, RunEnd::kKeysExhausted);  // the pilot is to press a key
  EXPECT_NE(asked.row(1).find("WIND DIR>360"), std::string::npos);
  g_run.externalRequest = true;  // from the command line: nobody to press it
  RunResult request = runLog(columnPlan(column, true), station);
  EXPECT_EQ(request.end, RunEnd::kReturned);
  EXPECT_TRUE(g_run.externalRequest);
}

TEST_F(WindsLogTest, AWindTheAircraftCannotFlyAgainstIsSaid) {
  userAltitudes();
  g_run.performance.trueAirspeed = 60;
  writeWinds(station, {{9, atLevel(3, slot("270", "90", "+03"))}});  // across the leg from BBB
  std::string log = plan();
  EXPECT_EQ(fixLine(log, 2).headingSpeed.substr(3), "/  0 ");
  EXPECT_TRUE(has(comments(log), "-# 2  WIND>KTAS"));
  EXPECT_EQ(g_run.statusMessage, "# 2  WIND>KTAS");
}

// Like a segment over the limit: the plan says which leg, and shows no time,
// speed or fuel for the trip nor anything after that leg.
TEST_F(WindsLogTest, AfterAnUnflyableLegNoTimeOrFuelIsShown) {
  userAltitudes();
  g_run.performance.trueAirspeed = 60;
  station.write("N12345AB.FB", "N12345AB,SKYHAWK,CESSNA,C172,/U, 1900 , 7 , 318 , 60 , 0 , 110 , 0 , 0 , 0 , 0 , 0 , "
                               "0 , 0 , 0 , 0 \r\n");
  loadFuelBurnData();
  writeWinds(station, {{9, atLevel(3, slot("270", "90", "+03"))}});  // across the leg from BBB
  std::string log = plan();
  g_fuel = FuelState{};
  // The leg to BBB is flown: its time and fuel are shown.
  EXPECT_EQ(fixLine(log, 1).elapsed, rightIn(std::lround(120.0 / 60 * 60), 3));
  EXPECT_EQ(fixLine(log, 2).elapsed, "   ");
  EXPECT_EQ(fixLine(log, 3).elapsed, "   ");
  std::vector<std::string> fuel = fileLines(station.read("FUEL"));
  ASSERT_EQ(fuel.size(), 4u);
  EXPECT_EQ(fuel[0], " 318 ");
  EXPECT_LT(val(fuel[1]), 318);
  EXPECT_EQ(fuel[2], "");
  EXPECT_EQ(fuel[3], "");
  std::vector<std::string> lines = fileLines(log);
  EXPECT_TRUE(has(lines, "HI MEA...=See Chart TRIP= 360nm SEE CHART-# 2  WIND>KTAS"));
  EXPECT_EQ(log.find("ETA="), std::string::npos);
  EXPECT_EQ(log.find("FR="), std::string::npos);
  EXPECT_EQ(fileLines(station.read("PLANLIST")).back(), "_HI MEA...=See Chart TRIP= 360nm SEE CHART-# 2  WIND>KTAS");
  // The form files get no time and no final fuel.
  EXPECT_NE(station.read("FAAFORM").find(",00000,"), std::string::npos);
  EXPECT_EQ(fileLines(station.read("FAAFORMW"))[0], "C172,/U, 318 ,");
  EXPECT_EQ(fileLines(station.read("XTALK"))[0].substr(0, 6), "00000,");

  // The print-out: the fuel column blank after the leg.
  ASSERT_EQ(runBody(printStoredLog, station).end, RunEnd::kReturned);
  std::vector<std::string> printed;
  for (const std::string& l : fileLines(station.read("PRINTER.OUT")))
    if (!l.empty() && l[0] == '\x0f' && l.find('{') != std::string::npos) printed.push_back(l);
  ASSERT_EQ(printed.size(), 4u);
  EXPECT_NE(printed[0].find("   318|"), std::string::npos);
  for (size_t i : {2u, 3u}) {
    ASSERT_GE(printed[i].size(), 8u);
    EXPECT_EQ(printed[i].substr(printed[i].size() - 8), "|      |") << i;
  }
}

// Numbers too wide for their fields: an average ground speed of 1749 kt, and
// 25 hours at 20 kt.
TEST_F(WindsLogTest, ANumberTooWideForItsFieldShowsTheOverflowMark) {
  stillAir();
  setLogRun(1749, 60);
  g_run.optimiseMode = 1;
  std::string fast = plan();
  EXPECT_EQ(fixLine(fast, 1).average, " ***");
  EXPECT_EQ(fixLine(fast, 3).average, " ***");  // 80 %: 1399 kt
  setLogRun(20, 60);
  g_run.optimiseMode = 1;
  std::string slow = plan();
  // 120 nm legs: 6 hours each, the last at 16 kt.
  EXPECT_EQ(fixLine(slow, 1).elapsed, "360");
  EXPECT_EQ(fixLine(slow, 2).elapsed, "720");
  EXPECT_EQ(fixLine(slow, 3).elapsed, "***");
  EXPECT_EQ(fixLine(slow, 3).average, "  16");
}

// The shell has filed no winds: the plan flies without them and leaves no
// table behind that the shell would take for a filed one.
TEST_F(WindsLogTest, APlanCreatesNoWindsTable) {
  userAltitudes();
  std::string log = plan();
  EXPECT_EQ(fixLine(log, 1).headingSpeed, std::string(8, ' '));
  EXPECT_EQ(fixLine(log, 1).average, " 150");
  EXPECT_FALSE(station.exists("WINDSALO"));
}

TEST_F(WindsLogTest, StillAirWhenNeitherToggleUsesTheWinds) {
  stillAir();
  writeWinds(station, {{8, atLevel(3, slot("270", "50", "+03"))}});
  std::string log = plan();
  EXPECT_EQ(fixLine(log, 1).headingSpeed, std::string(8, ' '));
  EXPECT_EQ(fixLine(log, 1).average, " 150");
  EXPECT_TRUE(has(comments(log), "-(no windage)"));
}

TEST_F(WindsLogTest, HemisphericRuleBothWays) {
  stillAir();
  // Northbound, due north (360) is eastbound: odd thousands. The first leg
  // keeps the pilot's 6000 ft; from BBB, 240 nm to go, up to 7000 ft.
  std::string north = plan(true);
  EXPECT_EQ(fixLine(north, 1).altitude, "  60");
  EXPECT_EQ(fixLine(north, 2).altitude, "  70");
  EXPECT_EQ(fixLine(north, 3).altitude, "  70");
  // Southbound (180) is westbound: 7000 ft becomes 8000 ft.
  g_run.performance.initialAltitude = 70;
  std::string south = plan(false);
  EXPECT_EQ(fixLine(south, 1).altitude, "  70");
  EXPECT_EQ(fixLine(south, 2).altitude, "  80");
  EXPECT_EQ(fixLine(south, 3).altitude, "  80");
  // The pilot's altitudes (F5) are kept.
  userAltitudes();
  std::string kept = plan(false);
  EXPECT_EQ(fixLine(kept, 2).altitude, "  70");
}

TEST_F(WindsLogTest, OptimisationClimbsToTheFasterLevel) {
  optimisation();
  // At BBB a 40 kt tail wind at 9000 ft, calm at 3000 and 6000 ft.
  std::vector<std::string> bbb = {"", slot("000", "0", "+09"), slot("000", "0", "+03"), slot("180", "40", "-03")};
  writeWinds(station, {{8, atLevel(3, slot("000", "0", "+03"))}, {9, bbb}});
  std::string log = plan();
  EXPECT_EQ(fixLine(log, 2).altitude, "  90");
  OwnTriangle leg2 = ownTriangle(ownTrueAirspeed(150, 90, -3), 360, 180, 40);
  EXPECT_EQ(fixLine(log, 2).headingSpeed, hs(leg2.heading, leg2.groundSpeed));
  EXPECT_TRUE(has(comments(log), "-Alt optimized for winds to 12000"));

  // Without the optimisation the same winds leave the hemispheric 7000 ft.
  stillAir();
  EXPECT_EQ(fixLine(plan(), 2).altitude, "  70");
  EXPECT_FALSE(has(comments(station.read("PLAN")), "-Alt optimized for winds to 12000"));
}

TEST_F(WindsLogTest, AfterADepartureAirportTheWindIsTheLevelClimbedTo) {
  optimisation();
  // %KSSS 120 nm south of AAA; at AAA a 40 kt tail wind at 9000 ft only.
  AirportEntry ksss{"KSSS", {}};
  ksss.record = {34, 0, 0, 90, 0, 0, 500, "AR", "SOUTH FIELD"};
  writeAirportDatabase({ksss});
  std::vector<std::string> aaa = {"", slot("000", "0", "+09"), slot("000", "0", "+03"), slot("180", "40", "-03")};
  writeWinds(station, {{8, aaa}});
  std::vector<PlanFix> fixes = {
      {"%KSSS", airportEntry("%KSSS", 1, "340000", " 900000", 1, 500), arcsec(34, 0, 0), arcsec(90, 0, 0), "", ""}};
  for (int i = 0; i < 4; ++i) {
    const NavaidEntry& n = column.vors[static_cast<size_t>(i)];
    fixes.push_back({n.ident, navaidEntry(n, 9 + i), arcsec(36 + 2 * i, 0, 0), arcsec(90, 0, 0), " 0E", ""});
  }
  ASSERT_EQ(runLog(makePlan(fixes), station).end, RunEnd::kReturned);
  std::string log = station.read("PLAN");
  // The leg from AAA, the second after the airport, climbs to 9000 ft and
  // flies the 9000 ft wind, not the 6000 ft calm.
  ASSERT_EQ(fixLine(log, 2).altitude, "  90");
  OwnTriangle leg2 = ownTriangle(ownTrueAirspeed(150, 90, -3), 360, 180, 40);
  EXPECT_EQ(fixLine(log, 2).headingSpeed, hs(leg2.heading, leg2.groundSpeed));
}

TEST_F(WindsLogTest, WindsFlownWithoutAnOptimisationAreNotCalledStillAir) {
  // 53000 ft is the highest level: nothing above to compare, so the
  // optimisation never runs, yet every leg is flown in the wind.
  setLogRun(150, 530);
  g_run.performance.maximumAltitude = 600;
  optimisation();
  std::vector<std::string> highest(11, "");
  highest.push_back(slot("270", "30", "-90"));
  writeWinds(station, {{8, highest}, {9, highest}, {10, highest}});
  std::string log = plan();
  ASSERT_EQ(fixLine(log, 1).altitude, " 530");
  OwnTriangle leg1 = ownTriangle(ownTrueAirspeed(150, 530, -90), 360, 270, 30);
  EXPECT_EQ(fixLine(log, 1).headingSpeed, hs(leg1.heading, leg1.groundSpeed));
  std::vector<std::string> c = comments(log);
  EXPECT_FALSE(has(c, "-(no windage)"));
  EXPECT_FALSE(has(c, "-Alt optimized for winds to 12000"));
}

TEST_F(WindsLogTest, MinimumAltitudeRaisesALeg) {
  stillAir();
  Plan p = columnPlan(column, true);
  FixList list = buildDirectFixList(p);
  // The leg from BBB as the airway data give it: its MEA 10000 ft.
  ASSERT_EQ(list.entries[3][0], '>');
  list.entries.insert(list.entries.begin() + 4, "]100360---");
  list.asEntered.insert(list.asEntered.begin() + 4, "");
  ASSERT_EQ(runBody([&] { writeNavigationLog(p, list); }, station).end, RunEnd::kReturned);
  std::string log = station.read("PLAN");
  // Raised to 10000 ft and marked, then odd for the northbound climb.
  EXPECT_EQ(fixLine(log, 2).altitude, " 110");
  EXPECT_EQ(fixLine(log, 2).average.substr(0, 1), "y");
  EXPECT_NE(log.find("HI MEA...= 10000 'msl  TRIP= 360nm"), std::string::npos);

  // The pilot's own altitudes (F5) are kept, and marked where under it.
  userAltitudes();
  ASSERT_EQ(runBody([&] { writeNavigationLog(p, list); }, station).end, RunEnd::kReturned);
  log = station.read("PLAN");
  EXPECT_EQ(fixLine(log, 1).altitude, "  60");
  EXPECT_EQ(fixLine(log, 1).average.substr(0, 1), " ");
  EXPECT_EQ(fixLine(log, 2).altitude, "  60");
  EXPECT_EQ(fixLine(log, 2).average.substr(0, 1), "y");
}

class FuelLogTest : public StationTest {
 protected:
  void SetUp() override {
    StationTest::SetUp();
    db = writeMeridianDatabase();
    setLogRun(120, 60);
    g_run.windsMode = 1;  // the pilot's altitudes, still air (no winds table)
    g_run.optimiseMode = 1;
    std::string fb = "N12345AB,SKYHAWK,CESSNA,C172,/U, 1900 , 7 , 318 , 60 , 0 , 110 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ";
    station.write("N12345AB.FB", fb + "\r\n");
    loadFuelBurnData();
  }
  void TearDown() override { g_fuel = FuelState{}; }
  MeridianDatabase db;
};

TEST_F(FuelLogTest, FuelLegByLeg) {
  ASSERT_EQ(runLog(meridianPlan(db), station).end, RunEnd::kReturned);
  // The climb of 5400 ft to AAA, 15.52 minutes, all at the climb burn
  // (no climb-time figures): 16 min x 60 lb/h = 16. The 30 level minutes
  // to BBB at 50 lb/h: 25. The 18.37 minutes down to KCCC: 18 x 50 / 60 =
  // 15. 318 - 16 - 25 - 15 = 262.
  EXPECT_EQ(station.read("FUEL"), " 318 \r\n 302 \r\n 277 \r\n 262 \r\n");
  std::string log = station.read("PLAN");
  EXPECT_NE(log.find("FR= 262lbs"), std::string::npos);
  EXPECT_TRUE(has(comments(log), "-\x0fN12345AB =CESSNA SKYHAWK C172/U LBS GTO= 2211  FUEL= 318  TAXIBURN= 7  "
                                 "CLIMBURN= 60  CRUISEBURN= 50 \x12"));
  EXPECT_EQ(station.read("FAAFORMW"), "C172,/U, 318 , 262 \r\n");

  // The print-out's fuel column.
  ASSERT_EQ(runBody(printStoredLog, station).end, RunEnd::kReturned);
  std::string printed = station.read("PRINTER.OUT");
  for (const char* fuel : {"   318|", "   302|", "   277|", "   262|"})
    EXPECT_NE(printed.find(fuel), std::string::npos) << fuel;
}

TEST_F(FuelLogTest, FuelThatRunsOutIsSaid) {
  g_run.performance.fuelOnBoard = 40;
  recomputeFuelState();
  ASSERT_EQ(runLog(meridianPlan(db), station).end, RunEnd::kReturned);
  std::string log = station.read("PLAN");
  EXPECT_TRUE(has(comments(log), "-FUEL EXHAUSTED ENROUTE! FR=-16lbs"));
  EXPECT_NE(log.find("FR=-16lbs"), std::string::npos);
  // Enough fuel: no such line.
  g_run.performance.fuelOnBoard = 318;
  ASSERT_EQ(runLog(meridianPlan(db), station).end, RunEnd::kReturned);
  EXPECT_EQ(station.read("PLAN").find("EXHAUSTED"), std::string::npos);
}

TEST_F(FuelLogTest, PrintedFuelColumnAgreesWithTheSummaryBelowZero) {
  // Cruise burn 53 lb/h: 16 + 30 x 53 / 60 + 18 x 53 / 60 = 58.4 lb from
  // 40 lb leaves -18.4 lb, whose integer part is -19 wherever it is shown.
  station.write("N12345AB.FB", "N12345AB,SKYHAWK,CESSNA,C172,/U, 1900 , 7 , 318 , 60 , 0 , 113 , 0 , 0 , 0 , 0 , "
                               "0 , 0 , 0 , 0 , 0 \r\n");
  loadFuelBurnData();
  g_run.performance.fuelOnBoard = 40;
  recomputeFuelState();
  ASSERT_EQ(runLog(meridianPlan(db), station).end, RunEnd::kReturned);
  std::string log = station.read("PLAN");
  EXPECT_NE(log.find("FR=-19lbs"), std::string::npos) << log;
  ASSERT_EQ(runBody(printStoredLog, station).end, RunEnd::kReturned);
  std::string printed = station.read("PRINTER.OUT");
  EXPECT_NE(printed.find("   -19|"), std::string::npos);
  EXPECT_EQ(printed.find("   -18|"), std::string::npos);
}

}  // namespace
}  // namespace wd
