// Chaining the undirected segments of one airway designator into ordered
// pieces that can be flown end to end.
#pragma once

#include <vector>

namespace wd::navimport {

// A fix of the airway data: its position in whole arc-seconds, north and
// west positive.
struct ChainFix {
  long lat = 0, lon = 0;
};

struct ChainEdge {
  int a = 0, b = 0;  // fix indices
};

struct Piece {
  std::vector<int> fixes;  // in flight order
  std::vector<int> edges;  // edges[i] joins fixes[i] and fixes[i + 1]
};

struct Chaining {
  std::vector<Piece> pieces;
  std::vector<int> branches;  // fixes where three or more segments meet
  bool closed = false;        // a loop had to be opened
};

// Every edge lands in exactly one piece (a repeated edge is kept once).
// A piece starts at the westernmost free end (then the southernmost) and
// goes on through a branch along the straightest segment, so the trunk of
// an airway stays one piece and each spur becomes one of its own; a piece
// also ends where it would meet itself. A loop without a free end is opened
// at its westernmost fix.
Chaining chainSegments(const std::vector<ChainEdge>& edges, const std::vector<ChainFix>& fixes);

}  // namespace wd::navimport
