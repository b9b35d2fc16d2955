// From apt.dat airports to the station's airport files.
#pragma once

#include <vector>

#include "navdb/navdb_writer.h"
#include "tools/navimport/import_report.h"
#include "tools/navimport/region.h"
#include "tools/navimport/xplane.h"

namespace wd::navimport {

// The position of an airport: its reference point where metadata rows give
// one (1100 on), else the mean of its runway midpoints (land and water
// runways), or of its helipads when it has no runway. False when it has
// none of these.
bool airportPosition(const AirportRow& a, Point& p);

// The identifier the station keys an airport by: its ICAO code, else its
// FAA code (both from metadata rows, 1100 on), else the header's.
const std::string& airportIdent(const AirportRow& a);

// The airports of the region whose identifier fits the typed form ("%" and 3
// or 4 letters or digits), sorted by identifier. Closed airports (a name
// starting "[X]") are left out. One airport per identifier: a land airport
// before a seaplane base before a heliport, then the nearest to the region's
// centre.
std::vector<AirportEntry> buildAirports(const std::vector<AirportRow>& rows, const Region& region,
                                        ImportReport& report);

}  // namespace wd::navimport
