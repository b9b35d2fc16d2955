#include "navdb/airport.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_path.h"
#include "navdb/navaid_records.h"
#include "navdb/navdb_paths.h"
#include "navdb/run_indexes.h"

namespace wd {
namespace {

bool present(const char* path) {
  try {
    return fileExists(path);
  } catch (const RuntimeError&) {
    return false;  // the AIRPORT directory itself is missing
  }
}

[[noreturn]] void damaged(const std::string& why) { raise(kBadRecordNumber, why); }

// Record k of a file, or "" when the file is missing or empty. A file that
// holds records but not record k no longer lines up with AIRPORT.ID.
std::string recordOrEmpty(const char* path, int length, long k) {
  if (!present(path)) return {};
  RecordFile f(path, length, RecordFile::Access::kReadOnly);
  if (f.hasRecord(k)) return f.read(k);
  if (f.recordCount() == 0) return {};
  damaged(std::string(path) + " has no record " + std::to_string(k));
}

}  // namespace

AirportRecord decodeAirportPosition(std::string_view b) {
  if (b.size() < 6) raise(kBadRecordNumber, "AIRPORT.RRR record too short");
  AirportRecord r;
  r.latSec = getByte(b, 0);
  r.latMin = getByte(b, 1);
  r.latDeg = getByte(b, 2);
  r.lonDeg = getByte(b, 3);
  r.lonMin = getByte(b, 4);
  r.lonSec = getByte(b, 5);
  return r;
}

std::string airportPositionText(const AirportRecord& r) {
  long lat = r.latDeg * 10000L + r.latMin * 100L + r.latSec;
  long lon = r.lonDeg * 10000L + r.lonMin * 100L + r.lonSec;
  return padLeft(std::to_string(lat), 6) + " " + padLeft(std::to_string(lon), 7);
}

float airportLatitude(const AirportRecord& r) { return arcSeconds(r.latDeg, r.latMin, r.latSec); }

float airportLongitude(const AirportRecord& r) { return arcSeconds(r.lonDeg, r.lonMin, r.lonSec); }

AirportFind findAirport(std::string_view ident) {
  AirportFind find;
  if (!present(kAirportPositions) || fileLength(kAirportPositions) == 0) return find;
  find.available = true;
  const std::vector<std::string>& ids = runAirportIds();
  if (ids.empty()) damaged("AIRPORT.ID is empty beside AIRPORT.RRR");
  std::string key = trimRight(ident);
  auto line = std::find(ids.begin(), ids.end(), key);
  // Pilots name US airports by their three letters: ORD is KORD, when the
  // station holds no airport ORD of its own.
  if (line == ids.end() && key.size() == 3) {
    key = "K" + key;
    line = std::find(ids.begin(), ids.end(), key);
  }
  if (line == ids.end()) return find;
  const int k = static_cast<int>(line - ids.begin()) + 1;
  std::string position = recordOrEmpty(kAirportPositions, kAirportPositionLength, k);
  if (position.empty()) damaged("AIRPORT.RRR has no record " + std::to_string(k) + " for " + key);
  find.index = k;
  find.record = decodeAirportPosition(position);
  const AirportRecord& r = find.record;
  std::string why = positionDamage(r.latDeg, r.latMin, r.latSec, r.lonDeg, r.lonMin, r.lonSec);
  if (!why.empty()) damaged("AIRPORT.RRR record " + std::to_string(k) + ": " + why);
  std::string elevation = recordOrEmpty(kAirportElevations, kAirportElevationLength, k);
  find.record.elevation = elevation.empty() ? 0 : getInt16(elevation, 0);
  if (find.record.elevation < kLowestAirportElevation)
    damaged("AIRPORT.EEE record " + std::to_string(k) + ": elevation " + std::to_string(find.record.elevation));
  std::string names = recordOrEmpty(kAirportNames, kAirportNameLength, k);
  if (!names.empty()) {
    find.record.state = names.substr(0, 2);
    find.record.name = names.substr(2, 26);
  } else {
    find.record.state = "  ";
    find.record.name = std::string(26, ' ');
  }
  find.positionText = airportPositionText(find.record);
  return find;
}

}  // namespace wd
