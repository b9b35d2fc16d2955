/*
 * Checks the leg computation, the segment limit with its screen prompt, and magnetic courses on
 * short routes between real airports. planOf builds the plans, and the expected distances come
 * from the sphere functions themselves, so what is tested is the choice and storing of legs, not
 * the formulas. The prompt test runs a small program in the console harness with scripted keys.
 */
#include "planner/log/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/console_harness.h"
#include "navdb/sphere_testing.h"

namespace wd {
namespace {

using namespace wd::testing;

// The count is raised before the fields are written because plan slots start at 1. Kinds and
// variations stay at their defaults, for a test to set where it needs them.
Plan planOf(std::initializer_list<Place> places) {
  Plan p;
  for (const Place& q : places) {
    ++p.fixCount;
    p.entry[p.fixCount] = q.name;
    p.latitude[p.fixCount] = q.lat;
    p.longitude[p.fixCount] = q.lon;
  }
  return p;
}

// Legs 1 and 2 touch the fix with longitude 0 and leg 4 starts at a city entry, which leaves leg 3
// as the one computed.
TEST(ComputeLegs, UnresolvedAndNonPositionFixesAreSkipped) {
  const Place unresolved{"???", arcsec(40, 0, 0), 0};
  Plan p = planOf({kOrd, unresolved, kDen, kOrd, kDen});
  p.fixKind[4] = "*CHICAGO";
  std::vector<int> over = computeLegs(p, kGreatCircle, kSegmentLimit);
  EXPECT_TRUE(over.empty());
  for (int i : {1, 2, 4}) {
    EXPECT_EQ(p.legDistance[i], 0) << i;
    EXPECT_EQ(p.legCourse[i], 0) << i;
    // A distance and course of 0 show that the leg was skipped; its rounded course is still set,
    // to 360.
    EXPECT_EQ(p.legCourseRounded[i], 360) << i;
  }
  EXPECT_GT(p.legDistance[3], 1e6);
  EXPECT_EQ(p.legCourseRounded[3], roundedCourse(p.legCourse[3]));
  EXPECT_NEAR(p.legCourse[3], 90, 20);  // DEN back east to ORD
}

TEST(ComputeLegs, ModeChoosesTheFormula) {
  Plan gc = planOf({kOrd, kDen});
  Plan rl = gc;
  computeLegs(gc, kGreatCircle, kSegmentLimit);
  computeLegs(rl, kRhumb, kSegmentLimit);
  EXPECT_EQ(gc.legDistance[1], greatCircleLeg(kOrd.lat, kOrd.lon, kDen.lat, kDen.lon).distance);
  EXPECT_EQ(rl.legDistance[1], rhumbLeg(kOrd.lat, kOrd.lon, kDen.lat, kDen.lon).distance);
  EXPECT_NE(gc.legCourse[1], rl.legCourse[1]);
}

// DEN-MIA and MIA-SEA exceed the limit, and the message kept is that of the later one, leg 3.
TEST(ComputeLegs, SegmentLimit) {
  const Place mia{"MIA", arcsec(25, 47, 59), arcsec(80, 17, 59)};
  const Place sea{"SEA", arcsec(47, 26, 7), arcsec(122, 18, 34)};
  Plan p = planOf({kOrd, kDen, mia, sea, kDen});
  std::vector<int> over = computeLegs(p, kGreatCircle, kSegmentLimit);
  EXPECT_EQ(over, (std::vector<int>{2, 3}));
  EXPECT_EQ(p.segmentLimitMessage, "# 3  SEG>999nm");
  EXPECT_EQ(segmentLimitText(12), "# 12  SEG>999nm");

  // With the limit lifted the same long legs are neither listed nor put in the message.
  Plan q = planOf({kOrd, kDen, mia, sea});
  EXPECT_TRUE(computeLegs(q, kGreatCircle, kNoSegmentLimit).empty());
  EXPECT_EQ(q.segmentLimitMessage, "");
}

int g_legProgram(const std::string&) {
  // ORD-DEN is within the limit; DEN-MIA and MIA-SEA are not.
  Plan p = planOf({kOrd, kDen, {"MIA", arcsec(25, 47, 59), arcsec(80, 17, 59)},
                   {"SEA", arcsec(47, 26, 7), arcsec(122, 18, 34)}});
  planLegs(p, kRhumb, kSegmentLimit);
  return 0;
}

TEST(PlanLegs, ShowsEachOverLimitLegWithTheAnyKeyPrompt) {
  TestStation station;
  ConsoleRun run;
  // One key answers the message for leg 2; the one for leg 3 finds none left, which ends the run
  // and leaves its prompt on the screen to be read.
  run.keys = "{wait 1}x";
  RunResult r = runConsole(g_legProgram, station, run);
  EXPECT_EQ(r.end, RunEnd::kKeysExhausted);  // the second message waits for a key
  EXPECT_EQ(r.row(1).substr(0, 14), "# 3  SEG>999nm");
  EXPECT_EQ(r.row(1).substr(65, 14), "STRIKE ANY KEY");
  EXPECT_EQ(r.attr(1, 1), attribute(0, 7));
  EXPECT_TRUE(r.attr(1, 66) & 0x80);  // blinking

  // A second key lets planLegs return, and the prompt's place on row 1 is blank again.
  run.keys = "{wait 1}x{wait 1}y";
  r = runConsole(g_legProgram, station, run);
  EXPECT_EQ(r.end, RunEnd::kReturned);
  EXPECT_EQ(r.row(1).substr(65, 14), std::string(14, ' '));
}

// West variation is added and east subtracted: 2W raises the course by 2, 10E lowers it by 10.
TEST(MagneticCourses, EveryLegTakesItsStartFixVariation) {
  Plan p = planOf({kOrd, kDen, kOrd});
  computeLegs(p, kGreatCircle, kSegmentLimit);
  p.variation[1] = " 2W";
  p.variation[2] = "10E";
  int16_t out = p.legCourseRounded[1], back = p.legCourseRounded[2];
  makeCoursesMagnetic(p);
  EXPECT_EQ(p.legCourseRounded[1], out + 2);
  EXPECT_EQ(p.legCourseRounded[2], back - 10);
}

}  // namespace
}  // namespace wd
