/*
 * Works out what a wind does to a flight: an altitude selects a wind level, the sea-level airspeed
 * is corrected to the true one, and windTriangle splits the wind into a part across and a part
 * along the course. The airspeed left after cancelling the crosswind, less the headwind part, is
 * the ground speed. The functions keep no state.
 */
#include "planner/log/wind_triangle.h"

#include <cmath>

#include "common/numbers.h"
#include "navdb/sphere.h"

namespace wd {
namespace {

// By whole thousands of feet 0..53.
constexpr std::array<int8_t, 54> kLevelOfThousands = {
    1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7,
    7, 8, 8, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10, 10, 10, 11, 11, 11, 11, 11, 11, 11, 11, 12, 12, 12, 12};

}  // namespace

int windLevel(float altitude) {
  double k = roundHalfEven(altitude / 10.0);
  // Clamped to the table's range: -2000 ft uses entry 0, 60000 ft entry 53.
  if (k < 0) k = 0;
  if (k > 53) k = 53;
  return kLevelOfThousands[static_cast<size_t>(k)];
}

double trueAirspeedAt(int ktas, float altitude, bool temperatureKnown, int temperature) {
  double density = temperatureKnown ? 104 * (temperature - standardTemperature(altitude)) : 0;
  return ktas * (0.9768 + 0.0000116 * (100.0 * altitude + density));
}

WindSolution windTriangle(double trueAirspeed, int course, int windDirection, int windSpeed) {
  WindSolution out;
  double a = (course - windDirection) * kRadiansPerDegree;
  double cross = windSpeed * std::sin(a), along = windSpeed * std::cos(a);
  // Tested before the root, so g is above zero for the division below.
  if (std::fabs(cross) >= trueAirspeed) return out;
  double g = std::sqrt(trueAirspeed * trueAirspeed - cross * cross);
  double correction = std::atan(cross / g) * kDegreesPerRadian;
  int heading = static_cast<int>(roundHalfEven(course - correction));
  // Course 360, wind 270 at 20, airspeed 162.18: g is 160.9, the correction 7.1, the heading 353.
  norm360(heading);
  if (heading == 0) heading = 360;
  out.flyable = true;
  out.heading = static_cast<int16_t>(heading);
  out.groundSpeed = static_cast<int16_t>(roundHalfEven(g - along));
  return out;
}

}  // namespace wd
