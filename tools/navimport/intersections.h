// From fix.dat rows to the station's intersections.
#pragma once

#include <string>
#include <vector>

#include "tools/navimport/import_report.h"
#include "tools/navimport/region.h"
#include "tools/navimport/xplane.h"
#include "navdb/navdb_writer.h"
#include "navdb/xsctn_writer.h"

namespace wd::navimport {

// The 16-character fix text of a position in whole arc-seconds (north and
// west positive): DDMMSS, DDDMMSS with blank-padded degrees, three blanks.
std::string positionFixText(long latSeconds, long lonSeconds);

// The fixes of the region whose names are 1 to 5 letters or digits and whose
// position the record can hold. One fix per name: the nearest to the
// region's centre.
std::vector<XsctnRecord> buildIntersections(const std::vector<FixRow>& rows, const Region& region, ImportReport& report);

// An end of an airway segment inside the region that is not a navaid (no
// navaid of the station within 1 nm holds its identifier), at the data's
// position in whole arc-seconds (north and west positive), with the awy.dat
// line that first names it.
struct AirwayFix {
  std::string name;
  long lat = 0, lon = 0;
  long line = 0;
};
std::vector<AirwayFix> airwayFixes(const std::vector<AirwayRow>& rows, const NavaidDatabase& navaids,
                                   const Region& region);

// Adds an intersection for every airway fix whose name the fixes lack, at
// the airway data's position (one per name: the first the airways name),
// and returns how many were added. fixes stays sorted by name.
long addAirwayFixes(std::vector<XsctnRecord>& fixes, const std::vector<AirwayFix>& airwayFixes, ImportReport& report);

}  // namespace wd::navimport
