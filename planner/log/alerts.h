// Terrain and airspace alerts: every leg of the expanded fix list sampled
// against the grids of ALERT\TOPO.DB and ALERT\TCA.DB.
#pragma once

#include <string>
#include <vector>

#include "planner/log/fix_list.h"

namespace wd {

// The alert text under each fix line of the log (index = fix line, empty
// where there is none), for the legs between consecutive fixes of the list,
// whatever their kind: airport, airway and typed legs alike. A leg is
// measured between its fixes' positions in the route mode and sampled every
// 14186 m back from its end: 0x7F, the highest terrain in hundreds of feet
// ("---" without terrain data), then "{" and the airspace code of the last
// sample that had one. A grid is checked when every flown leg could be
// checked against it: a leg to or from a fix without a position, one the
// list gives no distance although its fixes lie apart (an airway not
// expanded), a sample off the grid, or for the terrain a cell without data,
// leaves it unchecked. The grids are read for the check and released. A
// grid file that is not empty but no grid the writer makes (gridDamage), or
// a damaged intersection file, is error 63: damage is no unchecked leg.
struct LegAlerts {
  std::vector<std::string> lines;
  bool terrainChecked = false;
  bool airspaceChecked = false;
};
LegAlerts checkLegAlerts(const FixList& fixes, int routeMode);

}  // namespace wd
