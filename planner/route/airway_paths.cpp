#include "planner/route/airway_paths.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>

#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/router_files.h"
#include "navdb/sphere.h"
#include "planner/route/run_navaid_list.h"

namespace wd {
namespace {


struct Place {
  float lat = 0, lon = 0;
  bool known = false;
};

Place navaidPlace(const std::string& id) {
  const NavaidList& list = runNavaidList();
  NavaidFind f = findNavaid(list, id);
  if (!f.found) return {};
  NavaidData d = readNavaid(list, f);
  return {d.latitude, d.longitude, true};
}

bool avoids(const RouteChoices& ch, int pc, const std::string& airway) {
  for (size_t i = 0; i < 2; ++i) {
    if (ch.avoidVor[i] != 0 && ch.avoidVor[i] == pc) return true;
    if (!ch.avoidAirway[i].empty() && ch.avoidAirway[i] == airway) return true;
  }
  return false;
}

}  // namespace

int navaidDistanceNm(const std::string& a, const std::string& b) {
  Place p = navaidPlace(a), q = navaidPlace(b);
  if (!p.known || !q.known) return 0;
  return static_cast<int>(std::lround(greatCircleLeg(p.lat, p.lon, q.lat, q.lon).distance / kMetresPerNm));
}

std::optional<std::vector<AirwayHop>> shortestAirwayPath(const RouterNet& net, const std::string& from,
                                                         const std::string& to, const RouteChoices& choices) {
  const int columns = net.columns.count;
  int start = columnPosition(net, from), goal = columnPosition(net, to);
  if (!start || !goal) return std::nullopt;
  if (start == goal) return std::vector<AirwayHop>{};
  // One search reads every cell, so the matrix is read in one piece.
  const std::string cells = readWholeFile(routerMatrixPath(net.type));
  auto cell = [&](int pr, int pc) -> std::string {
    size_t at = static_cast<size_t>(routerCellRecord(pr, pc, columns) - 1) * 2;
    if (at + 2 > cells.size()) return {};
    int16_t v = getInt16(cells, at);
    if (v == kEmptyCell) return {};
    return std::to_string(std::abs(static_cast<int>(v)) - net.offset);
  };
  std::vector<Place> place(static_cast<size_t>(columns) + 2);
  auto placeOf = [&](int pc) -> const Place& {
    Place& p = place[static_cast<size_t>(pc)];
    if (!p.known) p = navaidPlace(net.columns.ids[static_cast<size_t>(pc - 1)]);
    return p;
  };

  constexpr double kFar = std::numeric_limits<double>::infinity();
  std::vector<double> dist(static_cast<size_t>(columns) + 2, kFar);
  std::vector<int> previous(dist.size(), 0);
  std::vector<std::string> via(dist.size());
  using Item = std::pair<double, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  dist[static_cast<size_t>(start)] = 0;
  open.push({0, start});
  while (!open.empty()) {
    auto [d, pc] = open.top();
    open.pop();
    if (d > dist[static_cast<size_t>(pc)]) continue;
    if (pc == goal) break;
    int pr = rowPosition(net, net.columns.ids[static_cast<size_t>(pc - 1)]);
    const Place& here = placeOf(pc);
    if (!pr || !here.known) continue;
    // Positions are list indexes + 1.
    for (int next = 2; next <= columns + 1; ++next) {
      if (next == pc) continue;
      std::string airway = cell(pr, next);
      if (airway.empty() || avoids(choices, next, airway)) continue;
      const Place& there = placeOf(next);
      if (!there.known) continue;
      double nd = d + greatCircleLeg(here.lat, here.lon, there.lat, there.lon).distance;
      if (nd < dist[static_cast<size_t>(next)]) {
        dist[static_cast<size_t>(next)] = nd;
        previous[static_cast<size_t>(next)] = pc;
        via[static_cast<size_t>(next)] = airway;
        open.push({nd, next});
      }
    }
  }
  if (dist[static_cast<size_t>(goal)] == kFar) return std::nullopt;
  std::vector<AirwayHop> hops;
  for (int pc = goal; pc != start; pc = previous[static_cast<size_t>(pc)])
    hops.push_back({via[static_cast<size_t>(pc)], net.columns.ids[static_cast<size_t>(pc - 1)]});
  std::reverse(hops.begin(), hops.end());
  return hops;
}

}  // namespace wd
