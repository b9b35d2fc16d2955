// How each leg of a log is flown: its cruise altitude (the wind line's, then
// the altitude rules unless the pilot gives the altitudes), the wind at that
// altitude and the heading and ground speed. Shows each wind line on rows
// 19 to 22 while the log is built.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "planner/log/altitude_rules.h"
#include "planner/log/leg_winds.h"
#include "planner/log/winds_table.h"

namespace wd {

// The 36 columns shown before a wind line, under the header
// "state│elevation│mag var│   name    │".
std::string windLabel(const std::string& state, const std::string& elevation, const std::string& variation,
                      const std::string& name);

// The header of the wind lines on row 20 and the banner on row 22.
void showWindHeader();

// The label and wind line on row 21 (the line in columns 38-54).
void showWindLine(const std::string& label, const std::string& line);

// The toggles as the log reads them.
struct FlightModes {
  int ktas = 0;
  bool windsUsed = false;      // either toggle uses the stored winds
  bool userAltitudes = false;  // F5: the altitudes are the pilot's; no rules
  bool optimise = false;       // F7
};
FlightModes currentFlightModes();

struct LegFlight {
  FlightModes modes;
  std::optional<WindsTable> table;  // opened at the first navaid's winds
  WindState winds;
  AltitudeRulesState rules;
  float altitude = 0;         // the cruise altitude carried, hundreds of feet
  float minimumAltitude = 0;
  int16_t maximumAltitude = 0;
  int16_t tripFifth = 0;
  long magRecordOffset = 0;   // OMNI.MAG record - list line
  bool optimised = false;     // the optimisation compared levels
  bool windsApplied = false;  // a stored wind was flown
  int16_t meaAboveMaximum = 0;  // the highest MEA flown above the maximum altitude
  std::string initialWindText, initialTemperature;
};

// A new log: the initial fix altitude, and with the winds in use the
// departure's "Insert" line from winds record 4, which is written back.
LegFlight startLegFlight(float tripDistance);

// An airway segment entry ("!" or "[" + name).
void enterAirwaySegment(LegFlight& flight, const std::string& entry);

// A departure or destination airport: the rules start again after it.
void passEndAirport(LegFlight& flight);

struct LegStart {
  long magRecord = 0;       // the start fix's navaid, 0 when it has none
  std::string label;        // shown with the wind line
  std::string variation;    // two digits and E/W, "" for a true plan
  int course = 360;         // as flown (magnetic in a magnetic plan)
  float segmentDistance = 0;
  float distanceRemaining = 0;
  int16_t minimumAltitude = 0;  // from the airway data, 0 when none
};

struct LegResult {
  float altitude = 0;       // the leg's cruise altitude
  bool windLeg = false;     // heading and ground speed from a wind
  int16_t heading = 0;
  int16_t groundSpeed = 0;
  char meaMark = ' ';
  std::string windText;
  std::string windLine;
  int temperature = 0;
  bool temperatureKnown = false;
  float temperatureDeviation = 0;
  int16_t minimumAltitude = 0;
};

LegResult flyLeg(LegFlight& flight, const LegStart& leg);

}  // namespace wd
