// Test helpers: a temporary station directory and navaids built in a line.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "planner/navdb/navdb_writer.h"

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

}  // namespace wd
