#include "navdb/sphere_bound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "navdb/sphere.h"
#include "navdb/sphere_testing.h"

namespace wd {
namespace {

using namespace wd::testing;

bool within(float lat1, float lon1, float lat2, float lon2, double nm) {
  return greatCircleLeg(lat1, lon1, lat2, lon2).distance / kMetresPerNm <= nm;
}

// Limits about each leg's own length, from far inside it to far beyond,
// some a few metres from it.
constexpr double kShares[] = {0.2, 0.9, 1.0, 1.1, 3};
constexpr double kMiles[] = {-100, -1, -0.05, -0.002, -0.0002, 0, 0.0002, 0.002, 0.05, 1, 100};

// Wherever the bound answers, greatCircleLeg answers the same; far from
// the limit it always answers.
TEST(SphereBound, AgreesWithTheLegWhereverItAnswers) {
  std::vector<Place> places = {kOrd, kDen, {"SEA", arcsec(47, 26, 7.1), arcsec(122, 18, 33.7)},
                               {"VKZ", arcsec(30, 30, 0), arcsec(84, 0, 0)},
                               {"EQL", arcsec(39, 48, 45.1), arcsec(104, 0, 0)},  // DEN's latitude
                               {"MRD", arcsec(40, 0, 0), arcsec(87, 54, 17.6)}};  // ORD's meridian
  // And many more, from 1 to 89 north, one pseudo-random sequence.
  uint64_t seed = 12345;
  auto next = [&seed](float lo, float hi) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return lo + (hi - lo) * static_cast<float>(seed >> 40) / 16777216.0f;
  };
  for (int i = 0; i < 200; ++i) {
    const float lat = next(3600, 89 * 3600), lon = next(-180 * 3600, 180 * 3600);
    places.push_back({"RND", lat, lon});
    // A near neighbour, as an airway's are.
    places.push_back({"NBR", lat + next(-7200, 7200), lon + next(-7200, 7200)});
  }
  int answered = 0, farAnswered = 0, far = 0;
  for (const Place& a : places)
    for (const Place& b : places) {
      const SpherePoint p = spherePoint(a.lat, a.lon), q = spherePoint(b.lat, b.lon);
      const double nm = greatCircleLeg(a.lat, a.lon, b.lat, b.lon).distance / kMetresPerNm;
      for (double share : kShares)
        for (double miles : kMiles) {
          const double limit = nm * share + miles;
          const LegBound bound = legBoundNm(p, q, limit);
          if (bound == LegBound::kUnsure) continue;
          ++answered;
          ASSERT_EQ(bound == LegBound::kWithin, within(a.lat, a.lon, b.lat, b.lon, limit))
              << a.name << " " << a.lat << "," << a.lon << " " << b.name << " " << b.lat << "," << b.lon << " limit " << limit;
        }
      const bool inside = a.lat >= 3600 && b.lat >= 3600 && a.lat <= 89 * 3600 && b.lat <= 89 * 3600 &&
                          std::abs(a.lon - b.lon) <= 90 * 3600 && nm < 1500;
      if (!inside) continue;
      for (double share : {0.5, 2.0}) {
        ++far;
        farAnswered += legBoundNm(p, q, nm * share + 21) != LegBound::kUnsure;
      }
    }
  EXPECT_GT(answered, 0);
  EXPECT_EQ(farAnswered, far);
}

// Where the bound is not made for, it leaves the answer to the leg.
TEST(SphereBound, UnsureOutsideItsLatitudesAndSpans) {
  struct Case {
    float lat1, lon1, lat2, lon2;
  } cases[] = {
      {arcsec(-10, 0, 0), arcsec(80, 0, 0), arcsec(-10, 30, 0), arcsec(80, 0, 0)},   // south
      {arcsec(0, 30, 0), arcsec(80, 0, 0), arcsec(2, 0, 0), arcsec(80, 0, 0)},       // below 1 north
      {arcsec(89, 30, 0), arcsec(80, 0, 0), arcsec(88, 0, 0), arcsec(80, 0, 0)},     // near the pole
      {arcsec(60, 0, 0), arcsec(100, 0, 0), arcsec(60, 0, 0), arcsec(-100, 0, 0)},  // over 90 degrees apart
  };
  for (const Case& c : cases)
    for (double nm : {1.0, 100.0, 10000.0})
      EXPECT_EQ(legBoundNm(spherePoint(c.lat1, c.lon1), spherePoint(c.lat2, c.lon2), nm), LegBound::kUnsure)
          << c.lat1 << " " << c.lon1 << " " << nm;
}

}  // namespace
}  // namespace wd
