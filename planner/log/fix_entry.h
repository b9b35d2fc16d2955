// The resolved texts of the expanded fix list, cut by position: which kind
// of fix an entry is and the fields the log and its summaries read from it.
#pragma once

#include <string>
#include <string_view>

namespace wd {

enum class FixKind {
  kNone,          // not a fix: a leg, an airway segment, a label, the end
  kNavaid,        // "$"
  kAirport,       // "<%"
  kWaypoint,      // "<-way-": a latitude/longitude line
  kIntersection,  // "<" + name ... "xlatlon": a named position
  kDme,           // "<" ... "DMEfix": a DME intersection or DME route entry
  kAirwayFix,     // "<" + name from the airway data
  kUnresolved,    // a typed line that found nothing: blank defaults
};

FixKind fixKind(std::string_view entry);

// A navaid entry's 29-character navaid text and OMNI.MAG record number. A
// typed navaid is "$" + text + record; one from the airway data carries its
// identifier once more in front of the text.
std::string navaidTextOf(std::string_view entry);
long navaidMagRecordOf(std::string_view entry);

// The parts of a DME fix text: radial (3), navaid (3), frequency text (4,
// "1320" for 113.20), position text (13), the navaid's OMNI.MAG record,
// elevation text (4) and DME distance (3).
struct DmeFix {
  std::string name;  // "-dme-" for a route entry, else the name as searched
  std::string radial, navaid, frequency, position;
  long magRecord = 0;
  std::string elevation, dme;
};
DmeFix dmeFixOf(std::string_view entry, std::string_view asEntered);

// An airport entry: the typed "%" line (5), its position text (13), the
// AIRPORT.* index and the elevation in feet.
struct AirportFix {
  std::string typed;
  std::string position;
  long index = 0;
  int elevation = 0;
  std::string elevationText;  // as stored, 5 characters
};
AirportFix airportFixOf(std::string_view entry);

// The 13-character position text of a waypoint, intersection or DME fix.
std::string positionTextOf(std::string_view entry);

// An intersection of the airway data: its radial and VOR (6 characters),
// or nothing when the data name no VOR.
std::string airwayFixRadialOf(std::string_view entry);

// The 5-character name the log shows for a fix that is not a navaid.
std::string fixNameOf(std::string_view entry, std::string_view asEntered);

}  // namespace wd
