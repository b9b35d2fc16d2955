// The distance table of a navigation log: for each fix line the distance to
// the next navaid ahead (the to-DME column), and the route's total distance.
#pragma once

#include <string>
#include <vector>

namespace wd {

inline constexpr size_t kMaxDistanceTable = 181;

struct DistanceTable {
  std::vector<int> toDme;  // whole nm, one per fix line in log order
  int total = 0;           // whole nm, the sum of the segment distances
  int longVorLeg = 0;      // 0, or the leg ending a VOR-to-VOR stretch over 999 nm
};

// From the expanded fix list. The distance to the next navaid is counted
// along the route from the fix line to the first navaid line after it, or
// to the last fix when no navaid lies ahead. The routing and interactive
// flags of the design's routine do not change the distances.
DistanceTable computeDistanceTable(const std::vector<std::string>& list);

// The status message of a long VOR-to-VOR stretch.
std::string longVorLegText(int leg);

}  // namespace wd
