/*
 * Composes the log of a planned flight in memory as vectors of lines, then writes its files inside
 * one FileSet and commits them together. A single LogState runs through the work: it is seeded
 * with the trip distance, handed to writeFixLines, and afterwards read for the header, the trip
 * summary, the navaid summary and the form files. The header therefore has to be made after the
 * fix lines, although it stands above them in the text. Leg alerts are matched to the fix lines by
 * index, in the plan text and in the listing alike.
 */
#include "planner/log/navigation_log.h"

#include <algorithm>
#include <cmath>

#include "common/console.h"
#include "common/file_set.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "planner/log/alerts.h"
#include "planner/log/distance_table.h"
#include "planner/log/fix_entry.h"
#include "planner/log/fix_line.h"
#include "planner/log/fix_lines.h"
#include "planner/log/fix_list.h"
#include "planner/log/form_files.h"
#include "planner/log/log_header.h"
#include "planner/log/log_state.h"
#include "planner/log/summaries.h"
#include "plan/plan_exports.h"
#include "planner/messages.h"
#include "navdb/namedme.h"
#include "navdb/run_navaid_list.h"
#include "planner/run_state.h"

namespace wd {
namespace {

// The last line gets its CR LF too, so an empty vector gives an empty text and an empty string
// gives a blank line.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The name a route line shows for entry i: the line as typed, else the
// fix's own name.
std::string routeName(const Plan& plan, int i) {
  // Trimmed on both sides before the test, so a line of nothing but blanks counts as not typed.
  std::string typed = trimRight(trimLeft(plan.typedLine[i]));
  if (!typed.empty()) return typed;
  const std::string& e = plan.entry[i];
  // A navaid's identifier is the first three characters of its text; the trim drops the padding of
  // a shorter one.
  if (fixKind(e) == FixKind::kNavaid) return trimRight(navaidTextOf(e).substr(0, 3));
  if (!e.empty() && e[0] == '+') return e.substr(1);
  return trimRight(fixNameOf(e, plan.asEntered[i]));
}

struct TripSummary {
  std::string line;
  std::string hours;
};

TripSummary tripSummary(const Plan& plan, const LogState& state) {
  TripSummary t;
  // Tested before the unflyable leg, so this message wins when a plan has both. The hours text
  // goes on to the form files as well.
  if (!plan.segmentLimitMessage.empty()) {
    t.line = "SEE CHART-SEG > 999 nm";
    t.hours = "00000";
    return t;
  }
  // MEAs are held in hundreds of feet: 60 prints as 6000'msl. Zero means that no leg gave one.
  std::string mea = state.highestMea == 0 ? "See Chart" : printForm(state.highestMea * 100.0f) + "'msl ";
  if (state.unflyableLeg > 0) {
    // No time, speed or fuel for a trip with a leg that cannot be flown.
    t.line = "HI MEA...=" + mea + " TRIP=" + state.totalDistanceText + "nm SEE CHART-" +
             unflyableLegText(state.unflyableLeg);
    t.hours = "00000";
    return t;
  }
  float minutes = state.cumulativeMinutes;
  // The hours are cut to five characters, not rounded: 63.88459 minutes / 60 = 1.0647 is shown as
  // " 1.06".
  t.hours = state.legCount == 0 ? "    0" : left(printForm(minutes / 60), 5);
  // Read back from the printed distance, so the average speed agrees with the figure beside it:
  // 120 nm in 63.88 minutes gives 112.7, shown as 113 kts. With no minutes the speed is 0 instead
  // of a division by zero.
  float total = static_cast<float>(val(state.totalDistanceText));
  long speed = minutes > 0 ? static_cast<long>(roundHalfEven(total / minutes * 60)) : 0;
  t.line = "HI MEA...=" + mea + " TRIP=" + state.totalDistanceText + "nm ETA=" + t.hours + "hrs @" +
           numberText(static_cast<float>(speed)) + "kts Avg GS  FR=" +
           numberText(std::floor(state.fuel.remaining)) + "lbs";
  return t;
}

}  // namespace

// Entries count from 1 and stop at kPlanSlots even if fixCount is larger. An empty entry or one
// starting with '*' is passed over together with its airway link. A link follows the fix it leaves
// from: AAA with link V10, then BBB, gives AAA-V10-BBB.
std::string routeLineOf(const Plan& plan) {
  std::string line;
  int count = std::min(plan.fixCount, kPlanSlots);
  for (int i = 1; i <= count; ++i) {
    if (plan.entry[i].empty() || plan.entry[i][0] == '*') continue;
    if (!line.empty()) line += "-";
    line += routeName(plan, i);
    if (!plan.airwayLink[i].empty()) line += "-" + plan.airwayLink[i];
  }
  return line;
}

void buildNavigationLog(Plan& plan) { writeNavigationLog(plan, buildDirectFixList(plan)); }

void writeNavigationLog(Plan& plan, const FixList& expanded) {
  // All that follows works on this reduced list, so indexes into the distance table, the alerts
  // and the fix lines must not be mixed with those of the expanded list. The route line alone
  // still comes from the plan's own entries.
  const FixList fixes = withoutRepeatedFixes(expanded);
  LogState state = newLogState();
  const AircraftPerformance& perf = g_run.performance;
  if (perf.trueAirspeed > 1) {
    color(11, 4);
    printAt(5, 8, padRight("Toggles:..[F5]..[F7]", 24));
    color(7, 0);
  }

  DistanceTable table = computeDistanceTable(fixes.entries);
  // Has to be set before the header is filled in, which picks up the status message below.
  if (table.longVorLeg != 0) setStatusMessage(longVorLegText(table.longVorLeg));
  // The count of miles to go starts at the whole trip: 120 nm on the first line of a 120 nm
  // flight.
  state.distanceRemaining = static_cast<float>(table.total);
  state.totalDistanceText = numberText(static_cast<float>(table.total));

  // Before the header, whose comments say which grids the legs were checked
  // against.
  LegAlerts alerts;
  // When the alerts are off this stays empty, and alertAfter then yields nothing for any line.
  if (g_run.alertMode < 0) alerts = checkLegAlerts(fixes, g_run.routeMode);

  HeaderText header;
  header.routeLine = routeLineOf(plan);
  header.headingRemark = headingRemark(plan);

  StationRecords stations = readStationRecords(fixes);
  FixLines lines = writeFixLines(state, fixes, table, stations, plan.magneticHeadings);
  // The segment limit shows here only if no other status message stands.
  header.statusMessage = g_run.statusMessage.empty() ? plan.segmentLimitMessage : g_run.statusMessage;
  // The header says what the legs did (winds used, altitudes optimised),
  // and that the fuel does not last when it does not.
  if (state.fuel.present && state.fuel.lowestRemaining < 0)
    header.fuelWarning = "FUEL EXHAUSTED ENROUTE! FR=" + numberText(std::floor(state.fuel.lowestRemaining)) + "lbs";
  if (state.meaAboveMaximum > 0)
    header.altitudeNote = "MEA" + numberText(state.meaAboveMaximum * 100.0f) + "'msl above max alt " +
                          perf.maximumAltitudeText + ": flown at the MEA";
  header.terrainChecked = alerts.terrainChecked;
  header.airspaceChecked = alerts.airspaceChecked;
  header.windsApplied = state.windsApplied;
  header.altitudesOptimised = state.altitudesOptimised;
  header.initialWind = state.windNotes.initialWind;
  std::vector<std::string> planText = logHeaderLines(plan, header);
  // A leg's alert goes under the line of the fix that ends it, the line that
  // shows the leg.
  auto alertAfter = [&alerts](size_t line) {
    // The bounds test matters: the alert list is empty when the alerts are off, while the fix
    // lines are still there.
    return line < alerts.lines.size() ? alerts.lines[line] : std::string();
  };
  for (size_t j = 0; j < lines.plan.size(); ++j) {
    planText.push_back(lines.plan[j]);
    if (!alertAfter(j).empty()) planText.push_back(alertAfter(j));
  }

  TripSummary trip = tripSummary(plan, state);
  planText.push_back("");
  planText.push_back(kCondensedOff + std::string(79, '-'));
  planText.push_back(trip.line);

  std::vector<std::string> summary =
      navaidSummary(fixes, header.routeLine, stations, state.windTexts, perf.trueAirspeed > 1);
  planText.insert(planText.end(), summary.begin(), summary.end());
  std::vector<std::string> airports = airportLines(fixes, stations);
  summary = airportSummary(airports);
  planText.insert(planText.end(), summary.begin(), summary.end());
  summary = nameDmeSupplement(plan.nameDmeStarted);
  planText.insert(planText.end(), summary.begin(), summary.end());
  planText.push_back(std::string(79, '='));

  std::vector<std::string> listText{header.routeLine, "_\xed" + headingReference(plan) + " Course   " + fuelRemark()};
  for (size_t j = 0; j < lines.list.size(); ++j) {
    listText.push_back(lines.list[j]);
    if (!alertAfter(j).empty()) listText.push_back(" " + alertAfter(j));
  }
  listText.push_back("_");
  listText.push_back("*" + header.headingRemark + " " + plan.segmentLimitMessage);
  listText.push_back("_" + trip.line);

  std::vector<std::string> omniText{header.routeLine};
  std::vector<std::string> omni = omniLines(fixes, stations, state.windTexts);
  omniText.insert(omniText.end(), omni.begin(), omni.end());

  // The listings and print-outs read these files together: one set, and
  // the devices' copies join it, made from the same texts.
  FileSet planFiles;
  const std::string planBytes = kReset + joinLines(planText), omniBytes = joinLines(omniText);
  // These writes belong between the making of planFiles and its commit, or they would not be one
  // set.
  writeWholeFile(kPlanFile, planBytes);
  writeWholeFile(kFuelFile, joinLines(lines.fuel));
  writeWholeFile(kPlanListFile, joinLines(listText));
  writeWholeFile(kPlanOmniFile, omniBytes);
  writeAirportsFile(airports);

  FormData form;
  form.routeLine = header.routeLine;
  form.headingRemark = header.headingRemark;
  form.hours = trip.hours;
  form.timed = state.unflyableLeg == 0;
  writeFormFiles(plan, form, state);
  // The route entry holds the navaid list: the exports need not read it again.
  const PlanExports exports = addPlanExports(omniBytes, planBytes, runNavaidList);
  // The exports have to be added before this point to be part of the set; finishing them comes
  // after it.
  planFiles.commit();
  // The devices' copies never fail the plan; what went wrong shows on row 1.
  std::string exportNote = finishPlanExports(exports);
  // A message already standing, such as the long VOR leg, is kept in preference to the export
  // note.
  if (!exportNote.empty() && g_run.statusMessage.empty()) setStatusMessage(exportNote);

  LastPlan last;
  last.routeLine = header.routeLine;
  last.headingRemark = header.headingRemark;
  last.tripSummary = trip.line;
  last.departureText = plan.departureText;
  last.destinationText = plan.destinationText;
  // Comes last, so the record never precedes the files it describes.
  recordComputedPlan(last);
}

}  // namespace wd
