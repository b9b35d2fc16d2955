// From fix.dat rows to the station's intersections.
#pragma once

#include <string>
#include <vector>

#include "tools/navimport/import_report.h"
#include "tools/navimport/region.h"
#include "tools/navimport/xplane.h"
#include "navdb/xsctn_writer.h"
#include "tools/navimport/airway_compiler.h"

namespace wd::navimport {

// The 16-character fix text of a position in whole arc-seconds (north and
// west positive): DDMMSS, DDDMMSS with blank-padded degrees, three blanks.
std::string positionFixText(long latSeconds, long lonSeconds);

// The fixes of the region whose names are 1 to 5 letters or digits and whose
// position the record can hold. One fix per name: the nearest to the
// region's centre.
std::vector<XsctnEntry> buildIntersections(const std::vector<FixRow>& rows, const Region& region, ImportReport& report);

// Adds an intersection for every airway fix whose name the fixes lack, at
// the airway data's position (one per name: the first the airways name),
// and returns how many were added. fixes stays sorted by name.
long addAirwayFixes(std::vector<XsctnEntry>& fixes, const std::vector<AirwayFix>& airwayFixes, ImportReport& report);

}  // namespace wd::navimport
