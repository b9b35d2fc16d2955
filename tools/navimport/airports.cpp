/*
 * Turns parsed airport rows into the station's airport records. A single pass over the rows places
 * each airport and tests it for region, name, identifier, elevation and longitude, telling the
 * report why a row was refused. The rows that pass become light candidates, of which one per
 * identifier is kept, and records are filled for those alone. Candidates point into the caller's
 * rows and the kept list points into the candidates, so neither vector may change until the
 * records are done.
 */
#include "tools/navimport/airports.h"

#include <algorithm>

#include "tools/navimport/nearest_per_key.h"
#include "tools/navimport/station_text.h"

namespace wd::navimport {
namespace {

const std::string kFile = "apt.dat";

bool identFits(const std::string& id) {
  if (id.size() < 3 || id.size() > 4) return false;
  for (char c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Lower wins an identifier: code 1 gives 0, 16 gives 1, and anything else, such as 17, gives 2.
int rank(int code) { return code == 1 ? 0 : code == 16 ? 1 : 2; }

// Needs at least one point, since it divides by the count; airportPosition tests for an empty list
// before each call.
Point mean(const std::vector<Point>& ps) {
  Point m;
  for (const Point& p : ps) m.lat += p.lat, m.lon += p.lon;
  m.lat /= static_cast<double>(ps.size());
  m.lon /= static_cast<double>(ps.size());
  return m;
}

}  // namespace

bool airportPosition(const AirportRow& a, Point& p) {
  if (a.hasDatum) {
    p = a.datum;
    return true;
  }
  if (!a.runwayMidpoints.empty()) {
    p = mean(a.runwayMidpoints);
    return true;
  }
  if (!a.helipads.empty()) {
    p = mean(a.helipads);
    return true;
  }
  return false;
}

// The reference points into the row and lives only as long as it does. The header's identifier may
// be empty; identFits then refuses it.
const std::string& airportIdent(const AirportRow& a) {
  return !a.icaoCode.empty() ? a.icaoCode : !a.faaCode.empty() ? a.faaCode : a.ident;
}

std::vector<AirportEntry> buildAirports(const std::vector<AirportRow>& rows, const Region& region,
                                        ImportReport& report) {
  // The entries are made for the airports kept only.
  struct Candidate {
    const AirportRow* row = nullptr;
    double centreNm = 0;
    long lat = 0, lon = 0;  // arc-seconds, north and west positive
  };
  std::vector<Candidate> cands;
  cands.reserve(rows.size());  // a national region keeps most rows; no doubling
  for (const AirportRow& a : rows) {
    Point p;
    if (!airportPosition(a, p)) {
      report.drop(kFile, a.line, "no runway or helipad",
                  "airport " + a.ident + " has no runway or helipad to place it");
      continue;
    }
    // Tested before the identifier and elevation, so that an airport elsewhere is only counted and
    // its oddities do not fill the list of dropped lines.
    if (!contains(region, p.lat, p.lon)) {
      report.pass(kFile, "outside the region");
      continue;
    }
    if (a.name.rfind("[X]", 0) == 0) {
      report.pass(kFile, "closed (name starts \"[X]\")");
      continue;
    }
    const std::string& ident = airportIdent(a);
    if (!identFits(ident)) {
      report.drop(kFile, a.line, "identifier does not fit",
                  "identifier \"" + ident + "\" is not 3 or 4 letters or digits");
      continue;
    }
    if (a.elevation < -9999 || a.elevation > 32767) {
      report.drop(kFile, a.line, "elevation does not fit",
                  "elevation " + std::to_string(a.elevation) + " ft does not fit");
      continue;
    }
    long lat = latitudeSeconds(p.lat), lon = longitudeSeconds(p.lon);
    // Tested on the whole seconds that get stored, not on the degrees: a longitude a tiny fraction
    // of a second off zero can also come out as 0.
    if (lon == 0) {
      report.drop(kFile, a.line, "longitude 0", "longitude 0 marks an unresolved fix");
      continue;
    }
    cands.push_back({&a, distanceNm(p.lat, p.lon, centreLat(region), centreLon(region)), lat, lon});
  }
  // The line number goes in last, so that two airports of one kind at the same distance still
  // differ.
  auto rankOf = [](const Candidate& c) { return KeyRank{airportIdent(*c.row), rank(c.row->code), c.centreNm, c.row->line}; };
  std::vector<Candidate*> kept =
      keepNearestPerKey(cands, rankOf, [&](const Candidate& dropped, const Candidate& taker) {
        report.drop(kFile, dropped.row->line, "duplicate identifier",
                    "identifier " + airportIdent(*dropped.row) + " taken by the airport at line " +
                        std::to_string(taker.row->line));
      });
  std::vector<AirportEntry> out(kept.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    const Candidate& c = *kept[i];
    AirportEntry& e = out[i];
    e.ident = airportIdent(*c.row);
    AirportRecord& r = e.record;
    // 150330 seconds split into 41 degrees, 45 minutes and 30 seconds. Division truncates toward
    // zero, so for a southern or eastern position all the nonzero parts carry the minus sign.
    r.latDeg = static_cast<int>(c.lat / 3600), r.latMin = static_cast<int>(c.lat / 60 % 60),
    r.latSec = static_cast<int>(c.lat % 60);
    r.lonDeg = static_cast<int>(c.lon / 3600), r.lonMin = static_cast<int>(c.lon / 60 % 60),
    r.lonSec = static_cast<int>(c.lon % 60);
    r.elevation = c.row->elevation;
    r.name = stationText(c.row->name, 26);
  }
  report.kept["airports"] += static_cast<long>(out.size());
  return out;
}

}  // namespace wd::navimport
