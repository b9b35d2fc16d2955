/*
 * Maps positions on a sphere to a flat cone and back, in nautical miles. makeLambert works out the
 * cone's constants once, and the other functions only read them, so a point must be unprojected
 * with the same cone that projected it.
 */
#include "charter/lambert.h"

#include <cmath>
#include <numbers>

namespace wd {
namespace {

constexpr double kRad = std::numbers::pi / 180;

// 1 at the equator and growing without bound towards the north pole.
double tanHalf(double latitude) { return std::tan(std::numbers::pi / 4 + latitude * kRad / 2); }

}  // namespace

Lambert makeLambert(double parallel1, double parallel2, double originLatitude, double centralMeridian) {
  Lambert c;
  double p1 = parallel1 * kRad, p2 = parallel2 * kRad;
  // With equal parallels the general formula would be 0/0, so the sine, its limit, is used.
  // Parallels 33 and 45 give n = 0.6304777.
  c.n = parallel1 == parallel2 ? std::sin(p1)
                               : std::log(std::cos(p1) / std::cos(p2)) / std::log(tanHalf(parallel2) / tanHalf(parallel1));
  c.f = std::cos(p1) * std::pow(tanHalf(parallel1), c.n) / c.n;
  c.rho0 = kEarthRadiusNm * c.f / std::pow(tanHalf(originLatitude), c.n);
  c.centralMeridian = centralMeridian;
  return c;
}

Lambert chartLambert(double centralMeridian) { return makeLambert(33, 45, 39, centralMeridian); }

Projected project(const Lambert& c, double latitude, double longitudeEast) {
  double rho = kEarthRadiusNm * c.f / std::pow(tanHalf(latitude), c.n);
  // The longitude difference is not wrapped at 180 degrees, so both longitudes must count the same
  // way round.
  double theta = c.n * (longitudeEast - c.centralMeridian) * kRad;
  return {rho * std::sin(theta), c.rho0 - rho * std::cos(theta)};
}

void unproject(const Lambert& c, const Projected& p, double& latitude, double& longitudeEast) {
  double dy = c.rho0 - p.y;
  double rho = std::copysign(std::hypot(p.x, dy), c.n);
  double theta = std::atan2(p.x, dy);
  latitude = (2 * std::atan(std::pow(kEarthRadiusNm * c.f / rho, 1 / c.n)) - std::numbers::pi / 2) / kRad;
  longitudeEast = c.centralMeridian + theta / c.n / kRad;
}

double scaleFactor(const Lambert& c, double latitude) {
  // At 33 N on the chart cone the powers and cosines cancel to exactly 1.
  return c.f * c.n / (std::cos(latitude * kRad) * std::pow(tanHalf(latitude), c.n));
}

double meridianConvergence(const Lambert& c, double longitudeEast) {
  return c.n * (longitudeEast - c.centralMeridian);
}

}  // namespace wd
