// The shortest way over one airway type's airways (the typed-airway files,
// intersections included) between two of its VORs: what closes a gap the
// router's walk left, and what a walk that strays too far gives way to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "planner/route/router_search.h"

namespace wd {

struct AirwayHop {
  std::string airway;  // airway number text
  std::string fix;  // a VOR, or an intersection where two airways cross
};

struct AirwayPath {
  std::vector<AirwayHop> hops;  // from the first VOR (not included) to the last
  double metres = 0;
};

// Dijkstra over the plain-numbered airways of the net's type (V23, not
// V23A: those the matrix is made of), each leg as long as the airway files
// say; the pilot's AVOID VORs and airways are kept out. None when no airway
// path joins them.
std::optional<AirwayPath> shortestAirwayPath(const RouterNet& net, const std::string& from, const std::string& to,
                                             const RouteChoices& choices);

// Metres from navaid to navaid along the list, great circles (other fixes
// are passed over).
double pathMetres(const std::vector<std::string>& fixes);

// The great-circle distance in whole nautical miles between two navaids of
// the station, 0 when either is unknown.
int navaidDistanceNm(const std::string& a, const std::string& b);

}  // namespace wd
