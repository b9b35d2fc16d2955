// The shortest way over one airway type's airways (the typed-airway files,
// intersections included) between two of its VORs: what closes a gap the
// router's walk left, and what a walk that strays too far gives way to.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "planner/route/packed_fixes.h"
#include "planner/route/router_search.h"

namespace wd {

struct AirwayLink {
  int to;
  int nm;
  int number;  // the airway's number; its text is the number's digits
};

// Every fix of one type's plain-numbered airways (V23, not V23A: those the
// matrix is made of), joined where an airway flies from one to the next in
// the airway files, each leg as long as the files say.
struct AirwayGraph {
  std::vector<std::string> fixes;  // the fix's route word, at most 7 bytes
  // The links of fix n, in the order the files give them:
  // links[first[n]] .. links[first[n + 1] - 1].
  std::vector<int> first;
  std::vector<AirwayLink> links;
  // Fix numbers by packed name.
  PackedMap<int> index;
  // Whether a route word can name fix n (-1: not yet looked up); the
  // searches of one run share it.
  mutable std::vector<signed char> nameable;

  // The fix's number, -1 when the graph has none of that name.
  int find(std::string_view fix) const;
  std::span<const AirwayLink> linksOf(int n) const {
    return {links.data() + first[static_cast<size_t>(n)], links.data() + first[static_cast<size_t>(n) + 1]};
  }
};

// Empty when the station has no airway files.
AirwayGraph readAirwayGraph(char type);

struct AirwayPath {
  std::vector<AirwayHop> hops;  // from the first VOR (not included) to the last
  double metres = 0;
};

// Dijkstra over the graph; the route changes airways only at a fix its word
// can name (a navaid or an intersection of the station), and the pilot's
// AVOID VORs and airways are kept out. None when no airway path joins them.
std::optional<AirwayPath> shortestAirwayPath(const AirwayGraph& graph, const RouterNet& net, const std::string& from,
                                             const std::string& to, const RouteChoices& choices);

// Metres of hops from `from`, each along its own airway; none when an
// airway does not join the two fixes of its hop.
std::optional<double> hopsMetres(const AirwayGraph& graph, const std::string& from,
                                 const std::vector<AirwayHop>& hops);

// The great-circle distance in whole nautical miles between two navaids of
// the station, 0 when either is unknown.
int navaidDistanceNm(const std::string& a, const std::string& b);

}  // namespace wd
