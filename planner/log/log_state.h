// The state of one navigation log while it is built, and what the winds,
// altitude, fuel and airway code hand to it. Those parts fill their fields
// while the log runs; until they do, each field keeps its no-data value and
// the log is still a correct plan without winds, fuel or airway altitudes.
// writeNavigationLog makes one for every log and hands it to each step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wd {

// What the winds code keeps of a plan's wind lines for the header and the
// summary files; empty without stored winds.
struct WindNotes {
  std::string initialWind;         // the departure ("Insert") wind line's wind
  std::string initialTemperature;  // its temperature text
  std::string lastAltitude;        // the last wind line's altitude text
  std::string lastTemperature;     // and its temperature text
};

// The aircraft's fuel-burn state: the figures of its .FB file (read once at
// start-up) and the fuel of a log. Without fuel-burn data the remark says so
// and every figure is 0 but the fuel on board.
struct FuelState {
  bool present = false;
  std::string remark;           // the fuel remark; empty: the no-data remark
  std::string formText1;        // .FB fields 4 and 5, for FAAFORMW
  std::string formText2;
  int16_t taxiBurn = 0;
  float climbBurn = 0;          // pounds per hour
  float cruiseBurn = 0;
  float weightWithoutFuel = 0;  // .FB field 6
  float fuelOnBoard = 0;        // .FB field 8, the default of menu G
  float climbTimePerDegree = 0; // .FB field 12
  float climbTimeSlope = 0;     // .FB field 19, per pound of weight
  float climbTimeConstant = 0;  // .FB field 20

  // The log: from the fuel on board at its start.
  float departureWeight = 0;
  float currentWeight = 0;
  float burned = 0;
  float legBurn = 0;
  float remaining = 0;
  float lowestRemaining = 0;  // the least remaining at any fix of the log
  float initialFuelRemaining = 0;
  float temperatureDeviation = 0;  // degrees C above standard; the winds code sets it per leg
  float climbTimeCorrection = 0;
};

// The run's fuel-burn figures, and the fuel the next log starts from (menu
// G); each log burns its own copy.
extern FuelState g_fuel;

// The remark of the plan header and of the listing title: the fuel code's,
// or the tail number + " Performance not avail. No Fuel Burn. PONDO / W&B!".
std::string fuelRemark();

struct LogState {
  int lineCount = 0;            // fix lines written
  int legCount = 0;             // legs with a time
  float cumulativeMinutes = 0;  // from the departure fix
  int16_t previousAltitude = 0; // hundreds of feet
  float currentAltitude = 0;    // hundreds of feet
  float segmentDistance = 0;    // nm of the leg just flown
  float distanceRemaining = 0;  // nm to the destination
  std::string totalDistanceText;
  char segmentKind = '!';       // '[' inside an airway segment flown backwards
  int16_t highestAltitude = 0;  // hundreds of feet, for the form files
  int unflyableLeg = 0;         // the first leg whose crosswind is not below the airspeed

  // The winds code.
  std::vector<std::string> windTexts;  // per fix line, for the summaries
  bool windsApplied = false;           // the stored winds were used on the legs
  WindNotes windNotes;

  // The altitude code: cruise altitudes were optimised for the winds, and
  // the highest MEA flown above the maximum altitude (0 when none was).
  bool altitudesOptimised = false;
  int16_t meaAboveMaximum = 0;

  // The airway code: the highest MEA (hundreds of feet, 0 when none is
  // known) and the altitude restrictions of the leg just flown.
  int16_t highestMea = 0;
  std::string restriction;

  // The fuel code: this log's fuel, pounds remaining after the leg just
  // flown.
  FuelState fuel;
};

// A new log: the run's fuel-burn figures with the fuel on board.
LogState newLogState();

}  // namespace wd
