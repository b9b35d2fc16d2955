/*
 * Turns the stored winds of a level into a leg's heading and ground speed, and writes and parses
 * the 17-column line that shows them. readLevel fills the state's current values from its record;
 * legWind solves with those values and saves them as the carried ones, so readLevel has to run
 * first.
 */
#include "planner/log/leg_winds.h"

#include <cmath>

#include "common/numbers.h"
#include "navdb/sphere.h"
#include "planner/log/wind_triangle.h"

namespace wd {
namespace {

bool blank(const std::string& field) { return trimRight(field).empty(); }

std::string feetText(float altitude) {
  return padLeft(std::to_string(static_cast<long>(roundHalfEven(altitude * 100.0))), 5);
}

}  // namespace

std::string windLine(const WindsRecord& record, int level, float altitude, const std::string& previousLine) {
  const WindsSlot& f = record[static_cast<size_t>(level - 1)];
  // The direction alone decides: when it is blank, the first 11 columns, direction to temperature,
  // come from the previous line and only the altitude is new.
  std::string winds = blank(f.direction) ? padRight(left(previousLine, 11), 11)
                                         : padLeft(f.direction, 3) + kWindSeparator + padLeft(f.speed, 3) +
                                               kWindSeparator + padLeft(f.temperature, 3);
  return winds + kWindSeparator + feetText(altitude);
}

WindLineCheck checkWindLine(const std::string& line, WindsRecord& record) {
  WindLineCheck c;
  std::string l = padRight(line, 17);
  c.altitude = static_cast<float>(val(mid(l, 13, 5)) / 100);
  if (c.altitude > 530) {
    c.altitude = 530;
    c.message = "ALT>" + numberText(53);
  }
  c.level = windLevel(c.altitude);
  // An altitude over 530 is capped and its winds are still stored, but a direction over 360 leaves
  // the record untouched.
  if (val(mid(l, 1, 3)) > 360) {
    c.message += "WIND DIR>360";
    return c;
  }
  WindsSlot& f = record[static_cast<size_t>(c.level - 1)];
  f = {mid(l, 1, 3), mid(l, 5, 3), mid(l, 9, 3)};
  c.stored = true;
  return c;
}

void readLevel(WindState& s, int level) {
  const WindsSlot& f = s.record[static_cast<size_t>(level - 1)];
  // Each field falls back by itself, and a blank temperature leaves temperatureKnown as it was.
  s.direction = blank(f.direction) ? s.lastDirection : static_cast<int>(fix(val(f.direction)));
  s.speed = blank(f.speed) ? s.lastSpeed : static_cast<int>(fix(val(f.speed)));
  if (blank(f.temperature)) {
    s.temperature = s.lastTemperature;
  } else {
    s.temperature = static_cast<int>(roundHalfEven(val(f.temperature)));
    s.temperatureKnown = true;
  }
}

LegWind legWind(WindState& s, float altitude, int course, int ktas, std::string_view variation) {
  LegWind out;
  out.heading = static_cast<int16_t>(course);
  out.groundSpeed = static_cast<int16_t>(ktas);
  if (!(s.speed > 1 || s.temperatureKnown)) return out;
  // Saved before the variation is applied to the local copy, so a later leg that carries this
  // direction does not have it corrected twice.
  s.lastDirection = s.direction;
  s.lastSpeed = s.speed;
  s.lastTemperature = s.temperature;
  int direction = s.direction;
  if (!variation.empty()) applyVar("      " + std::string(variation), direction, -1);
  double tas = trueAirspeedAt(ktas, altitude, s.temperatureKnown, s.temperature);
  WindSolution w = windTriangle(tas, course, direction, s.speed);
  out.solved = true;
  out.direction = direction;
  out.groundSpeed = w.groundSpeed;
  if (w.flyable) out.heading = w.heading;
  out.temperatureDeviation =
      s.temperatureKnown ? static_cast<float>(s.temperature - standardTemperature(altitude)) : 0.0f;
  // The temperature text is cut from columns 9 to 11 of lastLine, not from s.temperature, so it
  // follows the line held at the call.
  out.text = padLeft(std::to_string(direction), 3) + "/" + right(numberText(static_cast<float>(s.speed)), 3) + "/" +
             mid(s.lastLine, 9, 3) + "_C";
  return out;
}

}  // namespace wd
