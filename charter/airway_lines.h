// The station's airways as lines for the chart: each airway entry's fixes
// whose positions the database holds (the navaids, and the intersections
// the intersection file has), broken where the data marks a crossover.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "charter/chart_data.h"

namespace wd {

// Navaid identifiers and their positions, for placing the airways' navaids.
using NavaidPositions = std::map<std::string, GeoPoint>;

// The airways with a point inside the extent. Missing airway files give
// none; a damaged entry is left out.
std::vector<AirwayLine> readAirwayLines(const Extent& shown, const NavaidPositions& navaids);

}  // namespace wd
