/*
 * Resolves an airport identifier by turning its place in the identifier list into a record number
 * that three fixed-length files share. findAirport checks the sizes of those files against the
 * list before it reads a record, then decodes the position, elevation, state and name. A failed
 * check raises through damaged, so a result that does come back is unavailable, not found or
 * completely filled.
 */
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

[[noreturn]] void damaged(const std::string& why) { raise(kBadRecordNumber, why); }

// The writer gives every file one record per line of AIRPORT.ID: a record
// repeated or lost moves every airport after it, and a missing or empty
// file would pass for 0 ft or a blank name.
void checkLinedUp(const std::optional<std::string>& file, const char* name, int length, size_t airports) {
  // The match is exact, so part of a record counts as damage too: two airports need 12 bytes of
  // 6-byte positions, and 9 or 15 are refused.
  const long want = static_cast<long>(airports) * length;
  if (!file) damaged(std::string(name) + " is missing beside AIRPORT.ID");
  const auto have = static_cast<long>(file->size());
  if (have != want)
    damaged(std::string(name) + " holds " + std::to_string(have) + " bytes, " + std::to_string(want) + " for the " +
            std::to_string(airports) + " airports of AIRPORT.ID");
}

// Records count from 1: record 2 of length 6 starts at byte 6. The view points into file and must
// not outlive it.
std::string_view recordOf(const std::string& file, int length, long k) {
  return std::string_view(file).substr(static_cast<size_t>((k - 1) * length), static_cast<size_t>(length));
}

}  // namespace

// Fills only the position and does not check ranges; findAirport does that afterwards with
// positionDamage.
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
  // Decimal packing keeps zero minutes in place: 104, 0, 7 gives 1040007, while 9, 5, 3 gives
  // 90503, which padLeft widens to 6.
  long lat = r.latDeg * 10000L + r.latMin * 100L + r.latSec;
  long lon = r.lonDeg * 10000L + r.lonMin * 100L + r.lonSec;
  return padLeft(std::to_string(lat), 6) + " " + padLeft(std::to_string(lon), 7);
}

float airportLatitude(const AirportRecord& r) { return arcSeconds(r.latDeg, r.latMin, r.latSec); }

float airportLongitude(const AirportRecord& r) { return arcSeconds(r.lonDeg, r.lonMin, r.lonSec); }

AirportFind findAirport(std::string_view ident) {
  AirportFind find;
  const AirportRecordFiles& files = runAirportRecordFiles();
  // Tested before the identifiers are asked for, so a station without positions gets an
  // unavailable result, not an error about AIRPORT.ID.
  if (!files.positions || files.positions->empty()) return find;
  find.available = true;
  const std::vector<std::string>& ids = runAirportIds();
  if (ids.empty()) damaged("AIRPORT.ID is empty beside AIRPORT.RRR");
  checkLinedUp(files.positions, "AIRPORT.RRR", kAirportPositionLength, ids.size());
  checkLinedUp(files.elevations, "AIRPORT.EEE", kAirportElevationLength, ids.size());
  checkLinedUp(files.names, "AIRPORT.SSS", kAirportNameLength, ids.size());
  std::string key = trimRight(ident);
  auto line = std::find(ids.begin(), ids.end(), key);
  // Pilots name US airports by their three letters: ORD is KORD, when the
  // station holds no airport ORD of its own.
  if (line == ids.end() && key.size() == 3) {
    key = "K" + key;
    line = std::find(ids.begin(), ids.end(), key);
  }
  if (line == ids.end()) return find;
  // Adding 1 keeps 0 free to mean not found.
  const int k = static_cast<int>(line - ids.begin()) + 1;
  std::string_view position = recordOf(*files.positions, kAirportPositionLength, k);
  find.index = k;
  find.record = decodeAirportPosition(position);
  const AirportRecord& r = find.record;
  // Only the record asked for is checked, so one airport's bad position leaves the others usable.
  std::string why = positionDamage(r.latDeg, r.latMin, r.latSec, r.lonDeg, r.lonMin, r.lonSec);
  if (!why.empty()) damaged("AIRPORT.RRR record " + std::to_string(k) + ": " + why);
  find.record.elevation = getInt16(recordOf(*files.elevations, kAirportElevationLength, k), 0);
  if (find.record.elevation < kLowestAirportElevation)
    damaged("AIRPORT.EEE record " + std::to_string(k) + ": elevation " + std::to_string(find.record.elevation));
  std::string_view names = recordOf(*files.names, kAirportNameLength, k);
  find.record.state = names.substr(0, 2);
  // The name keeps its trailing blanks.
  find.record.name = names.substr(2, 26);
  find.positionText = airportPositionText(find.record);
  return find;
}

}  // namespace wd
