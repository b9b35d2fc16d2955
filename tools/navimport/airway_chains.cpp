#include "tools/navimport/airway_chains.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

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
  // Sorted vectors instead of maps and sets: the compilers chain some
  // thousand designators and airway numbers, each of a few dozen edges.
  // One edge per pair of fixes, the first given; no edge from a fix to itself.
  struct Pair {
    int lo, hi, at;
    bool operator<(const Pair& o) const { return std::tie(lo, hi, at) < std::tie(o.lo, o.hi, o.at); }
  };
  std::vector<Pair> pairs;
  pairs.reserve(input.size());
  for (size_t i = 0; i < input.size(); ++i)
    if (input[i].a != input[i].b)
      pairs.push_back({std::min(input[i].a, input[i].b), std::max(input[i].a, input[i].b), static_cast<int>(i)});
  std::sort(pairs.begin(), pairs.end());
  std::vector<bool> keep(input.size(), false);
  for (size_t k = 0; k < pairs.size(); ++k)
    if (k == 0 || pairs[k].lo != pairs[k - 1].lo || pairs[k].hi != pairs[k - 1].hi) keep[static_cast<size_t>(pairs[k].at)] = true;
  std::vector<ChainEdge> edges;
  std::vector<int> original;
  for (size_t i = 0; i < input.size(); ++i)
    if (keep[i]) {
      edges.push_back(input[i]);
      original.push_back(static_cast<int>(i));
    }

  // The fixes the edges meet, ascending, and each one's edges in edge order.
  std::vector<int> ids;
  ids.reserve(edges.size() * 2);
  for (const ChainEdge& e : edges) ids.push_back(e.a), ids.push_back(e.b);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  auto local = [&](int fix) { return static_cast<size_t>(std::lower_bound(ids.begin(), ids.end(), fix) - ids.begin()); };
  std::vector<size_t> ends(edges.size() * 2);
  std::vector<size_t> first(ids.size() + 1, 0);
  for (size_t i = 0; i < edges.size(); ++i) {
    ends[2 * i] = local(edges[i].a);
    ends[2 * i + 1] = local(edges[i].b);
    ++first[ends[2 * i] + 1];
    ++first[ends[2 * i + 1] + 1];
  }
  for (size_t f = 0; f < ids.size(); ++f) first[f + 1] += first[f];
  std::vector<int> at(edges.size() * 2);  // the edges of local fix f: at[first[f] .. first[f + 1])
  {
    std::vector<size_t> next(first.begin(), first.end() - 1);
    for (size_t i = 0; i < edges.size(); ++i) {
      at[next[ends[2 * i]]++] = static_cast<int>(i);
      at[next[ends[2 * i + 1]]++] = static_cast<int>(i);
    }
  }

  Chaining out;
  std::vector<int> free(ids.size());  // unused edges per local fix
  for (size_t f = 0; f < ids.size(); ++f) {
    free[f] = static_cast<int>(first[f + 1] - first[f]);
    if (free[f] >= 3) out.branches.push_back(ids[f]);
  }

  std::vector<bool> used(edges.size(), false);
  std::vector<bool> visited(ids.size(), false);
  auto other = [&](int edge, size_t f) { return ends[2 * static_cast<size_t>(edge)] == f ? ends[2 * static_cast<size_t>(edge) + 1] : ends[2 * static_cast<size_t>(edge)]; };
  auto place = [&](size_t f) -> const ChainFix& { return fixes[static_cast<size_t>(ids[f])]; };

  for (;;) {
    // The start: the westernmost fix with an odd number of free edges (an
    // end of the airway), else the westernmost with any (a loop).
    size_t start = ids.size();
    bool odd = false;
    for (size_t f = 0; f < ids.size(); ++f) {
      int n = free[f];
      if (n == 0) continue;
      bool isOdd = n % 2 == 1;
      if (start == ids.size() || (isOdd && !odd) || (isOdd == odd && westOf(place(f), place(start)))) {
        start = f;
        odd = isOdd;
      }
    }
    if (start == ids.size()) break;
    if (!odd) out.closed = true;

    Piece piece;
    piece.fixes.push_back(ids[start]);
    std::fill(visited.begin(), visited.end(), false);
    visited[start] = true;
    size_t current = start;
    bool haveHeading = false;
    double heading = 0;
    for (;;) {
      int best = -1;
      double bestTurn = 0;
      for (size_t k = first[current]; k < first[current + 1]; ++k) {
        int e = at[k];
        if (used[static_cast<size_t>(e)]) continue;
        double b = bearing(place(current), place(other(e, current)));
        double t = haveHeading ? turn(heading, b) : 0;
        if (best < 0 || t < bestTurn) best = e, bestTurn = t;
      }
      if (best < 0) break;
      size_t next = other(best, current);
      used[static_cast<size_t>(best)] = true;
      --free[current];
      --free[next];
      heading = bearing(place(current), place(next));
      haveHeading = true;
      piece.edges.push_back(original[static_cast<size_t>(best)]);
      piece.fixes.push_back(ids[next]);
      current = next;
      if (visited[next]) break;
      visited[next] = true;
    }
    out.pieces.push_back(std::move(piece));
  }
  return out;
}

}  // namespace wd::navimport
