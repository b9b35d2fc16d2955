// Test support: places on the sphere by their published positions.
#pragma once

namespace wd::testing {

inline float arcsec(double deg, double min, double sec) { return static_cast<float>(deg * 3600 + min * 60 + sec); }

struct Place {
  const char* name;
  float lat, lon;
};

// Two navaids as published.
inline const Place kOrd{"ORD", arcsec(41, 59, 15.6), arcsec(87, 54, 17.6)};
inline const Place kDen{"DEN", arcsec(39, 48, 45.1), arcsec(104, 39, 38.7)};

}  // namespace wd::testing
