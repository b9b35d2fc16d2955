// The shortest way over one airway type's connection matrix between two of
// its VORs: what closes a gap the router's walk left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "planner/route/router_search.h"

namespace wd {

struct AirwayHop {
  std::string airway;  // airway number text
  std::string vor;
};

// Dijkstra over the matrix cells, each hop as long as the great circle
// between its two VORs (positions from OMNI.RAF); the pilot's AVOID VORs and
// airways are kept out. The hops from `from` (not included) to `to`; none
// when no airway path joins them.
std::optional<std::vector<AirwayHop>> shortestAirwayPath(const RouterNet& net, const std::string& from,
                                                         const std::string& to, const RouteChoices& choices);

// The great-circle distance in whole nautical miles between two navaids of
// the station, 0 when either is unknown.
int navaidDistanceNm(const std::string& a, const std::string& b);

}  // namespace wd
