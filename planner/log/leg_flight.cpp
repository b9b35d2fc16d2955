/*
 * Flies a log's legs one at a time, settling altitude, wind, heading and ground speed for each.
 * startLegFlight makes the LegFlight that carries altitude, wind record and airway rules from leg
 * to leg; flyLeg then takes the legs in order, with enterAirwaySegment and passEndAirport
 * adjusting the rules in between. With winds in use, a wind line is shown on the screen and
 * checked before the altitude is chosen.
 */
#include "planner/log/leg_flight.h"

#include <algorithm>
#include <cmath>

#include "common/console.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/sphere.h"
#include "planner/log/fix_line.h"
#include "planner/log/wind_triangle.h"
#include "planner/messages.h"
#include "navdb/navaid_list.h"
#include "planner/run_state.h"

namespace wd {
namespace {

// Checks the line shown and takes its altitude; a line that cannot be
// stored is said on row 1 and waits for a key (a request goes on).
WindLineCheck takeWindLine(LegFlight& f, const std::string& line) {
  WindLineCheck c = checkWindLine(line, f.winds.record);
  // Kept even when the check complains, because the next wind line is built with it.
  f.winds.lastLine = line;
  if (!c.message.empty()) {
    // Nobody answers a command-line request: it goes on with the message.
    if (!unattendedRequest()) switchToInteractive();
    showMessageAndWait(c.message);
  }
  return c;
}

}  // namespace

std::string windLabel(const std::string& state, const std::string& elevation, const std::string& variation,
                      const std::string& name) {
  // The widths 5, 9, 7 and 11 match the column heads of showWindHeader.
  return padRight(" " + state, 5) + kWindSeparator + padLeft(elevation, 9) + kWindSeparator + padLeft(variation, 7) +
         kWindSeparator + padRight(name, 11) + kWindSeparator;
}

void showWindHeader() {
  color(0, 7);
  // The literals are split after a hex escape where the next letter is itself a hex digit; joined,
  // "\xb3" and "elevation" would be read as one longer escape.
  printAt(20, 2, "state\xb3" "elevation\xb3mag var\xb3   name    \xb3" "DIR\xb3KTS\xb3 \xf8" "C\xb3 ALT ");
  printAt(20, 55, "\xb3Rmng\xb3MEA\xb3" "Alt Restrict");
  color(7, 0);
  printAt(22, 37, "\xd8\xcd\xcd\xcd\xcd\xcd\xcdWINDS\xcd\xcd\xcd\xcd\xcd\xcd\xd1");
  printAt(23, 37, "\xb3\x11\xc4\xc4\xc4\xc4 cursor \xc4\xc4\xc4\x10\xb3 [End]=next");
}

void showWindLine(const std::string& label, const std::string& line) {
  color(14, 1);
  // Padding the label to 36 from column 2 starts the wind line at column 38, under DIR.
  printAt(21, 2, padRight(label, 36) + line);
  color(7, 0);
}

FlightModes currentFlightModes() {
  FlightModes m;
  m.ktas = g_run.performance.trueAirspeed;
  m.userAltitudes = g_run.windsMode > 0;
  m.optimise = g_run.optimiseMode < 0;
  // Winds need an airspeed above 1 and either the pilot's own altitudes or the optimiser.
  m.windsUsed = m.ktas > 1 && (m.userAltitudes || m.optimise);
  return m;
}

LegFlight startLegFlight(float tripDistance) {
  LegFlight f;
  f.modes = currentFlightModes();
  const AircraftPerformance& perf = g_run.performance;
  f.altitude = perf.initialAltitude;
  f.maximumAltitude = perf.maximumAltitude;
  // A fifth of the trip in whole units: 412 gives 82.
  f.tripFifth = static_cast<int16_t>(roundHalfEven(tripDistance * 0.2));
  // F5 and F7 may switch the winds on while the log is built.
  if (f.modes.ktas > 1) f.magRecordOffset = readMagRecordOffset();
  // Without winds the altitudes and the record offset are already set, and no wind screen is
  // drawn.
  if (!f.modes.windsUsed) return f;
  showWindHeader();
  f.winds.record = readWindsRecord(kInitialWindsRecord);
  std::string line = windLine(f.winds.record, windLevel(f.altitude), f.altitude, f.winds.lastLine);
  showWindLine("Insert", line);
  WindLineCheck c = takeWindLine(f, line);
  // The scratch record belongs to a table the shell filed; without one
  // there is nothing to keep it in.
  if (c.stored && fileExists(kWindsFile)) writeWindsRecord(kInitialWindsRecord, f.winds.record);
  f.altitude = c.altitude;
  readLevel(f.winds, c.level);
  // Columns 9 to 11 of the line are the temperature, after direction, speed and their separators.
  f.initialTemperature = mid(line, 9, 3);
  // A wind of 1 or less with no known temperature leaves the last-wind fields and the initial wind
  // text as they were.
  if (!(f.winds.speed > 1 || f.winds.temperatureKnown)) return f;
  f.winds.lastDirection = f.winds.direction;
  f.winds.lastSpeed = f.winds.speed;
  f.winds.lastTemperature = f.winds.temperature;
  f.initialWindText = padLeft(std::to_string(f.winds.direction), 3) + "/" +
                      right(numberText(static_cast<float>(f.winds.speed)), 3) + "/" + f.initialTemperature + "_C";
  return f;
}

// Just the altitude is copied back; flyLeg sets the minimum altitude afresh from its LegStart.
void enterAirwaySegment(LegFlight& f, const std::string& entry) {
  LegAltitude leg{f.altitude, f.minimumAltitude, ' ', windLevel(f.altitude)};
  airwayBand(f.rules, entry, leg);
  f.altitude = leg.altitude;
}

void passEndAirport(LegFlight& f) {
  f.rules.active = false;
  // flyLeg adds one per leg, so the counter is back at 0 after two more legs.
  f.rules.legCounter = -2;
}

LegResult flyLeg(LegFlight& f, const LegStart& s) {
  LegResult r;
  // Read again for each leg, since the modes can change while the log is built.
  f.modes = currentFlightModes();
  f.minimumAltitude = s.minimumAltitude;
  float altitude = f.altitude;
  int level = windLevel(altitude);
  if (f.modes.windsUsed) {
    // A fix without a record number gives 0, and the wind record of the leg before stays in use.
    long record = s.magRecord > 0 ? s.magRecord - f.magRecordOffset : 0;
    // Record 1 is the table's header, not a navaid's.
    if (record > 1) {
      // The table is opened at the first leg that needs it and then reused.
      if (!f.table) f.table.emplace();
      f.winds.record = f.table->read(record);
    }
    std::string line = windLine(f.winds.record, level, altitude, f.winds.lastLine);
    showWindLine(s.label, line);
    printAt(21, 56, numberField(static_cast<long>(s.distanceRemaining), 4) + "\xb3" + numberField(s.minimumAltitude, 3));
    WindLineCheck c = takeWindLine(f, line);
    altitude = c.altitude;
    level = c.level;
  }
  LegAltitude leg{altitude, static_cast<float>(s.minimumAltitude), ' ', level};
  // The altitude is chosen here unless the pilot sets his own; then it is flown as given and at
  // most marked.
  if (!f.modes.userAltitudes) {
    LegContext context;
    context.maximumAltitude = f.maximumAltitude;
    context.distanceRemaining = s.distanceRemaining;
    context.tripFifth = f.tripFifth;
    context.segmentDistance = s.segmentDistance;
    context.course = s.course;
    int trueCourse = s.course;
    // Works on a copy, so the heading below still starts from the course as given.
    if (!s.variation.empty()) applyVar("      " + s.variation, trueCourse, 1);
    context.trueCourse = trueCourse;
    context.ktas = f.modes.ktas;
    context.winds = f.modes.windsUsed ? &f.winds.record : nullptr;
    // Set once and not cleared: one optimised leg marks the whole flight.
    if (legCruiseAltitude(leg, f.rules, context, f.modes.optimise && f.modes.windsUsed)) f.optimised = true;
    if (leg.minimumAltitude > f.maximumAltitude)
      f.meaAboveMaximum = std::max(f.meaAboveMaximum, static_cast<int16_t>(leg.minimumAltitude));
  } else if (leg.altitude < std::max(leg.minimumAltitude, kAltitudeFloor)) {
    // The pilot's own altitude is flown, but not unmarked under the minimum.
    leg.meaMark = 'y';
  }
  // The altitude flown becomes the starting altitude of the next leg.
  f.altitude = leg.altitude;
  f.minimumAltitude = leg.minimumAltitude;
  r.altitude = leg.altitude;
  r.meaMark = leg.meaMark;
  r.minimumAltitude = s.minimumAltitude;
  // Still-air values: the course as heading and the airspeed as ground speed, kept when no wind is
  // used or the triangle has no solution.
  r.heading = static_cast<int16_t>(s.course);
  r.groundSpeed = static_cast<int16_t>(f.modes.ktas);
  if (f.modes.windsUsed) {
    // Must follow the altitude choice, which can change the level; read earlier, the wind would
    // belong to another altitude.
    readLevel(f.winds, leg.level);
    LegWind w = legWind(f.winds, leg.altitude, s.course, f.modes.ktas, s.variation);
    if (w.solved) {
      r.windLeg = true;
      r.heading = w.heading;
      r.groundSpeed = w.groundSpeed;
      r.windText = w.text;
      r.temperatureDeviation = w.temperatureDeviation;
      f.windsApplied = true;
    }
    r.windLine = f.winds.lastLine;
    r.temperature = f.winds.temperature;
    r.temperatureKnown = f.winds.temperatureKnown;
  }
  f.rules.active = true;
  ++f.rules.legCounter;
  return r;
}

}  // namespace wd
