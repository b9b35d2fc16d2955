// Test support: the airway network straight from the X-Plane source files
// (awy.dat, nav.dat), with its own great-circle arithmetic, to check routes
// against without the station's files or the planner's code.
#pragma once

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace wd::testing {

// One segment line of awy.dat: its two fixes, their positions (degrees),
// the level (1 low, 2 high), base and top, and each airway it belongs to.
struct AwySegment {
  std::string from, to;
  double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
  int level = 0, base = 0, top = 0;
  std::vector<std::string> names;
};

// Calls f(segment) for every segment line of awy.dat.
template <class F>
void readAwySegments(const std::string& dataDir, F f) {
  std::ifstream awy(dataDir + "/awy.dat");
  std::string line;
  while (std::getline(awy, line)) {
    std::istringstream in(line);
    AwySegment s;
    std::string names;
    if (!(in >> s.from >> s.lat1 >> s.lon1 >> s.to >> s.lat2 >> s.lon2 >> s.level >> s.base >> s.top >> names)) continue;
    std::istringstream n(names);
    for (std::string name; std::getline(n, name, '-');) s.names.push_back(name);
    f(s);
  }
}

class AirwayReference {
 public:
  static constexpr double kNone = std::numeric_limits<double>::infinity();

  // The VOR lines (code 3) of nav.dat: latitude, longitude and variation
  // (east positive), degrees, every line of an identifier.
  static std::map<std::string, std::vector<std::array<double, 3>>> readVors(const std::string& dataDir) {
    std::map<std::string, std::vector<std::array<double, 3>>> out;
    std::ifstream nav(dataDir + "/nav.dat");
    std::string line;
    while (std::getline(nav, line)) {
      std::istringstream f(line);
      int code;
      double lat, lon, elev, freq, range, variation;
      std::string id;
      if ((f >> code >> lat >> lon >> elev >> freq >> range >> variation >> id) && code == 3)
        out[id].push_back({lat, lon, variation});
    }
    return out;
  }

  explicit AirwayReference(const std::string& dataDir) {
    for (const auto& [id, lines] : readVors(dataDir))
      for (const auto& v : lines) vors_[id].push_back({v[0], v[1]});
    readAwySegments(dataDir, [this](const AwySegment& s) {
      int a = node(s.from, s.lat1, s.lon1), b = node(s.to, s.lat2, s.lon2);
      for (const std::string& name : s.names) {
        edges_[static_cast<size_t>(a)].push_back({b, name});
        edges_[static_cast<size_t>(b)].push_back({a, name});
      }
    });
  }

  // Nautical miles on a sphere of the mean earth radius.
  static double nm(std::pair<double, double> p, std::pair<double, double> q) {
    constexpr double kRad = 3.14159265358979323846 / 180, kEarthNm = 3440.065;
    double dlat = (q.first - p.first) * kRad, dlon = (q.second - p.second) * kRad;
    double h = std::sin(dlat / 2) * std::sin(dlat / 2) +
               std::cos(p.first * kRad) * std::cos(q.first * kRad) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2 * kEarthNm * std::asin(std::min(1.0, std::sqrt(h)));
  }

  // A VOR's position (the first of nav.dat under this identifier).
  bool vor(const std::string& id, std::pair<double, double>& at) const {
    auto it = vors_.find(id);
    if (it == vors_.end()) return false;
    at = it->second.front();
    return true;
  }

  // Along one airway from fix a to fix b (identifiers; a VOR is the awy.dat
  // fix within 1 nm of its nav.dat position).
  double alongAirway(const std::string& airway, const std::string& a, const std::string& b) const {
    return search(a, b, [&airway](const std::string& name) { return name == airway; });
  }

  // The shortest path over every plain-numbered airway of the type (V23,
  // J94), between two fixes.
  double shortest(char type, const std::string& a, const std::string& b) const {
    return search(a, b, [type](const std::string& name) {
      if (name.size() < 2 || name[0] != type) return false;
      for (size_t i = 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
      return name[1] != '0';
    });
  }

 private:
  struct Edge {
    int to;
    std::string name;
  };

  int node(const std::string& id, double lat, double lon) {
    auto key = std::make_tuple(id, std::lround(lat * 1e4), std::lround(lon * 1e4));
    auto [it, added] = nodes_.try_emplace(key, static_cast<int>(places_.size()));
    if (added) {
      places_.push_back({lat, lon});
      ids_.push_back(id);
      edges_.emplace_back();
    }
    return it->second;
  }

  std::vector<int> nodesOf(const std::string& id) const {
    std::vector<int> out;
    auto v = vors_.find(id);
    for (size_t i = 0; i < ids_.size(); ++i) {
      if (ids_[i] != id) continue;
      bool near = v == vors_.end();
      if (!near)
        for (const auto& p : v->second) near = near || nm(p, places_[i]) <= 1;
      if (near) out.push_back(static_cast<int>(i));
    }
    return out;
  }

  template <class Takes>
  double search(const std::string& a, const std::string& b, Takes takes) const {
    std::vector<double> dist(places_.size(), kNone);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    for (int s : nodesOf(a)) {
      dist[static_cast<size_t>(s)] = 0;
      open.push({0, s});
    }
    std::set<int> goals;
    for (int g : nodesOf(b)) goals.insert(g);
    while (!open.empty()) {
      auto [d, n] = open.top();
      open.pop();
      if (d > dist[static_cast<size_t>(n)]) continue;
      if (goals.count(n)) return d;
      for (const Edge& e : edges_[static_cast<size_t>(n)]) {
        if (!takes(e.name)) continue;
        double nd = d + nm(places_[static_cast<size_t>(n)], places_[static_cast<size_t>(e.to)]);
        if (nd < dist[static_cast<size_t>(e.to)]) {
          dist[static_cast<size_t>(e.to)] = nd;
          open.push({nd, e.to});
        }
      }
    }
    return kNone;
  }

  std::map<std::string, std::vector<std::pair<double, double>>> vors_;
  std::map<std::tuple<std::string, long, long>, int> nodes_;
  std::vector<std::pair<double, double>> places_;
  std::vector<std::string> ids_;
  std::vector<std::vector<Edge>> edges_;
};

// A route line (FIX-AIRWAY-FIX-FIX-...) measured over the reference: along
// each named airway, direct between two fixes without one. kNone when a
// named airway does not join its two fixes or a direct fix is no VOR.
inline double routeLineNm(const AirwayReference& ref, const std::vector<std::string>& words) {
  auto airway = [](const std::string& w) { return w.size() > 1 && (w[0] == 'V' || w[0] == 'J') && w[1] >= '1' && w[1] <= '9'; };
  double total = 0;
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    if (airway(words[i])) continue;
    if (airway(words[i + 1])) {
      if (i + 2 >= words.size()) return AirwayReference::kNone;
      total += ref.alongAirway(words[i + 1], words[i], words[i + 2]);
      continue;
    }
    std::pair<double, double> p, q;
    if (!ref.vor(words[i], p) || !ref.vor(words[i + 1], q)) return AirwayReference::kNone;
    total += AirwayReference::nm(p, q);
  }
  return total;
}

}  // namespace wd::testing
