// From awy.dat segments to the airway files the planner expands typed
// airways with: the Victor (level 1, "V" names) and Jet (level 2, "J"
// names) airways with both ends of a segment inside the region, and the RNAV
// routes T (level 1, keyed with the Victor airways) and Q (level 2, with the
// Jet routes) where no V or J airway of the region holds the same key.
#pragma once

#include <vector>

#include "navdb/airway_writer.h"
#include "navdb/navdb_writer.h"
#include "tools/navimport/import_report.h"
#include "tools/navimport/region.h"
#include "tools/navimport/xplane.h"

namespace wd::navimport {

// Each designator's segments are chained into pieces (airway_chains.h); a
// piece is one key entry, the entries of one designator are joined by the
// "=" continuation and every piece after the first starts with the
// crossover mark. A fix is a navaid item when the station's list holds a
// navaid of that identifier within 1 nm, else an intersection item with
// the radial from the nearest VOR of the same designator. Legs carry the
// planner's great-circle distance and magnetic course; segment values the
// MEA of the base column. Runs of segments that several designators share
// are stored once as COMBO pieces.
AirwayDatabase compileAirways(const std::vector<AirwayRow>& rows, const std::vector<NavRow>& navRows,
                              const NavaidDatabase& navaids, const Region& region, ImportReport& report);

}  // namespace wd::navimport
