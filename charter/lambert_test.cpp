// The chart's projection against the spherical Lambert formulas written out
// here, and the published worked example for them (standard parallels 33
// and 45 N, origin 23 N 96 W, unit sphere: 35 N 75 W is at x 0.2966785,
// y 0.2462112).
#include "charter/lambert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace wd {
namespace {

TEST(Lambert, WorkedExampleOfTheSphere) {
  Lambert c = makeLambert(33, 45, 23, -96);
  EXPECT_NEAR(c.n, 0.6304777, 1e-7);
  Projected p = project(c, 35, -75);
  EXPECT_NEAR(p.x / kEarthRadiusNm, 0.2966785, 1e-7);
  EXPECT_NEAR(p.y / kEarthRadiusNm, 0.2462112, 1e-7);
}

TEST(Lambert, ChartConeAgreesWithTheFormulasAcrossTheCountry) {
  const double rad = std::numbers::pi / 180, lat1 = 33 * rad, lat2 = 45 * rad, lat0 = 39 * rad;
  auto t = [](double phi) { return std::tan(std::numbers::pi / 4 + phi / 2); };
  double n = std::log(std::cos(lat1) / std::cos(lat2)) / std::log(t(lat2) / t(lat1));
  double F = std::cos(lat1) * std::pow(t(lat1), n) / n;
  double rho0 = kEarthRadiusNm * F / std::pow(t(lat0), n);
  Lambert c = chartLambert(-96);
  for (double lat : {25.0, 33.0, 39.5, 45.0, 49.0})
    for (double lon : {-124.0, -104.67, -96.0, -87.9, -67.0}) {
      double rho = kEarthRadiusNm * F / std::pow(t(lat * rad), n);
      double theta = n * (lon + 96) * rad;
      Projected p = project(c, lat, lon);
      EXPECT_NEAR(p.x, rho * std::sin(theta), 1e-6) << lat << " " << lon;
      EXPECT_NEAR(p.y, rho0 - rho * std::cos(theta), 1e-6) << lat << " " << lon;
    }
  // True to scale on the standard parallels, smaller between them.
  EXPECT_NEAR(scaleFactor(c, 33), 1, 1e-9);
  EXPECT_NEAR(scaleFactor(c, 45), 1, 1e-9);
  EXPECT_LT(scaleFactor(c, 39), 1);
  EXPECT_NEAR(meridianConvergence(c, -86), n * 10, 1e-12);
}

}  // namespace
}  // namespace wd
