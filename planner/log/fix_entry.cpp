/*
 * Classifies an entry by its first characters and marker texts, then cuts fields out at fixed
 * offsets. The offsets count from the start of the entry for navaids and intersections, and from
 * the marker for airports, waypoints and DME fixes. positionTextOf and fixNameOf ask fixKind which
 * layout applies. Fields cut by piece read as blanks past the entry's end.
 */
#include "planner/log/fix_entry.h"

#include "common/numbers.h"

namespace wd {
namespace {

constexpr std::string_view kAirportMark = "xxx xxxapt";
constexpr std::string_view kWaypointMark = "xxx xxxway";
constexpr std::string_view kDmeMark = "DMEfix";

// A piece of the entry, blank where the entry is short.
std::string piece(std::string_view entry, size_t start, size_t n) {
  std::string out(n, ' ');
  for (size_t i = 0; i < n && start + i < entry.size(); ++i) out[i] = entry[start + i];
  return out;
}

}  // namespace

FixKind fixKind(std::string_view e) {
  if (e.empty()) return FixKind::kNone;
  switch (e[0]) {
    case '$': return FixKind::kNavaid;
    case '<':
      if (e.substr(0, 2) == "<%" && e.find(kAirportMark) != std::string_view::npos) return FixKind::kAirport;
      if (e.substr(0, 6) == "<-way-") return FixKind::kWaypoint;
      // Tested before the position mark, so an entry holding both texts counts as a DME fix.
      if (e.find(kDmeMark) != std::string_view::npos) return FixKind::kDme;
      if (e.size() >= 22 && e.substr(15, 7) == "xlatlon") return FixKind::kIntersection;
      return FixKind::kAirwayFix;
    case '>': case '!': case '[': case ']': case '\'': case ' ': case '\x7f': case '*': case '+':
      return FixKind::kNone;
    default: return FixKind::kUnresolved;
  }
}

std::string navaidTextOf(std::string_view entry) {
  // "$" + identifier (3) + text (29) + record (5) from the airway data.
  size_t start = entry.size() >= 38 ? 4 : 1;
  return piece(entry, start, 29);
}

long navaidMagRecordOf(std::string_view entry) {
  // The record follows the 29 characters of text: at 1 + 29 = 30 in a typed entry of 35
  // characters, at 4 + 29 = 33 when the identifier is repeated.
  size_t start = entry.size() >= 38 ? 33 : 30;
  return static_cast<long>(val(piece(entry, start, 5)));
}

DmeFix dmeFixOf(std::string_view entry, std::string_view asEntered) {
  DmeFix f;
  size_t p = entry.find(kDmeMark);
  // The radial starts 10 characters before the mark, so an earlier mark would wrap the unsigned
  // offset; the result then keeps its defaults.
  if (p == std::string_view::npos || p < 10) return f;
  f.radial = piece(entry, p - 10, 3);
  f.navaid = piece(entry, p - 7, 3);
  f.frequency = piece(entry, p - 4, 4);
  f.position = piece(entry, p + 6, 13);
  f.magRecord = static_cast<long>(val(piece(entry, p + 19, 5)));
  f.elevation = piece(entry, p + 29, 4);
  f.dme = piece(entry, p + 33, 3);
  f.name = fixNameOf(entry, asEntered);
  return f;
}

AirportFix airportFixOf(std::string_view entry) {
  AirportFix a;
  size_t q = entry.find(kAirportMark);
  if (q == std::string_view::npos || q < 7) return a;
  // Six characters separate the typed line from the mark: with the mark at 12, the typed line is
  // characters 1 to 5.
  a.typed = padRight(entry.substr(1, q - 7), 5);
  a.position = piece(entry, q + 10, 13);
  a.index = static_cast<long>(val(piece(entry, q + 28, 5)));
  a.elevationText = piece(entry, q + 33, 5);
  a.elevation = static_cast<int>(val(a.elevationText));
  return a;
}

std::string positionTextOf(std::string_view entry) {
  switch (fixKind(entry)) {
    case FixKind::kAirport: return airportFixOf(entry).position;
    case FixKind::kWaypoint: {
      size_t q = entry.find(kWaypointMark);
      // A waypoint is recognised by its prefix alone, so the mark may be absent.
      return q == std::string_view::npos ? std::string(13, ' ') : piece(entry, q + 10, 13);
    }
    case FixKind::kIntersection: return piece(entry, 22, 13);
    case FixKind::kDme: return piece(entry, entry.find(kDmeMark) + 6, 13);
    default: return std::string(13, ' ');
  }
}

std::string airwayFixRadialOf(std::string_view entry) {
  // Character 9 is the first of the VOR; a blank there means no VOR is named.
  if (entry.size() < 12 || entry[9] == ' ') return {};
  return std::string(entry.substr(6, 6));
}

std::string fixNameOf(std::string_view entry, std::string_view asEntered) {
  switch (fixKind(entry)) {
    case FixKind::kAirport: return airportFixOf(entry).typed;
    case FixKind::kWaypoint: return "-way-";
    case FixKind::kDme:
      // A DME route entry has no name; an intersection defined by a DME
      // text keeps the name it was searched by.
      if (entry.substr(0, 6) == "<-dme-" || trimRight(asEntered).empty()) return "-dme-";
      return padRight(asEntered, 5);
    case FixKind::kIntersection:
    case FixKind::kAirwayFix: return piece(entry, 1, 5);
    // A navaid lands here too and keeps its leading "$".
    default: return padRight(entry, 5);
  }
}

}  // namespace wd
