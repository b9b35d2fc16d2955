#include "navdb/sphere_bound.h"

#include <cmath>

#include "navdb/sphere.h"

namespace wd {
namespace {

// There greatCircleLeg's analogies give the plain spherical distance: the
// mean colatitude below 90 degrees and the longitude span below 180.
constexpr float kLowestArcsec = 3600, kHighestArcsec = 89 * 3600.0f, kWidestArcsec = 90 * 3600.0f;

// Far more than greatCircleLeg's rounding (its float colatitudes and
// longitude difference: well under a metre) and its single result.
constexpr double kSlackMetres = 50, kSlackShare = 1e-5;

}  // namespace

SpherePoint spherePoint(float lat, float lon) {
  // The colatitude as greatCircleLeg takes it, subtracted in single.
  const double colat = static_cast<double>(kArcsec90 - lat) * kRadiansPerArcsec;
  const double l = static_cast<double>(lon) * kRadiansPerArcsec;
  return {std::sin(colat) * std::cos(l), std::sin(colat) * std::sin(l), std::cos(colat), lon,
          lat >= kLowestArcsec && lat <= kHighestArcsec};
}

LegBound legBoundNm(const SpherePoint& a, const SpherePoint& b, double nm) {
  if (!a.bounded || !b.bounded || std::fabs(static_cast<double>(a.lon) - b.lon) > kWidestArcsec) return LegBound::kUnsure;
  // The squared chord is 2 - 2 cos of the angle: between x^2 - x^4 / 12
  // and x^2 of it, and rising with it up to half a turn.
  const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  const double chord2 = dx * dx + dy * dy + dz * dz;
  const double angle = nm * kMetresPerNm / kEarthRadius;
  const double slack = kSlackMetres / kEarthRadius + angle * kSlackShare;
  const double below = angle - slack, above = angle + slack;
  if (above > 1) return LegBound::kUnsure;
  if (below > 0 && chord2 <= below * below - below * below * below * below / 12) return LegBound::kWithin;
  if (chord2 >= above * above) return LegBound::kBeyond;
  return LegBound::kUnsure;
}

}  // namespace wd
