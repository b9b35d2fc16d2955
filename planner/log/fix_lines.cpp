#include "planner/log/fix_lines.h"

#include <algorithm>
#include <optional>

#include "common/console.h"
#include "common/numbers.h"
#include "navdb/namedme.h"
#include "planner/log/fix_entry.h"
#include "planner/log/fix_line.h"
#include "planner/log/fuel_burn.h"
#include "planner/log/leg_entry.h"
#include "planner/log/leg_flight.h"
#include "planner/log/leg_timing.h"
#include "planner/messages.h"
#include "planner/run_state.h"

namespace wd {
namespace {

std::string zeroPadded(std::string s) {
  std::replace(s.begin(), s.end(), ' ', '0');
  return s;
}

// The leg entries of the list that lead to a fix line and have a distance.
int timedLegCount(const std::vector<std::string>& entries) {
  int legs = 0, pending = 0;
  for (const std::string& e : entries) {
    if (std::optional<LegEntry> leg = legEntryOf(e)) {
      pending = leg->distance;
    } else if (fixKind(e) != FixKind::kNone) {
      if (pending > 0) ++legs;
      pending = 0;
    }
  }
  return legs;
}

// The MEA of the leg entry at i, hundreds of feet: the airway data's
// segment value ("]"), which stands before or after the leg entry between
// the two fixes; 0 for a direct leg.
int16_t segmentMea(const std::vector<std::string>& entries, size_t i) {
  int mea = 0;
  auto take = [&](const std::string& e) {
    if (fixKind(e) != FixKind::kNone) return false;
    if (std::optional<SegmentEntry> s = segmentEntryOf(e)) mea = std::max(mea, s->mea);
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

// What the lines are written from.
struct LogInputs {
  const FixList& fixes;
  const DistanceTable& table;
  const StationRecords& stations;
  bool magnetic;
};

// Where the walk over the list stands: the line being filled, the leg that
// leads to it, and what has been flown.
struct LineWalk {
  LegFlight flight;
  LegStart start;  // the last fix passed, as a leg leaves it
  LegResult leg;   // the leg flown to the next fix line
  FixLine line;
  bool legBefore = false;
  int flown = 0, sinceNavaid = 0;  // nm from the start and from the last navaid
  std::string previousThird;
  int previousTemperature = 0;
  int timedLegs = 0;
  size_t lineCount = 0;
};

// A leg entry: the segment and course fields of the next fix line, and the
// leg flown with its winds and altitude.
void takeLeg(LogState& state, LineWalk& w, const LegEntry& entry, int16_t mea) {
  w.line.segment = entry.distance;
  state.segmentDistance = static_cast<float>(entry.distance);
  if (entry.distance > 0) {
    int course = state.segmentKind == '[' ? reciprocalCourse(entry.course) : entry.course;
    std::string c3 = zeroPadded(numberField(course, 3));
    if (entry.third == "---")
      w.line.course = c3 + "----";
    else if (!trimRight(entry.third).empty() && entry.third != w.previousThird)
      w.line.course = c3 + "-" + entry.third;
    w.start.course = course;
    w.start.segmentDistance = static_cast<float>(entry.distance);
    w.start.distanceRemaining = state.distanceRemaining;
    w.start.minimumAltitude = mea;
    w.leg = flyLeg(w.flight, w.start);
    if (state.lineCount > 0 && !w.leg.windText.empty()) {
      state.windTexts.resize(static_cast<size_t>(state.lineCount));
      state.windTexts.back() = w.leg.windText;
    }
    if (w.leg.windLeg) state.fuel.temperatureDeviation = w.leg.temperatureDeviation;
    // A leg the aircraft cannot make good has no time, and nothing after
    // it has: the plan must not look as if it had been flown.
    if (w.leg.windLeg && w.leg.groundSpeed <= 0 && state.unflyableLeg == 0) {
      state.unflyableLeg = state.legCount + 1;
      std::string said = unflyableLegText(state.unflyableLeg);
      setStatusMessage(g_run.statusMessage.empty() ? said : g_run.statusMessage + " " + said);
    }
    w.flown += entry.distance;
    w.sinceNavaid += entry.distance;
    state.distanceRemaining -= static_cast<float>(entry.distance);
  }
  w.previousThird = entry.third;
  w.legBefore = true;
}

// The segment's MEA, hundreds of feet, for the fix line that ends it.
void takeSegmentValue(LogState& state, const SegmentEntry& segment) {
  state.restriction = segment.mea > 0 ? numberField(segment.mea, 3) : std::string();
  state.highestMea = static_cast<int16_t>(std::max<int>(state.highestMea, segment.mea));
}

// The fix's own fields, and what a leg leaving it takes from it: its winds
// record, its label on the wind line and its variation.
void fixFields(LineWalk& w, const LogInputs& in, size_t i, FixKind kind) {
  const std::string& e = in.fixes.entries[i];
  FixLine& line = w.line;
  LegStart& start = w.start;
  switch (kind) {
    case FixKind::kNavaid: {
      std::string t = navaidTextOf(e);
      line.name = kMarkCondensedOff + t.substr(0, 3) + kMarkCondensedOn + " ";
      line.frequency = "1" + t.substr(3, 2) + "." + t.substr(5, 1);
      line.second = "-------";
      start.magRecord = navaidMagRecordOf(e);
      StationRecord st = in.stations.at(start.magRecord);
      start.label = windLabel(st.state, std::to_string(st.elevation) + "'", variationText(st), st.name);
      if (in.magnetic) start.variation = variationText(st);
      break;
    }
    case FixKind::kDme: {
      DmeFix d = dmeFixOf(e, in.fixes.typed(i));
      std::string frequency = "1" + left(d.frequency, 2) + "." + mid(d.frequency, 3, 1);
      line.name = kMarkCondensedOff + d.name + kMarkCondensedOn + " " + frequency;
      line.frequency = frequency;
      line.second = d.radial + d.navaid + " ";
      line.marker = '#';
      start.magRecord = d.magRecord;
      start.label = d.name + " " + d.navaid;
      if (in.magnetic) start.variation = variationText(in.stations.at(d.magRecord));
      break;
    }
    case FixKind::kAirport: {
      AirportFix a = airportFixOf(e);
      line.name = kMarkCondensedOff + a.typed + kMarkCondensedOn + " " + numberField(a.elevation, 4) + "'";
      // An airport has no winds of its own: the last navaid's serve.
      start.magRecord = 0;
      start.label = a.typed;
      break;
    }
    case FixKind::kUnresolved: break;
    case FixKind::kAirwayFix:
      line.name = kMarkCondensedOff + fixNameOf(e, in.fixes.typed(i)) + kMarkCondensedOn + std::string(6, ' ');
      if (std::string radial = airwayFixRadialOf(e); !radial.empty()) line.second = radial + " ";
      break;
    default:
      line.name = kMarkCondensedOff + fixNameOf(e, in.fixes.typed(i)) + kMarkCondensedOn + std::string(6, ' ');
      start.magRecord = 0;
      start.label = fixNameOf(e, in.fixes.typed(i));
  }
  if (w.leg.windLeg) line.wind = FixLine::Wind{w.leg.heading, w.leg.groundSpeed};
}

// The altitude at the fix: the field elevation at a departure or
// destination airport, else the cruise altitude of the leg flown to it.
void fixAltitude(LogState& state, LineWalk& w, const std::string& e, FixKind kind, size_t lineNo) {
  bool endAirport = kind == FixKind::kAirport && (lineNo == 0 || lineNo + 1 == w.lineCount);
  if (endAirport) passEndAirport(w.flight);
  state.currentAltitude = endAirport ? static_cast<float>(roundHalfEven(airportFixOf(e).elevation / 100.0))
                                     : (lineNo == 0 ? w.flight.altitude : w.leg.altitude);
  if (lineNo == 0) state.previousAltitude = cint(state.currentAltitude);
  state.highestAltitude = std::max(state.highestAltitude, cint(state.currentAltitude));
}

// The leg flown to the fix: its time, vertical rate and average speed, the
// fuel it burns, and the elapsed and altitude columns.
void legTimingAndFuel(LogState& state, LineWalk& w) {
  LegTimingInput in;
  in.segmentNm = state.segmentDistance;
  in.currentAltitude = state.currentAltitude;
  in.previousAltitude = state.previousAltitude;
  in.groundSpeed = w.leg.groundSpeed;
  in.lastLeg = w.timedLegs > 1 && state.legCount + 1 == w.timedLegs;
  LegTiming t = timeLeg(in);
  FixLine& line = w.line;
  line.rateAverage = t.rateAverage;
  if (in.segmentNm <= 0) return;
  ++state.legCount;
  state.cumulativeMinutes += t.minutes;
  if (w.leg.meaMark == 'y' && t.flightPathFlag == ' ' && line.rateAverage.size() > 5) line.rateAverage[5] = 'y';
  bool timed = state.unflyableLeg == 0;
  if (state.fuel.present && timed) {
    LegFuelInput fuel;
    fuel.climb = static_cast<int>(fix(state.currentAltitude - state.previousAltitude));
    fuel.previousAltitude = state.previousAltitude;
    fuel.currentAltitude = state.currentAltitude;
    fuel.minutes = t.minutes;
    fuel.temperature = w.leg.temperature;
    fuel.previousTemperature = w.previousTemperature;
    fuel.temperatureKnown = w.leg.temperatureKnown;
    legFuel(state.fuel, fuel);
  }
  w.previousTemperature = w.leg.temperature;
  state.previousAltitude = cint(state.currentAltitude);
  if (timed) line.elapsed = static_cast<long>(roundHalfEven(state.cumulativeMinutes));
  line.altitude = static_cast<long>(roundHalfEven(state.currentAltitude));
}

// The DME columns: to the next navaid, from the last one (a DME fix's own
// distance), the distance flown and the distance to go.
void dmeColumns(const LogState& state, LineWalk& w, const LogInputs& in, size_t i, FixKind kind, size_t lineNo) {
  FixLine& line = w.line;
  if (lineNo < in.table.toDme.size()) line.toDme = in.table.toDme[lineNo];
  if (kind == FixKind::kDme)
    line.dmeFixDistance = dmeFixOf(in.fixes.entries[i], "").dme;
  else
    line.fromDme = w.sinceNavaid;
  line.flown = w.flown;
  line.remaining = static_cast<long>(state.distanceRemaining);
  if (kind == FixKind::kNavaid) w.sinceNavaid = 0;
}

// The line of one fix, written out with its FUEL number and PLANLIST line.
void writeFixLine(LogState& state, LineWalk& w, const LogInputs& in, size_t i, FixLines& out) {
  const std::string& e = in.fixes.entries[i];
  FixKind kind = fixKind(e);
  auto lineNo = static_cast<size_t>(state.lineCount);
  fixFields(w, in, i, kind);
  fixAltitude(state, w, e, kind, lineNo);
  if (w.legBefore && kind != FixKind::kUnresolved) legTimingAndFuel(state, w);
  if (kind != FixKind::kUnresolved) dmeColumns(state, w, in, i, kind, lineNo);
  w.line.restriction = state.restriction;
  state.restriction.clear();

  out.plan.push_back(planLine(w.line));
  out.list.push_back(listLine(w.line));
  out.fuel.push_back(state.unflyableLeg == 0 ? printForm(state.fuel.remaining) : std::string());
  ++state.lineCount;
  w.line = FixLine{};
  w.legBefore = false;
}

}  // namespace

std::string unflyableLegText(int leg) { return "#" + printForm(static_cast<float>(leg)) + " WIND>KTAS"; }

FixLines writeFixLines(LogState& state, const FixList& fixes, const DistanceTable& table,
                       const StationRecords& stations, bool magnetic) {
  const LogInputs in{fixes, table, stations, magnetic};
  LineWalk w;
  for (const std::string& e : fixes.entries)
    if (fixKind(e) != FixKind::kNone) ++w.lineCount;
  w.timedLegs = timedLegCount(fixes.entries);
  w.flight = startLegFlight(static_cast<float>(table.total));
  state.windNotes = WindNotes{};
  state.windNotes.initialWind = w.flight.initialWindText;
  state.windNotes.initialTemperature = w.flight.initialTemperature;
  w.previousTemperature = static_cast<int>(roundHalfEven(val(w.flight.initialTemperature)));
  w.start.variation = magnetic ? firstVariation(fixes, stations) : std::string();
  w.leg.altitude = w.flight.altitude;
  w.leg.groundSpeed = static_cast<int16_t>(g_run.performance.trueAirspeed);

  FixLines out;
  for (size_t i = 0; i < fixes.entries.size(); ++i) {
    pollEvents();
    const std::string& e = fixes.entries[i];
    if (e == kFixListEnd) break;
    if (e.empty()) continue;
    if (std::optional<LegEntry> leg = legEntryOf(e)) {
      takeLeg(state, w, *leg, leg->distance > 0 ? segmentMea(fixes.entries, i) : 0);
    } else if (e[0] == '!' || e[0] == '[') {
      state.segmentKind = e[0];
      enterAirwaySegment(w.flight, e);
    } else if (std::optional<SegmentEntry> segment = segmentEntryOf(e)) {
      takeSegmentValue(state, *segment);
    } else if (fixKind(e) != FixKind::kNone) {
      writeFixLine(state, w, in, i, out);
    }
  }
  state.windsApplied = w.flight.windsApplied;
  state.altitudesOptimised = w.flight.optimised && w.flight.windsApplied;
  state.meaAboveMaximum = w.flight.meaAboveMaximum;
  if (!w.flight.windsApplied) {
    state.windNotes = WindNotes{};
  } else {
    state.windNotes.lastAltitude = trimLeft(right(w.flight.winds.lastLine, 5));
    state.windNotes.lastTemperature = mid(w.flight.winds.lastLine, 9, 3);
  }
  return out;
}

}  // namespace wd
