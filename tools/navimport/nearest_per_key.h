// One row per identifier: the rule the navaid, airport and intersection
// builders share.
#pragma once

#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

namespace wd::navimport {

// A row that parsed and the station entry made of it, with its distance
// from the region's centre.
template <class Row, class Entry>
struct RowCandidate {
  const Row* row = nullptr;
  double centreNm = 0;
  Entry entry;
};

// How a candidate ranks among those of its key: the lower rank first, then
// the nearer to the region's centre, then the earlier line.
struct KeyRank {
  std::string_view key;
  int rank = 0;
  double centreNm = 0;
  long line = 0;
};

// Sorts the candidates by key and rank and returns the first of each key in
// key order; onDuplicate(dropped, kept) hears of every other.
template <class C, class RankOf, class OnDuplicate>
std::vector<C*> keepNearestPerKey(std::vector<C>& cands, RankOf rankOf, OnDuplicate onDuplicate) {
  auto tie = [&](const C& c) {
    KeyRank r = rankOf(c);
    return std::make_tuple(r.key, r.rank, r.centreNm, r.line);
  };
  std::sort(cands.begin(), cands.end(), [&](const C& a, const C& b) { return tie(a) < tie(b); });
  std::vector<C*> kept;
  for (C& c : cands) {
    if (!kept.empty() && rankOf(*kept.back()).key == rankOf(c).key) {
      onDuplicate(c, *kept.back());
      continue;
    }
    kept.push_back(&c);
  }
  return kept;
}

}  // namespace wd::navimport
