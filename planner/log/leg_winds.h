// The wind of each leg: the navaid's winds at the leg's level, the values
// carried from the leg before where a level is blank, the wind line that is
// shown (and edited in menu F), and the heading and ground speed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "planner/log/winds_table.h"

namespace wd {

// CP437 179 between the fields of a wind line.
inline constexpr char kWindSeparator = '\xb3';

// Carried from leg to leg; a new one for every plan.
struct WindState {
  int lastDirection = 0, lastSpeed = 0, lastTemperature = 0;
  bool temperatureKnown = false;
  WindsRecord record = noWinds();  // the navaid's record loaded last
  std::string lastLine = std::string(17, ' ');
  // The level read last.
  int direction = 0, speed = 0, temperature = 0;
};

// direction (3) | speed (3) | temperature (3) | altitude in feet (5): the
// level's fields, or the previous line's winds when its direction is blank.
std::string windLine(const WindsRecord& record, int level, float altitude, const std::string& previousLine);

// A wind line as typed or shown: its altitude (hundreds of feet, at most
// 530) and level; its winds are stored into that level of the record unless
// the message says why not ("ALT>53", "WIND DIR>360").
struct WindLineCheck {
  float altitude = 0;
  int level = 1;
  bool stored = false;
  std::string message;
};
WindLineCheck checkWindLine(const std::string& line, WindsRecord& record);

// The level's values into the state, the carried ones where it is blank.
void readLevel(WindState& state, int level);

struct LegWind {
  bool solved = false;       // a wind or temperature was known: the triangle ran
  int16_t heading = 0;
  int16_t groundSpeed = 0;
  int direction = 0;         // as flown: magnetic in a magnetic plan
  float temperatureDeviation = 0;
  std::string text;          // "ddd/sss/ttt_C"
};

// The leg at the level read last: with a wind or a temperature the wind
// triangle, the wind made magnetic with variation (two digits and E/W) when
// it is not empty; calm and no temperature: the KTAS on the course.
LegWind legWind(WindState& state, float altitude, int course, int ktas, std::string_view variation);

}  // namespace wd
