// Test helpers: a temporary station directory and navaids built in a line.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/navdb_writer.h"

namespace wd {

class StationTest : public ::testing::Test {
 protected:
  void SetUp() override { setStationDir(station.dir()); }
  TestStation station;
};

// A navaid at lat/lon given as degrees, minutes, seconds.
inline NavaidEntry navaid(std::string ident, int latDeg, int latMin, int latSec, int lonDeg, int lonMin,
                          int lonSec) {
  NavaidEntry e;
  e.ident = std::move(ident);
  e.navaid.fss = e.ident;
  e.navaid.freqCode = 136;
  e.navaid.freqDigit = '5';
  e.navaid.dmeChannel = 84;
  e.navaid.comm = "1dT";
  e.navaid.latDeg = latDeg;
  e.navaid.latMin = latMin;
  e.navaid.latSec = latSec;
  e.navaid.lonDeg = lonDeg;
  e.navaid.lonMin = lonMin;
  e.navaid.lonSec = lonSec;
  e.station.state = "IL";
  e.station.elevation = 650;
  e.station.variation = 2;
  e.station.variationSide = 'W';
  e.station.name = "NAV " + e.ident;
  e.station.marker = '*';
  return e;
}

inline NavaidEntry navaid(std::string ident) { return navaid(std::move(ident), 41, 59, 15, 87, 54, 17); }

// The list as a station keeps it: placeholders *1..*7, these navaids from
// line 8, then the sentinel ~~~.
inline void writeListedNavaids(std::span<const char* const> ids) {
  NavaidDatabase db;
  for (int i = 1; i <= 7; ++i) db.navaids.push_back(navaid("*" + std::to_string(i)));
  for (const char* id : ids) db.navaids.push_back(navaid(id));
  db.navaids.push_back(navaid("~~~"));
  writeNavaidDatabase(db);
}

// count identifiers spread evenly over AAA..ZZZ, as a national list is.
inline std::vector<std::string> spreadIdentifiers(int count) {
  std::vector<std::string> ids;
  for (int i = 0; i < count; ++i) {
    int n = i * (26 * 26 * 26) / count;
    ids.push_back({static_cast<char>('A' + n / 676), static_cast<char>('A' + n / 26 % 26),
                   static_cast<char>('A' + n % 26)});
  }
  return ids;
}

// Identifiers at 40 N 90 W and nothing more: all that finding one needs.
inline void writeBareNavaids(const std::vector<std::string>& ids) {
  NavaidDatabase db;
  for (const std::string& id : ids) {
    NavaidEntry e;
    e.ident = id;
    e.navaid.latDeg = 40;
    e.navaid.lonDeg = 90;
    db.navaids.push_back(e);
  }
  writeNavaidDatabase(db);
}

}  // namespace wd
