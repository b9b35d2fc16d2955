// Menu N: one of the alternate route sheets the sibling program S left in
// POSSIBLE, made into route words.
#pragma once

#include <string>

#include "planner/route/automatic_routing.h"
#include "planner/route/router_search.h"

namespace wd {

// The route list of a sheet line: VOR, airway, VOR, ..., VOR; count 0 when
// the line is too short for the hop count it gives.
RouteList sheetRoute(const std::string& line);

// The sheet with the departure before it and the destination after it,
// where they are not already its ends (and the list has room).
RouteList withEnds(const RouteList& sheet, const std::string& departure, const std::string& destination);

// Asks for the sheet number; 0 or nothing goes back to the menu, a sheet
// that POSSIBLE does not hold says "Alternate Route # not valid...See ◄L►◄O►".
AutomaticPlan alternateRoute();

}  // namespace wd
