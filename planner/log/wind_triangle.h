// The wind levels and the wind triangle: which of the twelve levels serves
// an altitude, the true airspeed at an altitude and temperature, and the
// heading and ground speed that make good a course in a wind.
#pragma once

#include <array>
#include <cstdint>

namespace wd {

// The level altitudes, hundreds of feet; level L at index L - 1.
inline constexpr std::array<int16_t, 12> kLevelAltitudes = {10, 30, 60, 90, 120, 180, 240, 300, 340, 390, 450, 530};

// The level (1..12) of an altitude in hundreds of feet: by whole thousands
// of feet, rounded; 53000 ft and above is level 12.
int windLevel(float altitude);

// True airspeed (knots) from the sea-level KTAS at an altitude (hundreds of
// feet), with the temperature's deviation from standard when one is known.
double trueAirspeedAt(int ktas, float altitude, bool temperatureKnown, int temperature);

// Standard temperature, degrees C, at an altitude in hundreds of feet.
inline double standardTemperature(float altitude) { return 15 - 0.198 * altitude; }

struct WindSolution {
  bool flyable = false;     // the crosswind is below the true airspeed
  int16_t heading = 0;      // 1..360
  int16_t groundSpeed = 0;  // 0 when not flyable
};

// Course and wind direction in degrees of the same reference; wind from
// windDirection at windSpeed knots.
WindSolution windTriangle(double trueAirspeed, int course, int windDirection, int windSpeed);

}  // namespace wd
