// Terrain and airspace alerts: every leg of the expanded fix list sampled
// against the grids of ALERT\TOPO.DB and ALERT\TCA.DB.
#pragma once

#include <string>
#include <vector>

#include "planner/log/fix_list.h"

namespace wd {

// OPENALERTS: loads the grids that are usable; true when at least one is.
bool openAlerts();
// Releases both grids.
void closeAlerts();

// LEGALERT for a leg from a position along a true course over a length
// (metres): samples every 14186 m back from the leg's end, the end always
// included. The text is 0x7F, the highest terrain in hundreds of feet
// right-aligned in 3 ("---" when no sample had terrain data), then "{" and
// the airspace code of the last sample that had one. Needs OPENALERTS.
std::string legAlert(float latitude, float longitude, float course, float length);

// The alert text under each fix line of the log (index = fix line, empty
// where there is none), for the legs between consecutive fixes of the list,
// whatever their kind: airport, airway and typed legs alike. A leg is
// measured between its fixes' positions in the route mode. Sets the log's
// terrain and airspace checked flags when every flown leg could be checked
// against that grid: a leg to or from a fix without a position, one the list
// gives no distance although its fixes lie apart (an airway not expanded),
// a sample off the grid, or for the terrain a cell without data, leaves
// them clear. Opens and closes the grids itself. A grid file that is not
// empty but no grid the writer makes (gridDamage), or a damaged
// intersection file, is error 63: damage is no unchecked leg.
std::vector<std::string> checkLegAlerts(const FixList& fixes, int routeMode);

}  // namespace wd
