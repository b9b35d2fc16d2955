// Whether a great-circle leg is within some miles, answered without
// trigonometry where the answer is plain: most of the airway graph's checks
// of a navaid against its neighbour are far inside their limit. Each point
// is a unit vector, made once; a pair's chord is then a few products.
#pragma once

namespace wd {

struct SpherePoint {
  double x = 0, y = 0, z = 0;
  float lon = 0;
  bool bounded = false;  // within the latitudes the bound holds for
};

// A position in arc-seconds, north and west positive.
SpherePoint spherePoint(float lat, float lon);

enum class LegBound { kWithin, kBeyond, kUnsure };

// kWithin when greatCircleLeg(a, b).distance / kMetresPerNm <= nm surely,
// kBeyond when it is surely not, kUnsure near the limit or outside the
// latitudes (1 to 89 north) and longitude spans (90 degrees) the bound is
// made for.
LegBound legBoundNm(const SpherePoint& a, const SpherePoint& b, double nm);

}  // namespace wd
