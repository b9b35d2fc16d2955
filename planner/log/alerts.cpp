#include "planner/log/alerts.h"

#include <optional>
#include <unordered_map>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "planner/log/fix_entry.h"
#include "navdb/sphere.h"
#include "planner/log/leg_entry.h"
#include "navdb/alert_grid.h"
#include "navdb/xsctn_lookup.h"
#include "planner/plan.h"

namespace wd {
namespace {

constexpr float kSampleStep = 14186;  // metres
constexpr char kAlertMark = '\x7f';

struct Grid {
  bool loaded = false;
  GridHeader header;
  std::string bytes;

  bool covered = true;  // every sample so far lay on the grid (and had data)

  // The cell byte at a position; no data outside the rectangle.
  uint8_t at(float latitude, float longitude) {
    long record = gridRecord(header, latitude, longitude);
    if (record < 1 || record > static_cast<long>(bytes.size())) {
      covered = false;
      return kGridNoData;
    }
    return static_cast<uint8_t>(bytes[static_cast<size_t>(record - 1)]);
  }
};

// The two grids of one check, each read with its own header.
struct AlertGrids {
  Grid terrain, airspace;
};

// Each grid is read with its own header: they share one when built
// together, and a pair built apart must not be read through the other's.
// An empty file is no grid; a damaged one must not pass for alerts off.
Grid load(const char* name) {
  Grid g;
  try {
    if (!fileExists(name)) return g;
    g.bytes = readWholeFile(name);
  } catch (const RuntimeError&) {
    return g;  // no ALERT directory
  }
  if (g.bytes.empty()) return g;
  std::string why = gridDamage(g.bytes);
  if (!why.empty()) raise(kBadRecordNumber, std::string(name) + ": " + why);
  g.loaded = readGridHeader(g.bytes, g.header);
  return g;
}

// A 13-character position text DDMMSS DDDMMSS; nothing when it is blank.
std::optional<Position> positionOfText(const std::string& text) {
  if (trimLeft(text).empty()) return std::nullopt;
  Position p = positionFromText(text.substr(0, 6) + " " + text.substr(6, 7));
  if (p.longitude == 0) return std::nullopt;
  return p;
}

// An airway fix carries only its name; its position is the intersection's.
// The list's airway fixes are looked up together, once per name.
// Damaged intersection files are an error, not a leg left unchecked.
using AirwayFixPositions = std::unordered_map<std::string, std::optional<Position>>;

AirwayFixPositions airwayFixPositions(const std::vector<std::string>& entries) {
  std::vector<std::string> names;
  AirwayFixPositions out;
  for (const std::string& e : entries) {
    if (e == kFixListEnd) break;
    if (legEntryOf(e) || fixKind(e) != FixKind::kAirwayFix) continue;
    std::string name = fixNameOf(e, "");
    if (out.emplace(name, std::nullopt).second) names.push_back(name);
  }
  std::vector<XsctnMatch> found = scanXsctnAll(names);
  for (size_t i = 0; i < names.size(); ++i) {
    if (found[i].indexRecord == 0) continue;
    FixValues v = decodeFixText(names[i], found[i].fixText);
    if (!v.isDme() && v.position.longitude != 0) out[names[i]] = v.position;
  }
  return out;
}

std::optional<Position> fixPosition(const std::string& entry, const AirwayFixPositions& airwayFixes) {
  switch (fixKind(entry)) {
    case FixKind::kNavaid: return positionOfText(navaidTextOf(entry).substr(13, 13));
    case FixKind::kAirport:
    case FixKind::kWaypoint:
    case FixKind::kIntersection:
    case FixKind::kDme: return positionOfText(positionTextOf(entry));
    case FixKind::kAirwayFix: return airwayFixes.at(fixNameOf(entry, ""));
    default: return std::nullopt;
  }
}

// OPENALERTS: the grids that are usable.
AlertGrids openAlerts() { return {load(kTerrainGrid), load(kAirspaceGrid)}; }

// LEGALERT: samples every 14186 m back from the leg's end, the end always
// included. The text is 0x7F, the highest terrain in hundreds of feet
// right-aligned in 3 ("---" when no sample had terrain data), then "{" and
// the airspace code of the last sample that had one.
std::string legAlert(AlertGrids& grids, float latitude, float longitude, float course, float length) {
  int highest = 0;
  bool terrainKnown = false;
  std::string airspace;
  for (float d = length; d >= 0; d -= kSampleStep) {
    float lat = latitude, lon = longitude;
    destPoint(lon, lat, d, course);
    if (grids.terrain.loaded) {
      uint8_t b = grids.terrain.at(lat, lon);
      // Terrain without data is unknown terrain, not low terrain.
      if (b == kGridNoData) grids.terrain.covered = false;
      if (b != kGridNoData) {
        int height = decodeTerrain(b);
        if (!terrainKnown || height > highest) highest = height;
        terrainKnown = true;
      }
    }
    if (grids.airspace.loaded) {
      uint8_t b = grids.airspace.at(lat, lon);
      if (b != kGridNoData) airspace = "{" + std::string(1, static_cast<char>(b));
    }
  }
  return kAlertMark + (terrainKnown ? padLeft(std::to_string(highest), 3) : std::string("---")) + airspace;
}

}  // namespace

LegAlerts checkLegAlerts(const FixList& fixes, int routeMode) {
  LegAlerts out;
  AlertGrids grids = openAlerts();
  if (!grids.terrain.loaded && !grids.airspace.loaded) return out;
  std::vector<std::string>& alerts = out.lines;

  const AirwayFixPositions airwayFixes = airwayFixPositions(fixes.entries);
  bool complete = true;
  std::optional<Position> from;
  int segment = -1;  // nm of the list's leg entry before the next fix; -1 none
  for (const std::string& e : fixes.entries) {
    if (e == kFixListEnd) break;
    if (std::optional<LegEntry> leg = legEntryOf(e)) {
      segment = leg->distance;
      continue;
    }
    if (fixKind(e) == FixKind::kNone) continue;
    std::optional<Position> to = fixPosition(e, airwayFixes);
    std::string alert;
    if (!alerts.empty()) {
      if (!from || !to) {
        complete = false;
      } else {
        Leg leg = routeMode == kRhumb ? rhumbLeg(from->latitude, from->longitude, to->latitude, to->longitude)
                                      : greatCircleLeg(from->latitude, from->longitude, to->latitude, to->longitude);
        if (segment == 0 && leg.distance > kMetresPerNm)
          complete = false;
        else if (leg.distance > 0)
          alert = legAlert(grids, from->latitude, from->longitude, leg.course, leg.distance);
      }
    }
    alerts.push_back(alert);
    from = to;
    segment = -1;
  }
  out.terrainChecked = grids.terrain.loaded && grids.terrain.covered && complete;
  out.airspaceChecked = grids.airspace.loaded && grids.airspace.covered && complete;
  return out;
}

}  // namespace wd
