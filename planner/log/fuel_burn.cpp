/*
 * Turns an aircraft's fuel record into burn rates and charges them leg by leg to a FuelState.
 * Reading fills in the aircraft's figures, fuelInit sets the weights and fuel for a log, and
 * legFuel then works out burns that burn() books. Legs must be charged in flight order, since the
 * weight left by one leg sets the climb time of the next. The run's own copy is g_fuel, loaded
 * once and reset by recomputeFuelState.
 */
#include "planner/log/fuel_burn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "common/station_state.h"
#include "common/text_file.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr int kFields = 20;

// The load program writes numbers in print form; anything else in a number
// field is a damaged file, not a zero.
float numberField(const std::string& text) {
  std::string t = trimLeft(trimRight(text));
  char* end = nullptr;
  double v = t.empty() ? 0 : std::strtod(t.c_str(), &end);
  // The empty test must come first: end is still null for a blank field, and dereferencing it
  // would crash.
  if (t.empty() || *end != '\0' || !std::isfinite(v)) raise(kTypeMismatch, "fuel-burn field \"" + text + "\"");
  return static_cast<float>(v);
}

int16_t int16Field(const std::string& text) {
  float v = numberField(text);
  if (v < -32768.5f || v > 32767.5f) raise(kOverflow, "fuel-burn field \"" + text + "\"");
  return cint(v);
}

double rounded(double v) { return roundHalfEven(v); }

}  // namespace

FuelState readFuelBurnFile(const std::string& tailNumber) {
  FuelState fuel;
  std::string tail = left(tailNumber, 8);
  bool read = false;
  if (tailNumberAllowed(tail)) {
    std::string name = tail + ".FB";
    TextOutput(name, TextOutput::Mode::kAppend).close();  // a missing file is created empty
    if (fileLength(name) >= kFuelBurnMinimumBytes) {
      TextInput in(name);
      std::array<std::string, kFields> f;
      for (std::string& field : f) field = in.readField();
      fuel.weightWithoutFuel = numberField(f[5]);
      fuel.taxiBurn = int16Field(f[6]);
      fuel.fuelOnBoard = numberField(f[7]);
      // The record's rates are bases to be subtracted from one another: 60, 10 and 70 give a climb
      // burn of 60 - 10 = 50 and a cruise burn of 70 - 60 = 10.
      float climbBase = numberField(f[8]), climbLess = numberField(f[9]), cruiseBase = numberField(f[10]);
      fuel.climbTimePerDegree = numberField(f[11]);
      // These values are parsed and dropped; the call is there so that a damaged field still
      // raises an error.
      for (size_t i = 12; i < 18; ++i) numberField(f[i]);
      fuel.climbTimeSlope = numberField(f[18]);
      fuel.climbTimeConstant = numberField(f[19]);
      fuel.cruiseBurn = cruiseBase - climbBase;
      fuel.climbBurn = climbBase - climbLess;
      fuel.formText1 = f[3];
      fuel.formText2 = f[4];
      fuel.present = true;
      // An empty fourth field changes just the remark; the burn figures stay in use.
      fuel.remark = f[3].empty() ? "Not defined by W & B. Fuel Burn as per PONDO"
                                 : "=" + f[2] + " " + f[1] + " " + f[3] + f[4];
      read = true;
    }
  }
  if (!read) fuel.remark = "Performance not avail. No Fuel Burn. PONDO / W&B!";
  fuel.remark = tail + " " + fuel.remark;
  return fuel;
}

// Weight 1900, fuel 318 and taxi burn 7 give a departure weight of 2211. The taxi burn lowers the
// weight but not the remaining fuel, which is cut to whole units. The aircraft's rates are left
// alone, so this can be called again for another log.
void fuelInit(FuelState& fuel, float fuelOnBoard) {
  fuel.departureWeight = fuel.weightWithoutFuel + fuelOnBoard - static_cast<float>(fuel.taxiBurn);
  fuel.currentWeight = fuel.departureWeight;
  fuel.remaining = std::floor(fuelOnBoard);
  fuel.initialFuelRemaining = fuel.remaining;
  fuel.lowestRemaining = fuel.remaining;
  fuel.burned = 0;
  fuel.legBurn = 0;
  fuel.temperatureDeviation = 0;
  fuel.climbTimeCorrection = 0;
}

void isaDev(FuelState& fuel, int altitude, int temperature, bool temperatureKnown) {
  if (temperatureKnown) {
    // At 6000 ft (60) the standard is 15 - 11.88 = 3.12, so 13 degrees is a deviation of 9.88.
    float standard = 15.0f - 0.198f * static_cast<float>(altitude);
    fuel.temperatureDeviation = static_cast<float>(temperature) - standard;
  } else {
    fuel.temperatureDeviation = 0;
  }
  fuel.climbTimeCorrection = fuel.temperatureDeviation * fuel.climbTimePerDegree;
}

int16_t climbTime(const FuelState& fuel, int climb) {
  // Minutes per foot at this weight; rounding it to a whole number first
  // would make every climb last at least 100 minutes per 100 ft.
  double perFoot = static_cast<double>(fuel.climbTimeSlope) * fuel.currentWeight + fuel.climbTimeConstant;
  // 30 hundreds of feet at 0.002 minutes a foot make 6 minutes. Capping before the correction and
  // clamping after it keep the result within int16_t, and a strongly negative correction ends at
  // 0.
  double m = std::min(rounded(std::fabs(climb * perFoot * 100.0)), 32767.0);
  m = rounded(m + m * fuel.climbTimeCorrection);
  return static_cast<int16_t>(std::clamp(m, 0.0, 32767.0));
}

void burn(FuelState& fuel) {
  fuel.burned += fuel.legBurn;
  fuel.remaining -= fuel.legBurn;
  fuel.lowestRemaining = std::min(fuel.lowestRemaining, fuel.remaining);
  // Taken from the departure weight and the total burned, so the weight always agrees with burned.
  // The remaining fuel has no floor and can go negative.
  fuel.currentWeight = fuel.departureWeight - fuel.burned;
}

// Books a climbing leg in up to two parts, so afterwards legBurn holds the last part alone, while
// burned has the sum.
void legFuel(FuelState& fuel, const LegFuelInput& in) {
  double cruiseMinutes;
  if (in.climb > 0) {
    // The climb is judged at its halfway altitude and the mean of the two temperatures, both
    // truncated: from 30 to 65 gives 47.
    int midAltitude = static_cast<int>(fix((in.previousAltitude + rounded(in.currentAltitude)) / 2));
    int midTemperature = static_cast<int>(fix((in.temperature + in.previousTemperature) / 2.0));
    isaDev(fuel, midAltitude, midTemperature, in.temperatureKnown);
    int16_t m = climbTime(fuel, in.climb);
    // A climb time of 0 makes the whole leg a climb.
    double climbMinutes = m != 0 ? m : rounded(in.minutes);
    fuel.legBurn = static_cast<float>(climbMinutes * fuel.climbBurn / 60);
    burn(fuel);
    double rest = in.minutes - climbMinutes;
    // A climb as long as the leg or longer is charged in full and leaves no cruise part.
    if (rest <= 0) return;
    cruiseMinutes = rounded(rest);
    // The cruise part needs the deviation at the new altitude; without this call it would use the
    // climb's midpoint.
    isaDev(fuel, static_cast<int>(rounded(in.currentAltitude)), in.temperature, in.temperatureKnown);
  } else {
    // No isaDev call on this path: the deviation is the one already in the state.
    cruiseMinutes = rounded(in.minutes);
  }
  // Ten degrees above standard takes 4 % off: 60 minutes at 60 an hour burn 57.6.
  fuel.legBurn =
      static_cast<float>((1 - 0.004 * fuel.temperatureDeviation) * cruiseMinutes * fuel.cruiseBurn / 60);
  burn(fuel);
}

bool fuelBurnDataExist() { return g_fuel.present; }

// The sign-in must be done first, as its tail number names the file. Without a record the fuel on
// board becomes 0.
void loadFuelBurnData() {
  g_fuel = readFuelBurnFile(g_run.signIn.tail);
  g_run.performance.fuelOnBoard = g_fuel.present ? g_fuel.fuelOnBoard : 0;
  g_run.lastPlan.headingRemark = g_fuel.remark;
  fuelInit(g_fuel, g_run.performance.fuelOnBoard);
}

// Keeps the loaded rates and restarts the weights and fuel from the fuel on board now in the run
// state.
void recomputeFuelState() { fuelInit(g_fuel, g_run.performance.fuelOnBoard); }

}  // namespace wd
