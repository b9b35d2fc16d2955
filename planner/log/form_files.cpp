/*
 * Writes the three one-line, comma-separated station files from the plan, the form data, the run
 * state and the finished log state. A line is assembled by record() and handed whole to
 * writeWholeFile, so a field is known to a reader only by its position. The log must be complete
 * first, because the highest altitude, the remaining fuel and the minutes are read from its final
 * state.
 */
#include "planner/log/form_files.h"

#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "common/station_path.h"
#include "planner/log/log_state.h"
#include "planner/run_state.h"
#include "planner/usage_log.h"

namespace wd {
namespace {

// One comma-separated line; a comma or line break inside a field would
// split it for the reader, so each becomes a blank.
std::string record(const std::vector<std::string>& fields) {
  std::string line;
  // An empty field still gets its comma, so the fields after it keep their positions.
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ",";
    line += recordText(fields[i]);
  }
  return line + "\r\n";
}

}  // namespace

void writeFormFiles(const Plan& plan, const FormData& form, const LogState& state) {
  const PlannerRun& run = g_run;
  const AircraftPerformance& perf = run.performance;
  // The log state counts altitude in hundreds of feet: 85 is written as 8500.
  float highestFeet = state.highestAltitude * 100.0f;
  // The order here is the file's format; a new field anywhere but at the end would shift those
  // behind it.
  writeWholeFile(kFaaForm, record({
                                     form.routeLine,
                                     run.signIn.name,
                                     run.signIn.certificate,
                                     run.signIn.tail,
                                     plan.departureFixText,
                                     plan.destinationFixText,
                                     plan.departureText,
                                     plan.destinationText,
                                     printForm(highestFeet),
                                     form.hours,
                                     perf.trueAirspeedText,
                                     plan.remark + form.headingRemark,
                                     perf.initialAltitudeText,
                                     perf.field14Text,
                                     perf.maximumAltitudeText,
                                     "\x9f",
                                 }));
  // A trip with an unflyable leg leaves the fourth field empty instead of giving a fuel figure
  // that leaves that leg out.
  writeWholeFile(kFaaFormWinds, record({
                                    state.fuel.formText1,
                                    state.fuel.formText2,
                                    printForm(state.fuel.initialFuelRemaining),
                                    form.timed ? printForm(std::floor(state.fuel.remaining)) : std::string(),
                                }));
  float minutes = form.timed ? state.cumulativeMinutes : 0.0f;
  // The hours are the minutes over 60, cut to five characters, not rounded; an untimed trip
  // carries the form's hours text with zero minutes.
  writeWholeFile(kCrossTalk, record({
                                 form.timed ? left(numberText(minutes / 60), 5) : form.hours,
                                 numberText(highestFeet),
                                 numberText(minutes),
                                 state.windNotes.initialTemperature,
                                 perf.initialAltitudeText,
                                 state.windNotes.lastAltitude,
                                 state.windNotes.lastTemperature,
                             }));
}

}  // namespace wd
