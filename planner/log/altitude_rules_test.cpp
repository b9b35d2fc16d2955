#include "planner/log/altitude_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "planner/log/wind_test_support.h"
#include "planner/log/wind_triangle.h"

namespace wd {
namespace {

LegContext longWayToGo(int course) {
  LegContext c;
  c.maximumAltitude = 250;
  c.distanceRemaining = 300;
  c.tripFifth = 80;
  c.segmentDistance = 60;
  c.course = c.trueCourse = course;
  c.ktas = 150;
  return c;
}

TEST(HemisphericRule, OddEastboundEvenWestbound) {
  struct Case {
    float altitude;
    int course;
    float remaining;
    float expected;
  } cases[] = {
      {60, 90, 300, 70},   // 6.4 rounds to 6, even eastbound: up to 7000 ft
      {60, 90, 120, 50},   // no longer climbing: down to 5000 ft
      {60, 360, 300, 70},  // due north is eastbound
      {70, 360, 300, 70},
      {60, 180, 300, 60},  // 180 is westbound, 6 is even already
      {70, 270, 300, 80},
      {71, 270, 300, 80},  // 7.5 rounds to 8: even, stays
      {70, 270, 120, 60},
      {120, 90, 80, 110},  // within 100 nm and high above the minimum: 1000 ft down, then odd
  };
  for (const Case& c : cases) {
    LegAltitude leg{c.altitude, 30, ' ', windLevel(c.altitude)};
    LegContext context = longWayToGo(c.course);
    context.distanceRemaining = c.remaining;
    hemiAlt(leg, AltitudeRulesState{}, context);
    EXPECT_EQ(leg.altitude, c.expected) << c.altitude << " on " << c.course << ", " << c.remaining << " nm";
  }
}

TEST(MinimumAltitude, RaisesAndMarks) {
  LegAltitude low{60, 80, ' ', 3};
  raiseToMea(low);
  EXPECT_EQ(low.altitude, 80);
  EXPECT_EQ(low.meaMark, 'y');
  LegAltitude high{90, 80, ' ', 4};
  raiseToMea(high);
  EXPECT_EQ(high.altitude, 90);
  EXPECT_EQ(high.meaMark, ' ');
}

TEST(AirwayBand, AboveTheCeilingFliesAtTheCeiling) {
  AltitudeRulesState rules;
  LegAltitude leg{250, 30, ' ', 7};
  airwayBand(rules, "!V8   ", leg);
  EXPECT_EQ(rules.ceiling, 180);
  EXPECT_EQ(rules.floor, 30);
  EXPECT_EQ(leg.altitude, 180);  // not the floor, 3000 ft
  airwayBand(rules, "[J60  ", leg);
  EXPECT_EQ(rules.ceiling, 440);
  EXPECT_EQ(rules.floor, 180);
  EXPECT_EQ(leg.altitude, 180);
  airwayBand(rules, "!A1   ", leg);  // neither Jet nor Victor: the band stays
  EXPECT_EQ(rules.ceiling, 440);
}

// The whole rule set of one leg, against the altitudes a pilot would file:
// the lowest cruising altitude of the direction's parity that is not under
// the segment's MEA, and never under 3000 ft.
TEST(LegCruiseAltitude, NeverUnderTheFloorOrTheMea) {
  struct Case {
    const char* what;
    bool active;       // a leg entry passed since the start
    float altitude;    // the wind line's
    float mea;         // the segment's, 0 on a direct leg
    int course;
    float remaining;   // nm to go, of a 400 nm trip (its fifth is 80 nm)
    int16_t maximum;
    float expected;
    char mark;
  } cases[] = {
      {"direct leg eastbound, last fifth", true, 30, 0, 90, 50, 120, 30, ' '},
      {"direct leg westbound, last fifth: not 2000 ft", true, 30, 0, 270, 50, 120, 40, ' '},
      {"direct leg near the end, high above the floor", true, 90, 0, 270, 50, 120, 80, ' '},
      {"first leg under the floor", false, 20, 0, 90, 390, 120, 30, 'y'},
      {"first leg under its MEA (CUGGA 5500 ft)", false, 50, 55, 269, 390, 120, 60, 'y'},
      {"first leg above its MEA keeps its altitude", false, 50, 36, 269, 390, 120, 50, ' '},
      {"last fifth on a 7000 ft MEA, westbound", true, 70, 70, 273, 50, 120, 80, ' '},
      {"last fifth on a 7000 ft MEA, eastbound", true, 70, 70, 90, 50, 120, 70, ' '},
      {"MEA above the maximum altitude: the MEA", true, 50, 70, 273, 50, 40, 70, 'y'},
      {"MEA above the maximum altitude, far out", true, 60, 70, 273, 300, 40, 70, 'y'},
      {"MEA above the maximum, first leg", false, 50, 55, 272, 390, 40, 55, 'y'},
      {"the parity above an MEA under the maximum", true, 60, 70, 273, 300, 75, 80, 'y'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AltitudeRulesState rules;
    rules.active = c.active;
    LegContext context = longWayToGo(c.course);
    context.tripFifth = 80;
    context.distanceRemaining = c.remaining;
    context.maximumAltitude = c.maximum;
    LegAltitude leg{c.altitude, c.mea, ' ', windLevel(c.altitude)};
    EXPECT_FALSE(legCruiseAltitude(leg, rules, context, false));
    EXPECT_EQ(leg.altitude, c.expected);
    EXPECT_EQ(leg.meaMark, c.mark);
    EXPECT_GE(leg.altitude, std::max(c.mea, 30.0f));
    EXPECT_EQ(leg.minimumAltitude, std::max(c.mea, 30.0f));
    EXPECT_EQ(leg.level, windLevel(leg.altitude));
  }
}

// A northbound leg at 6000 ft with the winds given at 3000, 6000 and 9000 ft
// (all at standard temperature).
WindsRecord northbound(const std::string& at30, const std::string& at60, const std::string& at90) {
  WindsRecord r = noWinds();
  auto put = [&r](int level, const std::string& wind, const char* temp) {
    if (wind.empty()) return;
    r[static_cast<size_t>(level - 1)] = {wind.substr(0, 3), wind.substr(3, 3), temp};
  };
  put(2, at30, "+09");
  put(3, at60, "+03");
  put(4, at90, "-03");
  return r;
}

TEST(Optimisation, ClimbsToAFasterLevelAbove) {
  // 30 kt of tail wind at 9000 ft against none at 6000 ft.
  WindsRecord winds = northbound("000  0", "000  0", "180 30");
  LegContext c = longWayToGo(360);
  c.winds = &winds;
  int below = levelGs(winds, 2, 360, 150), here = levelGs(winds, 3, 360, 150), above = levelGs(winds, 4, 360, 150);
  EXPECT_EQ(above, static_cast<int>(std::lround(testing::ownTrueAirspeed(150, 90, -3) + 30)));
  EXPECT_GT(above, here + 5);
  EXPECT_LT(below, here);
  LegAltitude leg{60, 30, ' ', 3};
  EXPECT_TRUE(optimizeAlt(leg, AltitudeRulesState{}, c));
  EXPECT_EQ(leg.altitude, 90);

  // Not when the maximum altitude or the airway's ceiling is reached.
  LegAltitude capped{60, 30, ' ', 3};
  c.maximumAltitude = 60;
  optimizeAlt(capped, AltitudeRulesState{}, c);
  EXPECT_EQ(capped.altitude, 60);
}

TEST(Optimisation, ClimbIsLoweredTillTheLegCanReachIt) {
  WindsRecord winds = northbound("", "000  0", "180 30");
  LegContext c = longWayToGo(360);
  c.winds = &winds;
  c.maximumAltitude = 80;  // 9000 ft is above it: 8000 ft is taken
  LegAltitude leg{60, 30, ' ', 3};
  optimizeAlt(leg, AltitudeRulesState{}, c);
  EXPECT_EQ(leg.altitude, 80);
  // A 1 nm leg climbs at most 20 degrees: 60 + 6076 x 0.00364 = 82.
  c.maximumAltitude = 250;
  c.segmentDistance = 1;
  LegAltitude shortLeg{60, 30, ' ', 3};
  optimizeAlt(shortLeg, AltitudeRulesState{}, c);
  EXPECT_EQ(shortLeg.altitude, 80);
}

TEST(Optimisation, DescendsToAFasterLevelBelow) {
  // Head wind at 6000 ft, calm at 3000 ft, no data at 9000 ft.
  WindsRecord winds = northbound("000  0", "360 40", "");
  LegContext c = longWayToGo(360);
  c.winds = &winds;
  LegAltitude leg{60, 0, ' ', 3};
  EXPECT_TRUE(optimizeAlt(leg, AltitudeRulesState{}, c));
  EXPECT_EQ(leg.altitude, 30);
  // Not below the minimum altitude + 1000 ft.
  LegAltitude high{60, 25, ' ', 3};
  optimizeAlt(high, AltitudeRulesState{}, c);
  EXPECT_EQ(high.altitude, 60);
}

TEST(Optimisation, FiveKnotsAreNotEnough) {
  // G2 + 5 < G3: a level 5 kt faster does not win, 6 kt does. The speeds
  // are made by a tail wind at 9000 ft on top of the true airspeed there.
  WindsRecord winds = northbound("", "000  0", "");
  LegContext c = longWayToGo(360);
  c.winds = &winds;
  int here = levelGs(winds, 3, 360, 150);
  int calmAbove = static_cast<int>(std::lround(testing::ownTrueAirspeed(150, 90, -3)));
  for (int gain : {5, 6}) {
    int tail = here + gain - calmAbove;
    ASSERT_GE(tail, 0);
    winds[3] = {"180", padLeft(std::to_string(tail), 3), "-03"};
    ASSERT_EQ(levelGs(winds, 4, 360, 150), here + gain);
    LegAltitude leg{60, 30, ' ', 3};
    optimizeAlt(leg, AltitudeRulesState{}, c);
    EXPECT_EQ(leg.altitude, gain == 5 ? 60 : 90) << gain;
  }
}

// The second leg after a departure airport (the leg counter still -1, so
// no hemispheric rounding): the wind is read at the level climbed to.
TEST(Optimisation, TheWindLevelFollowsTheClimb) {
  WindsRecord winds = northbound("000  0", "000  0", "180 30");
  LegContext c = longWayToGo(360);
  c.winds = &winds;
  AltitudeRulesState rules;
  rules.active = true;
  rules.legCounter = -1;
  LegAltitude leg{60, 0, ' ', 3};
  EXPECT_TRUE(legCruiseAltitude(leg, rules, c, true));
  EXPECT_EQ(leg.altitude, 90);
  EXPECT_EQ(leg.level, 4);
}

TEST(Optimisation, NoneAtTheLowestOrHighestLevel) {
  WindsRecord winds = northbound("000  0", "000  0", "180 30");
  LegContext c = longWayToGo(360);
  c.winds = &winds;
  LegAltitude lowest{10, 0, ' ', 1}, highest{530, 0, ' ', 12};
  EXPECT_FALSE(optimizeAlt(lowest, AltitudeRulesState{}, c));
  EXPECT_FALSE(optimizeAlt(highest, AltitudeRulesState{}, c));
}

}  // namespace
}  // namespace wd
