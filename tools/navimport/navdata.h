// The four X-Plane files of a data directory, read and parsed.
#pragma once

#include <string>

#include "tools/navimport/region.h"
#include "tools/navimport/xplane.h"

namespace wd::navimport {

inline constexpr const char* kNavFile = "nav.dat";
inline constexpr const char* kFixFile = "fix.dat";
inline constexpr const char* kAwyFile = "awy.dat";
inline constexpr const char* kAptFile = "apt.dat";
// The names of the first three in the X-Plane 11 and 12 data sets.
inline constexpr const char* kEarthNavFile = "earth_nav.dat";
inline constexpr const char* kEarthFixFile = "earth_fix.dat";
inline constexpr const char* kEarthAwyFile = "earth_awy.dat";

struct NavData {
  // The bytes the rows' line views point into; apt.dat is not held.
  std::string navBytes, fixBytes, awyBytes;
  ParsedFile<NavRow> nav;
  ParsedFile<FixRow> fix;
  ParsedFile<AirwayRow> awy;
  ParsedFile<AirportRow> apt;
  // Every VOR of nav.dat, for the nearest-VOR variation rule: a cutting read
  // keeps only the region's navaid rows.
  std::vector<VorPlace> vors;
};

// Reads nav.dat, fix.dat, awy.dat and apt.dat from a directory (ordinary
// paths, not station paths), each under its older name or its earth_ name
// (earth_nav.dat). Throws std::runtime_error naming a file that is missing,
// unreadable or present under both names; a compressed copy (".gz") is named
// as such. With cut, the files are read a piece at a time and only the rows
// an import of that region uses are kept (xplane.h, readFixDat and the
// others); the rows then keep no view of their lines, which the extract
// needs.
NavData readNavData(const std::string& dir, const Region* cut = nullptr);

// Parses data already in memory, for tests.
NavData parseNavData(std::string nav, std::string fix, std::string awy, std::string apt);

// Fills in the positions of the 1100 airway rows from the en-route fix and
// navaid rows their identifier, region and kind name (a terminal fix only
// where no en-route fix matches); a row naming a fix that neither file holds
// is malformed and left out.
void placeAirwayFixes(NavData& d);

// Throws std::runtime_error naming every input file that is empty, lacks
// its version line, is in a layout not read here or is cut short (no end
// line "99"): such a file would give a station without its airports,
// navaids or airways.
void requireWholeInput(const NavData& d);

// The data cycle the files name (nav.dat's, else the first that names one),
// and whether all files that name one agree.
struct CycleInfo {
  std::string cycle;  // "2013.10", empty when none is named
  bool agree = true;
};
CycleInfo navDataCycle(const NavData& d);

// The data cycle from the head of nav.dat (or earth_nav.dat) alone, the
// other files unread.
std::string navDatCycle(const std::string& dir);

}  // namespace wd::navimport
