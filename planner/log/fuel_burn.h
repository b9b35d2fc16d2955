// Fuel burn: the aircraft's .FB record (left by the load program PONDO), the
// fuel state of a log and the burn charged to each leg.
#pragma once

#include <cstdint>
#include <string>

#include "planner/log/log_state.h"

namespace wd {

// A record of 75 bytes or less is no record.
inline constexpr long kFuelBurnMinimumBytes = 76;

// Start-up: the .FB file of the first 8 characters of the tail number,
// created empty when missing. A tail number that cannot name a file reads no
// file and gives no fuel data. A record short of its 20 fields is error 62, a
// number field that holds no number error 13. Sets the fuel remark, which
// also becomes the heading remark of the first menu display.
FuelState readFuelBurnFile(const std::string& tailNumber);

// A new log, or a new fuel on board: departure weight, fuel remaining.
void fuelInit(FuelState& fuel, float fuelOnBoard);

// The deviation from the standard atmosphere at altitude (hundreds of feet),
// 0 when no temperature is known; and the climb-time correction from it.
void isaDev(FuelState& fuel, int altitude, int temperature, bool temperatureKnown);

// Climb minutes for a climb of climb hundreds of feet at the current weight.
int16_t climbTime(const FuelState& fuel, int climb);

// Charges the leg burn.
void burn(FuelState& fuel);

struct LegFuelInput {
  int climb = 0;                 // hundreds of feet, climb positive
  int16_t previousAltitude = 0;  // hundreds of feet
  float currentAltitude = 0;
  float minutes = 0;             // the leg time
  int temperature = 0;           // degrees C at this leg
  int previousTemperature = 0;   // at the leg before
  bool temperatureKnown = false;
};

// A climb is charged at the climb burn for its climb time, the rest of the
// leg at the cruise burn corrected for the temperature; a level or
// descending leg wholly at the cruise burn.
void legFuel(FuelState& fuel, const LegFuelInput& in);

// The run's fuel-burn data: read at start-up, recomputed by menu G.
bool fuelBurnDataExist();
void loadFuelBurnData();
void recomputeFuelState();

}  // namespace wd
