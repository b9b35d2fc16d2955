/*
 * Fills the run state g_run from the station's files. Speed and altitudes are kept both as the
 * form's text and as int16 numbers, altitudes in hundreds of feet. Nothing is caught here, so an
 * error leaves the later steps undone.
 */
#include "planner/program/settings.h"

#include <algorithm>
#include <string>

#include "common/numbers.h"
#include "common/station_state.h"
#include "common/text_file.h"
#include "planner/log/fuel_burn.h"
#include "navdb/navaid_list.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr int kFaaFormFields = 16;

int16_t clampedInt16(double v) { return cint(std::clamp(roundHalfEven(v), -32768.0, 32767.0)); }

}  // namespace

int16_t altitudeHundreds(double feet) {
  double hundreds = feet * 0.01;
  // Tested before rounding: 60000 ft gives 600 and becomes 530, while 12000 ft gives 120.
  if (hundreds > 530) return 530;
  return clampedInt16(hundreds);
}

void readFaaForm() {
  TextInput in(kFaaForm);
  std::string fields[kFaaFormFields];
  // Read in file order, so fields[10] is the form's 11th field.
  for (std::string& f : fields) f = in.readField();
  AircraftPerformance& p = g_run.performance;
  p.trueAirspeedText = fields[10];
  p.trueAirspeed = clampedInt16(val(fields[10]));
  p.initialAltitudeText = fields[12];
  p.initialAltitude = altitudeHundreds(val(fields[12]));
  p.field14Text = fields[13];
  p.maximumAltitudeText = fields[14];
  p.maximumAltitude = altitudeHundreds(val(fields[14]));
}

void readPlannerSettings() {
  g_run.settings = readSettings();
  g_run.signIn = readIdFile();
  readFaaForm();
  loadFuelBurnData();
  g_run.navaidCount = readNavaidCount();
}

}  // namespace wd
