// What the log appends after its fix lines and lists beside them: the navaid
// summary, the airport summary with the AIRPORTS file, and the lines of the
// radios and navaids listing PLANOMNI.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "planner/log/fix_list.h"
#include "navdb/navaid_records.h"

namespace wd {

struct AirportName {
  std::string state = "  ";
  std::string name = std::string(26, ' ');
};

// The OMNI.MAG records of the plan's navaids and DME navaids, and the
// AIRPORT.SSS records of its airports, read once for the log.
struct StationRecords {
  std::map<long, StationRecord> byRecord;
  std::map<long, AirportName> airports;
  StationRecord at(long record) const;  // a blank record when not read
  AirportName airport(long index) const;  // blanks when not on file
};
StationRecords readStationRecords(const FixList& list);

inline constexpr size_t kMaxSummaryAirports = 16;

// The navaid summary of PLAN, from its rule line to the last navaid.
// windTexts beside the fix lines are shown when the plan has an airspeed.
std::vector<std::string> navaidSummary(const FixList& list, const std::string& routeLine,
                                       const StationRecords& stations, const std::vector<std::string>& windTexts,
                                       bool withWinds);

// One line per airport of the plan, at most 16: "%KMDW= " name (26), state,
// elevation. The AIRPORTS file is rewritten from them when there is one.
std::vector<std::string> airportLines(const FixList& list, const StationRecords& records);
std::vector<std::string> airportSummary(const std::vector<std::string>& airports);
void writeAirportsFile(const std::vector<std::string>& airports);

// The lines of PLANOMNI after the route line, one per resolved fix.
std::vector<std::string> omniLines(const FixList& list, const StationRecords& stations,
                                   const std::vector<std::string>& windTexts);

// Display forms of a 13-character position text: "41 58'43''", " 87 54'42''".
std::string positionLatitudeDisplay(const std::string& position);
std::string positionLongitudeDisplay(const std::string& position);

}  // namespace wd
