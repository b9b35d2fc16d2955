/*
 * Formats the station lists of a navigation log from its fix list. readStationRecords comes first:
 * it gathers the records the list refers to, so the formatting functions look them up in memory
 * and get blanks for what is absent. The navaid summary and the PLANOMNI lines both pair fixes
 * with wind texts by counting the entries other than kNone, and this count must stay the same in
 * both. airportLines makes fixed-column text, which airportSummary puts under a heading and
 * writeAirportsFile cuts into fields again.
 */
#include "planner/log/summaries.h"

#include <optional>
#include <string>

#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "planner/log/fix_entry.h"
#include "planner/log/fix_line.h"
#include "navdb/navdb_paths.h"
#include "navdb/run_indexes.h"

namespace wd {
namespace {

const std::string kRule(79, '=');

std::string windTextAt(const std::vector<std::string>& texts, size_t line) {
  return line < texts.size() ? texts[line] : std::string();
}

std::string commCodes(const std::string& navText) {
  return commDisplay(navText[26]) + commDisplay(navText[27]) + commDisplay(navText[28]);
}

std::string variationOf(const StationRecord& s) {
  return padLeft(std::to_string(s.variation), 2) + s.variationSide;
}

// Five characters with the foot mark, the width of the blanks that stand in for it in omniLines.
std::string elevationOf(int feet) { return numberField(feet, 4) + "'"; }

// The tail of every PLANOMNI line: winds, variation and elevation.
std::string omniTail(const std::string& winds, const std::string& variation, const std::string& elevation) {
  return "   " + winds + " \xed" + padRight(variation, 3) + " " + elevation;
}

// "1" + the first two digits + "." + the last two of a 4-character
// frequency text ("1320" is 113.20).
std::string dmeFrequency(const std::string& text) { return "1" + left(text, 2) + "." + mid(text, 3, 2); }


std::string airportIdent(const std::string& typed) { return trimRight(mid(typed, 2)); }

}  // namespace

StationRecord StationRecords::at(long record) const {
  auto it = byRecord.find(record);
  if (it != byRecord.end()) return it->second;
  StationRecord blank;
  // variationOf prints this character, so it must be a blank to leave no mark in the column.
  blank.variationSide = ' ';
  return blank;
}

AirportName StationRecords::airport(long index) const {
  auto it = airports.find(index);
  return it == airports.end() ? AirportName{} : it->second;
}

// Collects the record numbers first, then opens the station file only if a navaid or DME fix needs
// it; a plan of airports alone does without that file.
StationRecords readStationRecords(const FixList& list) {
  StationRecords out;
  std::vector<long> wanted, airports;
  for (const std::string& e : list.entries) {
    FixKind k = fixKind(e);
    if (k == FixKind::kNavaid) wanted.push_back(navaidMagRecordOf(e));
    if (k == FixKind::kDme) wanted.push_back(dmeFixOf(e, "").magRecord);
    if (k == FixKind::kAirport) airports.push_back(airportFixOf(e).index);
  }
  if (!wanted.empty()) {
    RecordFile mag(kOmniMag, kStationRecordLength, RecordFile::Access::kReadOnly);
    // A navaid met twice in the route is read once.
    for (long r : wanted)
      if (!out.byRecord.count(r)) out.byRecord[r] = decodeStationRecord(mag.read(r));
  }
  // Missing airport names leave blanks, as the airport look-up does.
  const std::optional<std::string>& names = runAirportRecordFiles().names;
  if (!airports.empty() && names) {
    // Whole records only; a partial one at the end is not counted.
    const long held = static_cast<long>(names->size()) / kAirportNameLength;
    for (long k : airports) {
      // Numbers start at 1, so record 3 lies at 2 x kAirportNameLength; a number outside 1..held
      // would put substr outside the text.
      if (k < 1 || k > held || out.airports.count(k)) continue;
      std::string rec = names->substr(static_cast<size_t>((k - 1) * kAirportNameLength), kAirportNameLength);
      out.airports[k] = {rec.substr(0, 2), rec.substr(2, 26)};
    }
  }
  return out;
}

// "415843 875442" is cut as 41, 58, 43 here, and from character 7 as " 87", 54, 42 for the
// longitude.
std::string positionLatitudeDisplay(const std::string& p) {
  return mid(p, 1, 2) + " " + mid(p, 3, 2) + "'" + mid(p, 5, 2) + "''";
}

std::string positionLongitudeDisplay(const std::string& p) {
  return mid(p, 7, 3) + " " + mid(p, 10, 2) + "'" + mid(p, 12, 2) + "''";
}

std::vector<std::string> navaidSummary(const FixList& list, const std::string& routeLine,
                                       const StationRecords& stations, const std::vector<std::string>& windTexts,
                                       bool withWinds) {
  std::vector<std::string> out{
      kRule,
      std::string("\x8c\x92\x8e") + "Navaid (loran) summary:" + kMarkDoubleOff,
      routeLine,
      std::string("\x94\x8f") +
          "  Navaid        Freq     FSS chn    N.Latitude   W.Longitude     fss    rco freq    var  elev"
          "                Wnd/Kts/Cel/Alt" +
          kMarkCondensedOff,
  };
  size_t line = 0;
  for (const std::string& e : list.entries) {
    FixKind k = fixKind(e);
    if (k == FixKind::kNone) continue;
    // Counted before the navaid test, because the wind texts run beside the other fixes too: with
    // an airport first and a navaid second, the navaid takes windTexts[1].
    size_t thisLine = line++;
    if (k != FixKind::kNavaid) continue;
    std::string t = navaidTextOf(e);
    StationRecord s = stations.at(navaidMagRecordOf(e));
    std::string station = padRight(s.state, 2) + " " + numberField(s.elevation, 5) + "' MSL " +
                          variationOf(s) + " " + padRight(s.name, 10) + s.marker;
    out.push_back(kMarkDoubleOn + t.substr(0, 3) + kMarkCondensedOn + " " + frequencyDisplay(t) + kMarkDoubleOff +
                  kMarkCondensedOn + " " + t.substr(7, 3) + " " + t.substr(10, 3) + " { " + latitudeDisplay(t) +
                  " - " + longitudeDisplay(t) + " } " + commCodes(t) + " " + station +
                  (withWinds ? windTextAt(windTexts, thisLine) : std::string()) + kMarkCondensedOff);
  }
  return out;
}

std::vector<std::string> airportLines(const FixList& list, const StationRecords& records) {
  std::vector<std::string> out;
  for (const std::string& e : list.entries) {
    if (fixKind(e) != FixKind::kAirport) continue;
    // Later airports are dropped; a repeated one counts each time.
    if (out.size() == kMaxSummaryAirports) break;
    AirportFix a = airportFixOf(e);
    AirportName n = records.airport(a.index);
    // writeAirportsFile relies on these columns: ident in 2-5, name in 8-33, state in 35-36,
    // elevation in 37-40. They hold while the typed text has at least 5 characters.
    out.push_back(left(a.typed, 5) + "= " + padRight(n.name, 26) + " " + padRight(n.state, 2) +
                  right(a.elevationText, 4));
  }
  return out;
}

std::vector<std::string> airportSummary(const std::vector<std::string>& airports) {
  std::vector<std::string> out{kRule, std::string("\x92\x8e") + "Airport summary:" + kMarkDoubleOff};
  out.insert(out.end(), airports.begin(), airports.end());
  return out;
}

// With no airports the existing file stays as it is. Otherwise a 6-byte head, the count and four
// blanks, precedes 6 bytes per airport (ident 4, state 2): airport n starts at offset 6 x n, and
// 16 airports make 102 bytes.
void writeAirportsFile(const std::vector<std::string>& airports) {
  if (airports.empty()) return;
  std::string bytes(6, ' ');
  putInt16(bytes, 0, static_cast<int16_t>(airports.size()));
  for (const std::string& line : airports) bytes += padRight(mid(line, 2, 4), 4) + padRight(mid(line, 35, 2), 2);
  writeWholeFile(kAirportsFile, bytes);
}

std::vector<std::string> omniLines(const FixList& list, const StationRecords& stations,
                                   const std::vector<std::string>& windTexts) {
  std::vector<std::string> out;
  size_t line = 0;
  for (size_t i = 0; i < list.entries.size(); ++i) {
    const std::string& e = list.entries[i];
    FixKind k = fixKind(e);
    if (k == FixKind::kNone) continue;
    // Advances for an unresolved fix too, although that one gives no line, to stay level with the
    // count in navaidSummary.
    std::string winds = windTextAt(windTexts, line++);
    std::string position = positionTextOf(e);
    std::string place = "{" + positionLatitudeDisplay(position) + " - " + positionLongitudeDisplay(position) + "}";
    std::string text;
    switch (k) {
      case FixKind::kNavaid: {
        std::string t = navaidTextOf(e);
        StationRecord s = stations.at(navaidMagRecordOf(e));
        text = "." + t.substr(0, 3) + frequencyDisplay(t) + t.substr(7, 3) + " " + t.substr(10, 3) + " " +
               commCodes(t) + "{" + latitudeDisplay(t) + " - " + longitudeDisplay(t) + "}" + padRight(s.name, 10) +
               " " + padRight(s.state, 2) + s.marker + omniTail(winds, variationOf(s), elevationOf(s.elevation));
        break;
      }
      case FixKind::kAirport: {
        AirportFix a = airportFixOf(e);
        AirportName n = stations.airport(a.index);
        std::string ident = airportIdent(a.typed);
        // The text before the position is 1 + 3 + 10 + 4 + 21 = 39 characters, so the brace stands
        // in column 40, as in the dme lines below (1 + 3 + 6 + 3 + 5 + 21).
        text = "." + padRight(left(ident, 3), 3) + std::string(10, ' ') + "apt " + left(n.name, 21) + place +
               padRight("%" + padRight(ident, 4) + " " + n.state, 13) + " " +
               omniTail(winds, "", elevationOf(a.elevation));
        break;
      }
      case FixKind::kDme: {
        // typed goes by the entry index i, not by the wind count, which falls behind after a kNone
        // entry.
        DmeFix d = dmeFixOf(e, list.typed(i));
        StationRecord s = stations.at(d.magRecord);
        text = "#" + left(d.name, 2);
        text = "." + text + padRight(dmeFrequency(d.frequency), 6) + "   " + " dme " +
               padRight("R" + d.radial + " " + d.navaid + " " + trimLeft(d.dme) + "nm", 21) + place +
               padRight(d.name + " " + d.navaid, 13) + " " + omniTail(winds, variationOf(s), "     ");
        break;
      }
      // continue, not break: it goes on to the next entry and passes over the push_back.
      case FixKind::kUnresolved: continue;
      default: {
        // Waypoints and named positions: not weather stations, so "way".
        std::string name = k == FixKind::kWaypoint ? position : fixNameOf(e, list.typed(i));
        std::string ident = k == FixKind::kWaypoint ? "WPT" : left(name, 3);
        text = "." + ident + std::string(10, ' ') + "way " + std::string(21, ' ') + place + padRight(name, 13) +
               " " + omniTail(winds, "", "     ");
      }
    }
    out.push_back(text);
  }
  return out;
}

}  // namespace wd
