/*
 * Checks the sphere functions against separate formulas and hand-worked values. Both leg functions
 * run over each ordered pair of eight navaids, with reference results computed in double from
 * east-positive radians. Further tests cover short, meridian and zero-length legs, then the
 * variation rules and the one-step normalisation. The destination tests feed a computed leg back
 * in and expect its far end. Tolerances follow the single-precision results and the rounded
 * constants, so tightening them can fail correct code.
 */
#include "navdb/sphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "navdb/sphere_testing.h"

namespace wd {
namespace {

using namespace wd::testing;

// Navaid positions (ORD and DEN as published; the others near enough).
const Place kPlaces[] = {
    kOrd,
    kDen,
    {"JFK", arcsec(40, 37, 58.4), arcsec(73, 46, 17.0)},
    {"LAX", arcsec(33, 55, 59.6), arcsec(118, 25, 55.2)},
    {"SEA", arcsec(47, 26, 7.1), arcsec(122, 18, 33.7)},
    {"MIA", arcsec(25, 47, 59.0), arcsec(80, 17, 59.0)},
    {"ANC", arcsec(61, 9, 0.0), arcsec(150, 12, 0.0)},
    {"BOS", arcsec(42, 21, 26.0), arcsec(70, 59, 22.0)},
};

// The same sphere computed another way: haversine and the initial-bearing
// formula, east-positive longitudes in radians.
struct Reference {
  // Metres and true degrees, the units of Leg, held in double.
  double distance, course;
};

Reference reference(const Place& from, const Place& to) {
  // 648000 arc-seconds make 180 degrees, so k turns arc-seconds into radians.
  const double k = std::numbers::pi / 648000;
  double p1 = from.lat * k, p2 = to.lat * k;
  // Negated because the positions count west as positive while these formulas need east positive.
  double l1 = -from.lon * k, l2 = -to.lon * k;
  double h = std::pow(std::sin((p2 - p1) / 2), 2) + std::cos(p1) * std::cos(p2) * std::pow(std::sin((l2 - l1) / 2), 2);
  double dist = 2 * kEarthRadius * std::asin(std::sqrt(h));
  double brg = std::atan2(std::sin(l2 - l1) * std::cos(p2),
                          std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(l2 - l1));
  // atan2 gives -180 to 180 degrees; adding 360 before fmod folds that into 0 to 360. Due north
  // then becomes 360, as greatCircleLeg reports it.
  double deg = std::fmod(brg * 180 / std::numbers::pi + 360, 360);
  return {dist, deg == 0 ? 360 : deg};
}

// Goes the short way round the compass: 359.9 and 0.1 differ by 0.2, not 359.8.
double courseDiff(double a, double b) {
  double d = std::fabs(a - b);
  return std::fmin(d, 360 - d);
}

TEST(GreatCircle, AgreesWithHaversineBetweenNavaids) {
  for (const Place& from : kPlaces) {
    for (const Place& to : kPlaces) {
      // Both loops walk the same array, so equal addresses mean the same place. The other 56 pairs
      // include each leg in both directions.
      if (&from == &to) continue;
      SCOPED_TRACE(std::string(from.name) + "-" + to.name);
      Leg leg = greatCircleLeg(from.lat, from.lon, to.lat, to.lon);
      Reference ref = reference(from, to);
      // Single-precision storage of up to 5000 km and the constants' 7 digits.
      EXPECT_NEAR(leg.distance, ref.distance, 1.0 + ref.distance * 2e-7);
      EXPECT_LT(courseDiff(leg.course, ref.course), 2e-4);
      EXPECT_GT(leg.course, 0);
      EXPECT_LE(leg.course, 360);
    }
  }
  Leg ordDen = greatCircleLeg(kOrd.lat, kOrd.lon, kDen.lat, kDen.lon);
  EXPECT_NEAR(ordDen.distance / 1852, 769.5, 1);  // about 770 nm
  EXPECT_NEAR(ordDen.course, 266, 1);             // a little south of west
}

TEST(Rhumb, CloseToTheTrueRhumbLine) {
  // Mercator rhumb line on the same sphere; the leg's departure from the
  // mean of the end cosines differs by a small fraction.
  auto trueRhumb = [](const Place& a, const Place& b) {
    const double k = std::numbers::pi / 648000;
    // The minus sign turns the west-positive difference into an east-positive one.
    double p1 = a.lat * k, p2 = b.lat * k, dl = -(b.lon - a.lon) * k;
    // The difference of the two latitudes as stretched on a Mercator chart, where a rhumb line is
    // straight.
    double dpsi = std::log(std::tan(std::numbers::pi / 4 + p2 / 2) / std::tan(std::numbers::pi / 4 + p1 / 2));
    // On one parallel the quotient would be 0 / 0; its limit there is the cosine of the latitude.
    double q = std::fabs(dpsi) > 1e-12 ? (p2 - p1) / dpsi : std::cos(p1);
    double dist = std::sqrt(std::pow(p2 - p1, 2) + q * q * dl * dl) * kEarthRadius;
    // Due north may stay 0 here, since courseDiff counts 0 and 360 as the same course.
    double brg = std::fmod(std::atan2(dl, dpsi) * 180 / std::numbers::pi + 360, 360);
    return Reference{dist, brg};
  };
  for (const Place& from : kPlaces) {
    for (const Place& to : kPlaces) {
      if (&from == &to) continue;
      SCOPED_TRACE(std::string(from.name) + "-" + to.name);
      Leg leg = rhumbLeg(from.lat, from.lon, to.lat, to.lon);
      Reference ref = trueRhumb(from, to);
      // One percent and one degree allow for the mean of the end cosines, which is only near the
      // true departure on legs that cross many latitudes.
      EXPECT_NEAR(leg.distance, ref.distance, ref.distance * 0.01);
      EXPECT_LT(courseDiff(leg.course, ref.course), 1.0);
    }
  }
}

// Offsets of at most 600 arc-seconds, 10 nm of latitude, where the curve of the great circle
// hardly shows. The zero offset is skipped because its course means nothing.
TEST(Legs, ShortLegsAgreeInBothModes) {
  float lat = kOrd.lat, lon = kOrd.lon;
  for (float dLat : {-600.f, 0.f, 300.f})
    for (float dLon : {-600.f, 0.f, 450.f}) {
      if (dLat == 0 && dLon == 0) continue;
      Leg gc = greatCircleLeg(lat, lon, lat + dLat, lon + dLon);
      Leg rl = rhumbLeg(lat, lon, lat + dLat, lon + dLon);
      EXPECT_NEAR(gc.distance, rl.distance, 1.0) << dLat << " " << dLon;
      EXPECT_LT(courseDiff(gc.course, rl.course), 0.1) << dLat << " " << dLon;
    }
}

TEST(Legs, LongEastWestLegIsNotDueWest) {
  Place east{"E", arcsec(45, 0, 0), arcsec(70, 0, 0)}, west{"W", arcsec(45, 0, 0), arcsec(120, 0, 0)};
  Leg gc = greatCircleLeg(east.lat, east.lon, west.lat, west.lon);
  Leg rl = rhumbLeg(east.lat, east.lon, west.lat, west.lon);
  // Equal latitudes make north 0, so the arctangent is 0 and the westward branch gives 0 + 270.
  EXPECT_FLOAT_EQ(rl.course, 270);
  EXPECT_GT(gc.course, 280);  // the great circle starts out north of west
  EXPECT_LT(gc.distance, rl.distance);
}

TEST(Legs, SameMeridianAndDueNorth) {
  for (auto leg : {&rhumbLeg, &greatCircleLeg}) {
    Leg north = leg(arcsec(40, 0, 0), kOrd.lon, arcsec(41, 0, 0), kOrd.lon);
    EXPECT_NEAR(north.distance, kSixtyNm, 0.05);  // 60 nm is 111120 m
    // The great-circle course may land just above 0 instead of at 360; roundedCourse makes both
    // 360.
    EXPECT_EQ(roundedCourse(north.course), 360);
    Leg south = leg(arcsec(41, 0, 0), kOrd.lon, arcsec(40, 30, 0), kOrd.lon);
    EXPECT_NEAR(south.distance, 1800 * 30.8666668, 0.05);
    EXPECT_NEAR(south.course, 180, 1e-3);
  }
  // Exact equality holds for the rhumb leg alone: with no longitude change the departure is 0, the
  // course is a constant and the distance is the 1800 arc-seconds of latitude.
  Leg rl = rhumbLeg(arcsec(41, 0, 0), kOrd.lon, arcsec(40, 30, 0), kOrd.lon);
  EXPECT_EQ(rl.course, 180);
  EXPECT_EQ(rl.distance, static_cast<float>(1800 * 30.8666668));
}

TEST(Legs, IdenticalFixesGiveAZeroLeg) {
  Leg gc = greatCircleLeg(kOrd.lat, kOrd.lon, kOrd.lat, kOrd.lon);
  // Not exactly 0, because greatCircleLeg replaces equal latitudes by 0.001 arc-second, about 3
  // cm.
  EXPECT_LT(gc.distance, 0.1);
  EXPECT_TRUE(std::isfinite(gc.course));
  EXPECT_EQ(rhumbLeg(kOrd.lat, kOrd.lon, kOrd.lat, kOrd.lon).distance, 0);
}

TEST(MagneticCourses, HalfNauticalMileRule) {
  EXPECT_EQ(magneticCourse(90, 900, "10W"), 90);
  // The limit itself still counts as short, since the leg must be longer than 926 m.
  EXPECT_EQ(magneticCourse(90, 926, "10W"), 90);
  EXPECT_EQ(magneticCourse(90, 1000, "10W"), 100);  // true to magnetic: west adds
  EXPECT_EQ(magneticCourse(90, 1000, " 5E"), 85);
  // 355 + 8 = 363, which normalises to 3.
  EXPECT_EQ(magneticCourse(355, 1000, " 8W"), 3);
}

TEST(ApplyVar, Cases) {
  // The first six characters of var are skipped. In "IL 650 2W" the degrees are " 2" and the
  // letter is W, so 100 becomes 98.
  struct Case {
    const char* var;
    int bearing, sign, want;
  };
  const Case cases[] = {
      {"      10W", 5, 1, 355},    // magnetic to true, west
      {"      10E", 355, 1, 5},    // 365 - 360
      {"      10W", 355, -1, 5},   // true to magnetic, west
      {"      10E", 5, -1, 355},
      {"       3E", 357, 1, 360},  // 360 stays
      {"      10X", 400, 1, 400},  // not E or W: unchanged and unnormalised
      {"      10", 400, 1, 400},   // too short
      {"IL 650 2W", 100, 1, 98},   // a whole station text
  };
  for (const Case& c : cases) {
    int b = c.bearing;
    applyVar(c.var, b, c.sign);
    EXPECT_EQ(b, c.want) << c.var << " " << c.bearing << " " << c.sign;
  }
}

TEST(Norm360, OneStep) {
  // Just one turn is added or taken off, so 725 ends at 365 and -370 at -10. Both 0 and 360 stay
  // as they are.
  for (auto [in, want] : {std::pair{-10, 350}, {0, 0}, {360, 360}, {361, 1}, {725, 365}, {-370, -10}}) {
    int b = in;
    norm360(b);
    EXPECT_EQ(b, want) << in;
  }
}

TEST(DestPoint, Directions) {
  const float lat0 = kOrd.lat, lon0 = kOrd.lon;
  const float dist = 100 * kMetresPerNm;
  struct Case {
    float course;
    // West is positive, so an eastward course such as 90 lowers the longitude and has lonSign -1.
    int latSign, lonSign;  // of the change
  };
  for (Case c : {Case{360, 1, 0}, Case{0, 1, 0}, Case{180, -1, 0}, Case{90, 0, -1}, Case{270, 0, 1},
                 Case{45, 1, -1}, Case{225, -1, 1}}) {
    float lon = lon0, lat = lat0;
    destPoint(lon, lat, dist, c.course);
    SCOPED_TRACE(c.course);
    if (c.lonSign == 0) {
      EXPECT_NEAR(lon, lon0, 0.1);
    } else {
      EXPECT_EQ(lon > lon0, c.lonSign > 0);
      // At 45 degrees about 71 of the 100 nm go sideways, over 4200 arc-seconds even at the
      // equator, so 3000 leaves room.
      EXPECT_GT(std::fabs(lon - lon0), 3000);
    }
    if (c.latSign == 0) {
      EXPECT_NEAR(lat, lat0, 100);  // a great circle leaves the parallel towards the equator
    } else {
      EXPECT_EQ(lat > lat0, c.latSign > 0);
    }
  }
  float lon = lon0, lat = lat0;
  destPoint(lon, lat, kSixtyNm, 0);
  // Exact, because a course of 0 makes the sine of the angle 0 and nothing is subtracted from the
  // longitude.
  EXPECT_EQ(lon, lon0);
  EXPECT_NEAR(lat, lat0 + 3600, 0.1);
}

TEST(DestPoint, ReachesTheFarEndOfALeg) {
  for (const Place& to : kPlaces) {
    if (to.name == kOrd.name) continue;
    SCOPED_TRACE(to.name);
    // The round trip uses the unrounded course; a course in whole degrees would miss the far end
    // by far more than the tolerance.
    Leg leg = greatCircleLeg(kOrd.lat, kOrd.lon, to.lat, to.lon);
    float lon = kOrd.lon, lat = kOrd.lat;
    destPoint(lon, lat, leg.distance, leg.course);
    // The two sets of constants differ in the seventh digit: a few arc-seconds at 2000 nm.
    EXPECT_NEAR(lat, to.lat, 1 + leg.distance * 2e-6);
    EXPECT_NEAR(lon, to.lon, 1 + leg.distance * 2e-6);
  }
}

TEST(LatLonText, Padding) {
  EXPECT_EQ(latLonText(arcsec(87, 45, 30), arcsec(41, 0, 7)), "410007 874530");
  EXPECT_EQ(latLonText(arcsec(87, 45, 30), arcsec(41, 5, 7)), "410507 874530");
  // Latitude 9 is padded to " 9" and longitude 104 fills its three places; the two literals join
  // into one 13-character text.
  EXPECT_EQ(latLonText(arcsec(104, 0, 0), arcsec(9, 9, 9)), " 90909104" "0000");
  EXPECT_EQ(latLonText(arcsec(87, 45, 30.9f), arcsec(41, 0, 59.99f)), "410059 874530");  // seconds cut, not rounded
  EXPECT_EQ(latLonText(arcsec(87, 45, 30), arcsec(41, 0, 7)).size(), 13u);
}

}  // namespace
}  // namespace wd
