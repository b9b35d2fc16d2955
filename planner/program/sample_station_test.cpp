// A typed route on the sample station built from the bundled navigation data:
// the resolved positions are those of the source data.
#include <gtest/gtest.h>

#include <cmath>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/sphere.h"
#include "planner/plan.h"
#include "planner/planner_testing.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"
#include "planner/route/route_testing.h"
#include "tools/navimport/airports.h"
#include "tools/navimport/navdata.h"

namespace wd {
namespace {

#ifdef WINGDESK_SAMPLE_DIR

// Arc-seconds, west positive, from the data's degrees.
float seconds(double degrees) { return static_cast<float>(std::fabs(degrees) * 3600); }

// An airport's position as apt.dat gives it (its runways' middle).
navimport::Point airportOfData(const std::string& ident) {
  navimport::Point p{};
  for (const navimport::AirportRow& a : navimport::readNavData(WINGDESK_SAMPLE_DIR).apt.rows)
    if (a.ident == ident && navimport::airportPosition(a, p)) return p;
  ADD_FAILURE() << ident << " not in apt.dat";
  return p;
}

using SampleStation = testing::SampleStationSuite;

TEST_F(SampleStation, TypedRouteResolvesToTheSourcePositions) {
  const TestStation& st = *station;
  navimport::Point midway = airportOfData("KMDW");

  ConsoleRun run;
  run.keys = "K{wait 1}ORD{Enter}JOT{Enter}PLANO{Enter}%KMDW{Enter}{Tab}{Tab}{Tab}025270ORD{End}{wait 1} ";
  RunResult r = runConsole(vivavevoMain, st, run);
  ASSERT_EQ(r.end, RunEnd::kKeysExhausted) << r.error << r.dump();
  ASSERT_EQ(g_plan.fixCount, 5) << r.dump();

  // The VOR lines of nav.dat, the fix of fix.dat, the runways of apt.dat.
  struct Expected {
    const char* kind;
    double lat, lon;
  } expected[] = {
      {"$ORD", 41.98766667, -87.90488889},
      {"$JOT", 41.54641667, -88.31841667},
      {"<PLANO", 41.612519, -88.614756},
      {"<%KMDW", midway.lat, midway.lon},
  };
  for (size_t i = 1; i <= 4; ++i) {
    const Expected& e = expected[i - 1];
    EXPECT_EQ(g_plan.entry[i].substr(0, std::string(e.kind).size()), e.kind);
    EXPECT_NEAR(g_plan.latitude[i], seconds(e.lat), 0.51) << e.kind;
    EXPECT_NEAR(g_plan.longitude[i], seconds(e.lon), 0.51) << e.kind;
  }
  // ORD's variation in the data is 2 E; the 270 radial lies 272 true.
  EXPECT_EQ(g_plan.variation[1], " 2E");
  Leg fromOrd = greatCircleLeg(g_plan.latitude[1], g_plan.longitude[1], g_plan.latitude[5], g_plan.longitude[5]);
  EXPECT_NEAR(fromOrd.distance / 1852, 25, 0.01);
  EXPECT_NEAR(fromOrd.course, 272, 0.05);
  // Legs: ORD to JOT is 32.3 nm on the sphere.
  EXPECT_NEAR(g_plan.legDistance[1] / 1852, 32.3, 0.1);
}

// A DME fix as a command-line end, with its leading zeros or without one:
// 25 nm out on ORD's 270 radial (272 true), the same as typed in the form.
TEST_F(SampleStation, ADmeFixOnTheCommandLine) {
  const TestStation& st = *station;
  for (const char* tail : {"K X 025270ORD MCI", "K X 25270ORD MCI"}) {
    ConsoleRun run;
    run.tail = tail;
    RunResult r = runConsole(vivavevoMain, st, run);
    ASSERT_EQ(r.end, RunEnd::kExited) << tail << r.error;
    EXPECT_EQ(r.exitCode, 0) << tail << r.error;
    EXPECT_NE(st.read("PLAN").find("025270ORD-MCI"), std::string::npos) << tail;
    ASSERT_EQ(g_plan.fixCount, 2) << tail;
    ASSERT_EQ(g_plan.entry[1].substr(0, 6), "<-dme-") << tail;
    Leg fromOrd = greatCircleLeg(seconds(41.98766667), seconds(-87.90488889), g_plan.latitude[1], g_plan.longitude[1]);
    EXPECT_NEAR(fromOrd.distance / 1852, 25, 0.01) << tail;
    EXPECT_NEAR(fromOrd.course, 272, 0.05) << tail;
  }
}

// "%ORD" as pilots write it is KORD of apt.dat.
TEST_F(SampleStation, AnAirportByItsThreeLetters) {
  const TestStation& st = *station;
  navimport::Point ohare = airportOfData("KORD");
  ConsoleRun run;
  run.tail = "K X %ORD MCI";
  RunResult r = runConsole(vivavevoMain, st, run);
  ASSERT_EQ(r.end, RunEnd::kExited) << r.error;
  EXPECT_EQ(r.exitCode, 0) << r.error;
  ASSERT_EQ(g_plan.entry[1].substr(0, 5), "<%ORD");
  EXPECT_NEAR(g_plan.latitude[1], seconds(ohare.lat), 0.51);
  EXPECT_NEAR(g_plan.longitude[1], seconds(ohare.lon), 0.51);
  EXPECT_NE(st.read("PLAN").find("%ORD-MCI"), std::string::npos);
}

#endif

}  // namespace
}  // namespace wd
