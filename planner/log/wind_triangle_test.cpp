/*
 * Checks the level table, the true airspeed and the wind triangle against fixed numbers and
 * against helpers that solve the same problems separately. The triangle helper finds the
 * correction with an arcsine where the planner uses a root and an arctangent, so the two can be
 * compared as separate results. Headings and ground speeds are compared after rounding to whole
 * numbers.
 */
#include "planner/log/wind_triangle.h"

#include <gtest/gtest.h>

#include "planner/log/wind_test_support.h"

namespace wd {
namespace {

using testing::ownTriangle;
using testing::ownTrueAirspeed;

// Pairs lie on either side of each switch, such as 14 and 16 around 1500 ft, and avoid the exact
// halves. 600 and -20 reach the clamps.
TEST(WindLevel, ByWholeThousandsOfFeet) {
  struct Case {
    float hundreds;
    int level;
  } cases[] = {
      {0, 1},    {14, 1},   {16, 2},   {44, 2},   {46, 3},   {74, 3},   {76, 4},   {104, 4},  {106, 5},
      {154, 5},  {156, 6},  {214, 6},  {216, 7},  {274, 7},  {276, 8},  {324, 8},  {326, 9},  {364, 9},
      {366, 10}, {414, 10}, {416, 11}, {494, 11}, {496, 12}, {530, 12}, {600, 12}, {-20, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(windLevel(c.hundreds), c.level) << c.hundreds;
}

TEST(TrueAirspeed, StandardAndNonStandardAtmosphere) {
  // 150 kt at 9000 ft standard: 150 x (0.9768 + 0.0000116 x 9000) = 162.18.
  EXPECT_NEAR(trueAirspeedAt(150, 90, false, 0), 162.18, 0.005);
  // The cast drops the fraction, so -2.82, the standard value at 9000 ft, is tested as -2, 0.82
  // degrees above it.
  for (double celsius : {-20.0, -2.82, 10.0})
    EXPECT_NEAR(trueAirspeedAt(150, 90, true, static_cast<int>(celsius)),
                ownTrueAirspeed(150, 90, static_cast<int>(celsius)), 1e-9);
}

TEST(WindTriangle, AgainstTheVectorSum) {
  struct Case {
    double tas;
    int course, windFrom, windSpeed;
  } cases[] = {
      {162.18, 360, 270, 20},  // the left crosswind of a northbound leg: heading 353, 161 kt
      {150, 90, 90, 40},       // head wind
      {150, 90, 270, 40},      // tail wind
      {120, 45, 200, 35},
      {250, 310, 20, 95},
      {100, 180, 135, 60},
      {140, 5, 90, 30},        // the heading wraps past 360
  };
  for (const Case& c : cases) {
    WindSolution s = windTriangle(c.tas, c.course, c.windFrom, c.windSpeed);
    testing::OwnTriangle own = ownTriangle(c.tas, c.course, c.windFrom, c.windSpeed);
    SCOPED_TRACE(std::to_string(c.course) + " " + std::to_string(c.windFrom) + "/" + std::to_string(c.windSpeed));
    EXPECT_TRUE(s.flyable);
    EXPECT_EQ(s.heading, own.heading);
    EXPECT_EQ(s.groundSpeed, own.groundSpeed);
  }
  WindSolution northbound = windTriangle(162.18, 360, 270, 20);
  EXPECT_EQ(northbound.heading, 353);
  EXPECT_EQ(northbound.groundSpeed, 161);
}

TEST(WindTriangle, CrosswindNotBelowTheAirspeedIsNoGroundSpeed) {
  // The crosswind comes out as -81 here, so it is its magnitude that must be compared with the
  // airspeed.
  WindSolution s = windTriangle(80, 360, 90, 81);
  EXPECT_FALSE(s.flyable);
  EXPECT_EQ(s.groundSpeed, 0);
}

}  // namespace
}  // namespace wd
