/*
 * Turns airway segments into a matrix of which VOR joins which, for one airway type. The Network
 * constructor first settles which VORs count and where they lie; addRow then turns segments into
 * numbered fixes and edges grouped by airway number; build chains the edges, links successive VORs
 * and lays out the matrix. The order is fixed, because a fix is marked as a VOR or not when addRow
 * first meets it. Fixes are known by their index, which fixes_ and vorOf_ share.
 */
#include "tools/navimport/router_compiler.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "navdb/router_files.h"
#include "tools/navimport/airway_chains.h"

namespace wd::navimport {
namespace {

constexpr double kSameVorNm = 1;

struct Vor {
  long lat = 0, lon = 0;  // arc-seconds of the station's record, west positive
};

// The airway number of a designator of this type, 0 when it has none.
int airwayNumber(const std::string& name, char type) {
  // The first digit may not be 0 and at most three digits fit, so results run from 1 to 999. "V23"
  // gives 23; "V23A" and "V023" give 0.
  if (name.size() < 2 || name.size() > 4 || name[0] != type || name[1] < '1' || name[1] > '9') return 0;
  int n = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

// "V1-V2" gives two names. Blank parts come out as empty strings, which airwayNumber turns into 0
// and addRow passes over.
std::vector<std::string> splitNames(const std::string& names) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t dash = names.find('-', start);
    std::string n = names.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
    n.erase(0, n.find_first_not_of(' '));
    n.erase(n.find_last_not_of(' ') + 1);
    out.push_back(n);
    if (dash == std::string::npos) return out;
    start = dash + 1;
  }
}

class Network {
 public:
  Network(char type, const std::vector<NavRow>& navRows, const NavaidDatabase& navaids) : type_(type) {
    std::map<std::string, std::vector<Point>> vorRows;
    for (const NavRow& r : navRows)
      if (r.code == 3) vorRows[r.ident].push_back({r.lat, r.lon});
    // An identifier alone isn't enough, since several VORs may share it: the station's navaid must
    // also lie close to one of the nav.dat rows. The place kept is the station's, not that of
    // nav.dat.
    for (const NavaidEntry& e : navaids.navaids) {
      auto it = vorRows.find(e.ident);
      if (it == vorRows.end()) continue;
      const NavaidRecord& n = e.navaid;
      double lat = n.latDeg + n.latMin / 60.0 + n.latSec / 3600.0;
      double lon = -(n.lonDeg + n.lonMin / 60.0 + n.lonSec / 3600.0);
      for (const Point& p : it->second)
        if (distanceNm(lat, lon, p.lat, p.lon) <= kSameVorNm) {
          vors_[e.ident] = {latitudeSeconds(lat), longitudeSeconds(lon)};
          vorPlaces_[e.ident] = {lat, lon};
        }
    }
  }

  void addRow(const AirwayRow& row, const Region& region) {
    if (row.level != (type_ == 'V' ? 1 : 2)) return;
    if (!contains(region, row.fromPos.lat, row.fromPos.lon) || !contains(region, row.toPos.lat, row.toPos.lon)) return;
    for (const std::string& n : splitNames(row.names)) {
      int number = airwayNumber(n, type_);
      if (number == 0) continue;
      int a = node(row.from, row.fromPos), b = node(row.to, row.toPos);
      // A segment whose ends round to the same fix joins nothing and is left out.
      if (a != b) edges_[number].push_back({a, b});
    }
  }

  RouterNetwork build(ImportReport& report) {
    // (from, to) -> airway number and direction, lowest number kept.
    std::map<std::pair<std::string, std::string>, int> joins;
    // The numbers come in ascending order, so the first airway to claim a pair keeps it. A later
    // piece of the same number running the other way doesn't change the sign.
    for (const auto& [number, edges] : edges_) {
      for (const Piece& p : chainSegments(edges, fixes_).pieces) {
        std::string last;
        for (int f : p.fixes) {
          const std::string& vor = vorOf_[static_cast<size_t>(f)];
          if (vor.empty()) continue;
          if (!last.empty() && vor != last) {
            auto put = [&](const std::string& x, const std::string& y, int v) {
              auto [it, added] = joins.try_emplace({x, y}, v);
              if (!added && std::abs(v) < std::abs(it->second)) it->second = v;
            };
            // Both directions are entered together. A piece AAA, ALPHA, BBB of V1, with ALPHA an
            // intersection, gives (AAA, BBB) = 1 and (BBB, AAA) = -1.
            put(last, vor, number);
            put(vor, last, -number);
          }
          last = vor;
        }
      }
    }

    std::set<std::string> joined;
    std::set<int> numbers;
    // The first name of each pair is enough to collect the VORs, because every pair is present in
    // both orders.
    for (const auto& [pair, v] : joins) {
      joined.insert(pair.first);
      numbers.insert(std::abs(v));
    }
    RouterNetwork net;
    net.type = type_;
    net.rows.assign(joined.begin(), joined.end());
    net.columns = net.rows;
    // Rows south to north, columns east to west, each VOR's place looked
    // up once.
    auto sortBy = [&](std::vector<std::string>& names, auto place) {
      // The pointers refer to the strings in names, so names may be replaced only after the sorted
      // copies have been made.
      std::vector<std::pair<long, const std::string*>> keyed;
      keyed.reserve(names.size());
      for (const std::string& n : names) keyed.push_back({place(vors_[n]), &n});
      std::sort(keyed.begin(), keyed.end(),
                [](const auto& x, const auto& y) { return std::tie(x.first, *x.second) < std::tie(y.first, *y.second); });
      std::vector<std::string> out;
      out.reserve(names.size());
      for (const auto& k : keyed) out.push_back(*k.second);
      names = std::move(out);
    };
    sortBy(net.rows, [](const Vor& v) { return v.lat; });
    // Longitude is west positive, so its negative sorts the westernmost VOR first: 90 W is -324000
    // and comes before 88 W at -316800.
    sortBy(net.columns, [](const Vor& v) { return -v.lon; });
    net.offset = chooseOffset(numbers);

    std::map<std::string, size_t> row, column;
    for (size_t r = 0; r < net.rows.size(); ++r) row[net.rows[r]] = r;
    for (size_t c = 0; c < net.columns.size(); ++c) column[net.columns[c]] = c;
    net.cells.assign(net.rows.size() * net.columns.size(), kEmptyCell);
    for (const auto& [pair, v] : joins) {
      // The offset is added away from zero, so the sign still tells the direction: with K = 33, 1
      // becomes 34 and -1 becomes -34. The largest size is 999 + 126 = 1125, which fits the 16-bit
      // cell.
      int stored = v > 0 ? v + net.offset : v - net.offset;
      net.cells[row[pair.first] * net.columns.size() + column[pair.second]] = static_cast<int16_t>(stored);
    }
    std::string kind = type_ == 'V' ? "router VORs (Victor)" : "router VORs (Jet)";
    report.kept[kind] = static_cast<long>(net.rows.size());
    // Halved because each join is held once per direction.
    report.kept[type_ == 'V' ? "router joins (Victor)" : "router joins (Jet)"] = static_cast<long>(joins.size() / 2);
    return net;
  }

 private:
  // The first printable code, not a comma or a quote, that keeps every
  // number + K off the empty cell's value.
  static int chooseOffset(const std::set<int>& numbers) {
    for (int k = 33; k < 127; ++k)
      if (k != ',' && k != '"' && !numbers.count(kEmptyCell - k)) return k;
    return 33;  // unreachable: 94 codes, and the numbers that matter are 2701..2793
  }

  // The key holds the position in whole seconds as well as the name, so fixes that share a name at
  // different places stay apart. A fix named like a VOR but lying more than 1 nm from it gets an
  // empty entry in vorOf_, and build skips it like an intersection.
  int node(const std::string& name, const Point& p) {
    long lat = latitudeSeconds(p.lat), lon = longitudeSeconds(p.lon);
    auto [it, added] = nodes_.try_emplace({name, lat, lon}, static_cast<int>(fixes_.size()));
    if (added) {
      fixes_.push_back({lat, lon});
      auto place = vorPlaces_.find(name);
      bool vor = place != vorPlaces_.end() && distanceNm(p.lat, p.lon, place->second.lat, place->second.lon) <= kSameVorNm;
      vorOf_.push_back(vor ? name : std::string());
    }
    return it->second;
  }

  char type_;
  std::map<std::string, Vor> vors_;
  std::map<std::string, Point> vorPlaces_;
  std::map<std::tuple<std::string, long, long>, int> nodes_;
  std::vector<ChainFix> fixes_;
  std::vector<std::string> vorOf_;
  std::map<int, std::vector<ChainEdge>> edges_;
};

}  // namespace

RouterNetwork compileRouter(char type, const std::vector<AirwayRow>& rows, const std::vector<NavRow>& navRows,
                            const NavaidDatabase& navaids, const Region& region, ImportReport& report) {
  Network n(type, navRows, navaids);
  for (const AirwayRow& r : rows) n.addRow(r, region);
  return n.build(report);
}

}  // namespace wd::navimport
