// Test helpers: a wind triangle worked out independently of the planner's
// (from the air and wind vectors), and WINDSALO records laid out by hand.
#pragma once

#include <cmath>
#include <string>

#include "common/numbers.h"

namespace wd::testing {

struct OwnTriangle {
  int heading;
  int groundSpeed;
};

// The heading whose air vector plus the wind vector points along the
// course; the ground speed is the length of that sum.
inline OwnTriangle ownTriangle(double tas, double course, double windFrom, double windSpeed) {
  const double rad = M_PI / 180;
  // The wind blows towards windFrom + 180; its part across the course must
  // be cancelled by the air vector's.
  double across = windSpeed * std::sin((windFrom - course) * rad);
  double wca = std::asin(across / tas);
  double heading = course + wca / rad;
  double ground = tas * std::cos(wca) - windSpeed * std::cos((windFrom - course) * rad);
  int h = static_cast<int>(std::lround(heading));
  if (h <= 0) h += 360;
  if (h > 360) h -= 360;
  return {h, static_cast<int>(std::lround(ground))};
}

// True airspeed at altitude hundreds of feet and temperature C: 2.32 % a
// thousand feet less than KTAS at sea level, then 1.16 % a thousand feet,
// and 0.12 % a degree of deviation from the standard 15 - 1.98 per 1000 ft.
inline double ownTrueAirspeed(int ktas, double hundreds, double celsius) {
  double deviation = celsius - (15 - 0.198 * hundreds);
  return ktas * (1 - 0.0232 + 0.0116 * hundreds / 10 + 0.0000116 * 104 * deviation);
}

// One WINDSALO slot: direction, speed, temperature right-aligned in 3.
inline std::string slot(const std::string& dir, const std::string& speed, const std::string& temp) {
  return padLeft(dir, 3) + padLeft(speed, 3) + padLeft(temp, 3);
}

// A 108-byte record from 12 slots (blank where not given).
inline std::string windsRecordBytes(const std::vector<std::string>& slots) {
  std::string bytes;
  for (size_t i = 0; i < 12; ++i) bytes += i < slots.size() ? padRight(slots[i], 9) : std::string(9, ' ');
  return bytes;
}

}  // namespace wd::testing
