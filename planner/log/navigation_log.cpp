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
#include "planner/log/fix_list.h"
#include "planner/log/form_files.h"
#include "planner/log/fuel_burn.h"
#include "planner/log/leg_flight.h"
#include "planner/log/leg_timing.h"
#include "planner/log/log_header.h"
#include "planner/log/log_state.h"
#include "planner/log/summaries.h"
#include "planner/messages.h"
#include "navdb/namedme.h"
#include "planner/run_state.h"

namespace wd {
namespace {

std::string zeroPadded(std::string s) {
  std::replace(s.begin(), s.end(), ' ', '0');
  return s;
}

std::string number(long v, size_t width) { return padLeft(std::to_string(v), width); }

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The name a route line shows for entry i: the line as typed, else the
// fix's own name.
std::string routeName(const Plan& plan, int i) {
  std::string typed = trimRight(trimLeft(plan.typedLine[i]));
  if (!typed.empty()) return typed;
  const std::string& e = plan.entry[i];
  if (fixKind(e) == FixKind::kNavaid) return trimRight(navaidTextOf(e).substr(0, 3));
  if (!e.empty() && e[0] == '+') return e.substr(1);
  return trimRight(fixNameOf(e, plan.asEntered[i]));
}

// The leg entries of the list that lead to a fix line and have a distance.
int timedLegCount(const std::vector<std::string>& entries) {
  int legs = 0, pending = 0;
  for (const std::string& e : entries) {
    if (!e.empty() && e[0] == '>') {
      pending = legEntryDistance(e);
    } else if (fixKind(e) != FixKind::kNone) {
      if (pending > 0) ++legs;
      pending = 0;
    }
  }
  return legs;
}

std::string reciprocal(int course) {
  int r = course + 180;
  if (r > 360) r -= 360;
  return zeroPadded(number(r, 3));
}

// Writes the fix lines, one per fix of the list, with the FUEL numbers and
// the PLANLIST lines beside them.
struct FixLines {
  std::vector<std::string> plan, fuel, list;
};

// The MEA of the leg entry at i, hundreds of feet: the airway data's
// segment value ("]"), which stands before or after the leg entry between
// the two fixes; 0 for a direct leg.
int16_t segmentMea(const std::vector<std::string>& entries, size_t i) {
  int mea = 0;
  auto take = [&](const std::string& e) {
    if (fixKind(e) != FixKind::kNone) return false;
    if (!e.empty() && e[0] == ']') mea = std::max(mea, static_cast<int>(val(mid(e, 2, 3))));
    return true;
  };
  for (size_t j = i; j-- > 0 && take(entries[j]);) {
  }
  for (size_t j = i + 1; j < entries.size() && take(entries[j]); ++j) {
  }
  return static_cast<int16_t>(std::min(mea, 999));
}

// The variation a wind is made magnetic with before the plan's first navaid.
std::string firstVariation(const FixList& fixes, const StationRecords& stations) {
  for (const std::string& e : fixes.entries)
    if (fixKind(e) == FixKind::kNavaid) return variationText(stations.at(navaidMagRecordOf(e)));
  return {};
}

FixLines writeFixLines(const FixList& fixes, const DistanceTable& table, const StationRecords& stations,
                       bool magnetic) {
  const AircraftPerformance& perf = g_run.performance;
  size_t lineCount = 0;
  for (const std::string& e : fixes.entries)
    if (fixKind(e) != FixKind::kNone) ++lineCount;
  int timedLegs = timedLegCount(fixes.entries);

  LegFlight flight = startLegFlight(static_cast<float>(table.total));
  g_windNotes = WindNotes{};
  g_windNotes.initialWind = flight.initialWindText;
  g_windNotes.initialTemperature = flight.initialTemperature;
  int previousTemperature = static_cast<int>(roundHalfEven(val(flight.initialTemperature)));

  FixLines out;
  FixLine line;
  bool legBefore = false;
  int flown = 0, sinceNavaid = 0;
  std::string previousThird;
  LegStart start;  // the last fix passed, as a leg leaves it
  start.variation = magnetic ? firstVariation(fixes, stations) : std::string();
  LegResult leg;
  leg.altitude = flight.altitude;
  leg.groundSpeed = static_cast<int16_t>(perf.trueAirspeed);
  for (size_t i = 0; i < fixes.entries.size(); ++i) {
    pollEvents();
    const std::string& e = fixes.entries[i];
    if (e == kFixListEnd) break;
    if (e.empty()) continue;
    if (e[0] == '>') {
      int s = legEntryDistance(e);
      line.segment = zeroPadded(mid(e, 2, 3));
      g_log.segmentDistance = static_cast<float>(s);
      std::string third = mid(e, 8, 3);
      if (s > 0) {
        int course = static_cast<int>(val(mid(e, 5, 3)));
        std::string c3 = g_log.segmentKind == '[' ? reciprocal(course) : zeroPadded(number(course, 3));
        if (third == "---")
          line.course = c3 + "----";
        else if (!trimRight(third).empty() && third != previousThird)
          line.course = c3 + "-" + third;
        start.course = static_cast<int>(val(c3));
        start.segmentDistance = static_cast<float>(s);
        start.distanceRemaining = g_log.distanceRemaining;
        start.minimumAltitude = segmentMea(fixes.entries, i);
        leg = flyLeg(flight, start);
        if (g_log.lineCount > 0 && !leg.windText.empty()) {
          g_log.windTexts.resize(static_cast<size_t>(g_log.lineCount));
          g_log.windTexts.back() = leg.windText;
        }
        if (leg.windLeg) g_fuel.temperatureDeviation = leg.temperatureDeviation;
        // A leg the aircraft cannot make good gets no time; the plan must
        // not look as if it had been flown in it.
        if (leg.windLeg && leg.groundSpeed <= 0 && g_run.statusMessage.empty())
          setStatusMessage("#" + printForm(static_cast<float>(g_log.legCount + 1)) + " WIND>KTAS");
        flown += s;
        sinceNavaid += s;
        g_log.distanceRemaining -= static_cast<float>(s);
      }
      previousThird = third;
      legBefore = true;
      continue;
    }
    if (e[0] == '!' || e[0] == '[') {
      g_log.segmentKind = e[0];
      enterAirwaySegment(flight, e);
      continue;
    }
    if (e[0] == ']') {
      // The segment's MEA, hundreds of feet, for the fix line that ends it.
      int mea = static_cast<int>(val(mid(e, 2, 3)));
      g_log.restriction = mea > 0 ? number(mea, 3) : std::string();
      g_log.highestMea = static_cast<int16_t>(std::max<int>(g_log.highestMea, mea));
      continue;
    }
    FixKind kind = fixKind(e);
    if (kind == FixKind::kNone) continue;
    size_t lineNo = static_cast<size_t>(g_log.lineCount);

    // The fix's own fields.
    switch (kind) {
      case FixKind::kNavaid: {
        std::string t = navaidTextOf(e);
        line.name = kMarkCondensedOff + t.substr(0, 3) + kMarkCondensedOn + " ";
        line.frequency = "1" + t.substr(3, 2) + "." + t.substr(5, 1);
        line.second = "-------";
        start.magRecord = navaidMagRecordOf(e);
        StationRecord st = stations.at(start.magRecord);
        start.label = windLabel(st.state, std::to_string(st.elevation) + "'", variationText(st), st.name);
        if (magnetic) start.variation = variationText(st);
        break;
      }
      case FixKind::kDme: {
        DmeFix d = dmeFixOf(e, fixes.typed(i));
        std::string frequency = "1" + left(d.frequency, 2) + "." + mid(d.frequency, 3, 1);
        line.name = kMarkCondensedOff + d.name + kMarkCondensedOn + " " + frequency;
        line.frequency = frequency;
        line.second = d.radial + d.navaid + " ";
        line.marker = '#';
        start.magRecord = d.magRecord;
        start.label = d.name + " " + d.navaid;
        if (magnetic) start.variation = variationText(stations.at(d.magRecord));
        break;
      }
      case FixKind::kAirport: {
        AirportFix a = airportFixOf(e);
        line.name = kMarkCondensedOff + a.typed + kMarkCondensedOn + " " + number(a.elevation, 4) + "'";
        // An airport has no winds of its own: the last navaid's serve.
        start.magRecord = 0;
        start.label = a.typed;
        break;
      }
      case FixKind::kUnresolved: break;
      case FixKind::kAirwayFix:
        line.name = kMarkCondensedOff + fixNameOf(e, fixes.typed(i)) + kMarkCondensedOn + std::string(6, ' ');
        // An intersection of the airway data: its radial and VOR.
        if (mid(e, 10, 1) != " " && e.size() >= 12) line.second = mid(e, 7, 6) + " ";
        break;
      default:
        line.name = kMarkCondensedOff + fixNameOf(e, fixes.typed(i)) + kMarkCondensedOn + std::string(6, ' ');
        start.magRecord = 0;
        start.label = fixNameOf(e, fixes.typed(i));
    }
    if (leg.windLeg) line.headingSpeed = number(leg.heading, 3) + "/" + number(leg.groundSpeed, 3) + " ";
    g_log.windLeg = leg.windLeg;
    g_log.heading = leg.heading;
    g_log.windGroundSpeed = leg.groundSpeed;

    // The altitude: field elevation at a departure or destination airport,
    // else the cruise altitude of the leg flown to the fix.
    bool endAirport = kind == FixKind::kAirport && (lineNo == 0 || lineNo + 1 == lineCount);
    if (endAirport) passEndAirport(flight);
    g_log.currentAltitude = endAirport ? static_cast<float>(roundHalfEven(airportFixOf(e).elevation / 100.0))
                                       : (lineNo == 0 ? flight.altitude : leg.altitude);
    if (lineNo == 0) g_log.previousAltitude = cint(g_log.currentAltitude);
    g_log.highestAltitude = std::max(g_log.highestAltitude, cint(g_log.currentAltitude));

    if (legBefore && kind != FixKind::kUnresolved) {
      LegTimingInput in;
      in.segmentNm = g_log.segmentDistance;
      in.currentAltitude = g_log.currentAltitude;
      in.previousAltitude = g_log.previousAltitude;
      in.groundSpeed = leg.groundSpeed;
      in.lastLeg = timedLegs > 1 && g_log.legCount + 1 == timedLegs;
      LegTiming t = timeLeg(in);
      line.rateAverage = t.rateAverage;
      if (in.segmentNm > 0) {
        ++g_log.legCount;
        g_log.groundSpeed = t.groundSpeed;
        g_log.flightPathFlag = t.flightPathFlag;
        g_log.cumulativeMinutes += t.minutes;
        if (leg.meaMark == 'y' && t.flightPathFlag == ' ' && line.rateAverage.size() > 5) line.rateAverage[5] = 'y';
        if (g_fuel.present) {
          LegFuelInput fuel;
          fuel.climb = static_cast<int>(fix(g_log.currentAltitude - g_log.previousAltitude));
          fuel.previousAltitude = g_log.previousAltitude;
          fuel.currentAltitude = g_log.currentAltitude;
          fuel.minutes = t.minutes;
          fuel.temperature = leg.temperature;
          fuel.previousTemperature = previousTemperature;
          fuel.temperatureKnown = leg.temperatureKnown;
          legFuel(g_fuel, fuel);
          g_log.fuelRemaining = g_fuel.remaining;
        }
        previousTemperature = leg.temperature;
        g_log.previousAltitude = cint(g_log.currentAltitude);
        line.elapsed = number(static_cast<long>(roundHalfEven(g_log.cumulativeMinutes)), 3);
        long altitude = static_cast<long>(roundHalfEven(g_log.currentAltitude));
        line.altitude = altitude > 0 ? " " + number(altitude, 3) : "   0";
      }
    }

    if (kind != FixKind::kUnresolved) {
      if (lineNo < table.toDme.size()) line.toDme = number(table.toDme[lineNo], 3);
      line.fromDme = kind == FixKind::kDme ? dmeFixOf(e, "").dme : number(sinceNavaid, 3);
      line.fromRadial = number(flown, 4);
      line.toRadial = number(static_cast<long>(g_log.distanceRemaining), 4);
      if (kind == FixKind::kNavaid) sinceNavaid = 0;
    }
    line.restriction = g_log.restriction;
    g_log.restriction.clear();

    out.plan.push_back(planLine(line));
    out.list.push_back(listLine(line));
    out.fuel.push_back(printForm(g_log.fuelRemaining));
    ++g_log.lineCount;
    line = FixLine{};
    legBefore = false;
  }
  g_log.windsApplied = flight.windsApplied;
  g_log.altitudesOptimised = flight.optimised && flight.windsApplied;
  if (!flight.windsApplied) {
    g_windNotes = WindNotes{};
  } else {
    g_windNotes.lastAltitude = trimLeft(right(flight.winds.lastLine, 5));
    g_windNotes.lastTemperature = mid(flight.winds.lastLine, 9, 3);
  }
  return out;
}

struct TripSummary {
  std::string line;
  std::string hours;
};

TripSummary tripSummary(const Plan& plan) {
  TripSummary t;
  if (!plan.segmentLimitMessage.empty()) {
    t.line = "SEE CHART-SEG > 999 nm";
    t.hours = "00000";
    return t;
  }
  float minutes = g_log.cumulativeMinutes;
  t.hours = g_log.legCount == 0 ? "    0" : left(printForm(minutes / 60), 5);
  float total = static_cast<float>(val(g_log.totalDistanceText));
  long speed = minutes > 0 ? static_cast<long>(roundHalfEven(total / minutes * 60)) : 0;
  std::string mea = g_log.highestMea == 0 ? "See Chart" : printForm(g_log.highestMea * 100.0f) + "'msl ";
  t.line = "HI MEA...=" + mea + " TRIP=" + g_log.totalDistanceText + "nm ETA=" + t.hours + "hrs @" +
           numberText(static_cast<float>(speed)) + "kts Avg GS  FR=" +
           numberText(std::floor(g_log.fuelRemaining)) + "lbs";
  return t;
}

}  // namespace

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
  const FixList fixes = withoutRepeatedFixes(expanded);
  resetLogState();
  const AircraftPerformance& perf = g_run.performance;
  if (perf.trueAirspeed > 1) {
    color(11, 4);
    printAt(5, 8, padRight("Toggles:..[F5]..[F7]", 24));
    color(7, 0);
  }

  DistanceTable table = computeDistanceTable(fixes.entries);
  if (table.longVorLeg != 0) setStatusMessage(longVorLegText(table.longVorLeg));
  g_log.distanceRemaining = static_cast<float>(table.total);
  g_log.totalDistanceText = numberText(static_cast<float>(table.total));

  // Before the header, whose comments say which grids the legs were checked
  // against.
  std::vector<std::string> alerts;
  if (g_run.alertMode < 0) alerts = checkLegAlerts(fixes, g_run.routeMode);

  HeaderText header;
  header.routeLine = routeLineOf(plan);
  header.headingRemark = headingRemark(plan);

  StationRecords stations = readStationRecords(fixes);
  fuelInit(g_fuel, perf.fuelOnBoard);
  g_log.fuelRemaining = g_fuel.remaining;
  FixLines lines = writeFixLines(fixes, table, stations, plan.magneticHeadings);
  header.statusMessage = g_run.statusMessage.empty() ? plan.segmentLimitMessage : g_run.statusMessage;
  // The header says what the legs did (winds used, altitudes optimised),
  // and that the fuel does not last when it does not.
  if (g_fuel.present && g_fuel.lowestRemaining < 0)
    header.fuelWarning = "FUEL EXHAUSTED ENROUTE! FR=" + numberText(std::floor(g_fuel.lowestRemaining)) + "lbs";
  std::vector<std::string> planText = logHeaderLines(plan, header);
  // A leg's alert goes under the line of the fix that ends it, the line that
  // shows the leg.
  auto alertAfter = [&alerts](size_t line) { return line < alerts.size() ? alerts[line] : std::string(); };
  for (size_t j = 0; j < lines.plan.size(); ++j) {
    planText.push_back(lines.plan[j]);
    if (!alertAfter(j).empty()) planText.push_back(alertAfter(j));
  }

  TripSummary trip = tripSummary(plan);
  planText.push_back("");
  planText.push_back(kCondensedOff + std::string(79, '-'));
  planText.push_back(trip.line);

  std::vector<std::string> summary =
      navaidSummary(fixes, header.routeLine, stations, g_log.windTexts, perf.trueAirspeed > 1);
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
  std::vector<std::string> omni = omniLines(fixes, stations, g_log.windTexts);
  omniText.insert(omniText.end(), omni.begin(), omni.end());

  // The listings and print-outs read these files together: one set.
  FileSet planFiles;
  writeWholeFile(kPlanFile, kReset + joinLines(planText));
  writeWholeFile(kFuelFile, joinLines(lines.fuel));
  writeWholeFile(kPlanListFile, joinLines(listText));
  writeWholeFile(kPlanOmniFile, joinLines(omniText));
  writeAirportsFile(airports);

  FormData form;
  form.routeLine = header.routeLine;
  form.headingRemark = header.headingRemark;
  form.hours = trip.hours;
  writeFormFiles(plan, form);
  planFiles.commit();

  LastPlan last;
  last.routeLine = header.routeLine;
  last.headingRemark = header.headingRemark;
  last.tripSummary = trip.line;
  last.departureText = plan.departureText;
  last.destinationText = plan.destinationText;
  recordComputedPlan(last);
}

}  // namespace wd
