#include "tools/navimport/airway_chains.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace wd::navimport {
namespace {

// Bearing on a flat chart, good enough to tell straight on from a turn.
double bearing(const ChainFix& from, const ChainFix& to) {
  double dy = static_cast<double>(to.lat - from.lat);
  double dx = -static_cast<double>(to.lon - from.lon) * std::cos(static_cast<double>(from.lat) / 3600 * M_PI / 180);
  return std::atan2(dx, dy);
}

double turn(double a, double b) {
  double d = std::fabs(a - b);
  return d > M_PI ? 2 * M_PI - d : d;
}

bool westOf(const ChainFix& x, const ChainFix& y) { return x.lon != y.lon ? x.lon > y.lon : x.lat < y.lat; }

}  // namespace

Chaining chainSegments(const std::vector<ChainEdge>& input, const std::vector<ChainFix>& fixes) {
  // One edge per pair of fixes; no edge from a fix to itself.
  std::vector<ChainEdge> edges;
  std::set<std::pair<int, int>> seen;
  std::vector<int> original;
  for (size_t i = 0; i < input.size(); ++i) {
    ChainEdge e = input[i];
    if (e.a == e.b) continue;
    if (seen.insert({std::min(e.a, e.b), std::max(e.a, e.b)}).second) {
      edges.push_back(e);
      original.push_back(static_cast<int>(i));
    }
  }
  std::map<int, std::vector<int>> at;  // fix -> edges
  for (size_t i = 0; i < edges.size(); ++i) {
    at[edges[i].a].push_back(static_cast<int>(i));
    at[edges[i].b].push_back(static_cast<int>(i));
  }
  Chaining out;
  for (const auto& [fix, list] : at)
    if (list.size() >= 3) out.branches.push_back(fix);

  std::vector<bool> used(edges.size(), false);
  std::map<int, int> free;  // fix -> unused edges
  for (const auto& [fix, list] : at) free[fix] = static_cast<int>(list.size());
  auto other = [&](int edge, int fix) { return edges[static_cast<size_t>(edge)].a == fix ? edges[static_cast<size_t>(edge)].b : edges[static_cast<size_t>(edge)].a; };

  for (;;) {
    // The start: the westernmost fix with an odd number of free edges (an
    // end of the airway), else the westernmost with any (a loop).
    int start = -1;
    bool odd = false;
    for (const auto& [fix, n] : free) {
      if (n == 0) continue;
      bool isOdd = n % 2 == 1;
      if (start < 0 || (isOdd && !odd) ||
          (isOdd == odd && westOf(fixes[static_cast<size_t>(fix)], fixes[static_cast<size_t>(start)]))) {
        start = fix;
        odd = isOdd;
      }
    }
    if (start < 0) break;
    if (!odd) out.closed = true;

    Piece piece;
    piece.fixes.push_back(start);
    std::set<int> visited{start};
    int current = start;
    bool haveHeading = false;
    double heading = 0;
    for (;;) {
      int best = -1;
      double bestTurn = 0;
      for (int e : at[current]) {
        if (used[static_cast<size_t>(e)]) continue;
        double b = bearing(fixes[static_cast<size_t>(current)], fixes[static_cast<size_t>(other(e, current))]);
        double t = haveHeading ? turn(heading, b) : 0;
        if (best < 0 || t < bestTurn) best = e, bestTurn = t;
      }
      if (best < 0) break;
      int next = other(best, current);
      used[static_cast<size_t>(best)] = true;
      --free[current];
      --free[next];
      heading = bearing(fixes[static_cast<size_t>(current)], fixes[static_cast<size_t>(next)]);
      haveHeading = true;
      piece.edges.push_back(original[static_cast<size_t>(best)]);
      piece.fixes.push_back(next);
      current = next;
      if (!visited.insert(next).second) break;
    }
    out.pieces.push_back(std::move(piece));
  }
  return out;
}

}  // namespace wd::navimport
