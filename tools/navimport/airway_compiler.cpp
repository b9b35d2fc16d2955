/*
 * Compiles airway rows into the streams and keys of the station's airway database. Rows are merged
 * into numbered fixes and segments, and each designator collects the segments it uses; these are
 * chained into pieces, and each piece is written as one stream. Stretches that several designators
 * fly the same way are stored once and referred to by number. All rows must go through addClassic
 * before the first addRow, and build is called once, at the end. Fixes and segments refer to each
 * other by index, so the tables may grow while rows are added.
 */
#include "tools/navimport/airway_compiler.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "common/numbers.h"
#include "navdb/sphere.h"
#include "navdb/airway_stream.h"
#include "tools/navimport/airway_chains.h"
#include "tools/navimport/navdata.h"

namespace wd::navimport {
namespace {

// How far a fix may lie from a navaid of the same name and still be taken for it.
constexpr double kSameNavaidNm = 1;
constexpr int kMaxSegmentValue = 255;  // one byte

// One fix of the airway data. The float position starts as the data's and is replaced by the
// station's own when the fix is one of its navaids; dataLat and dataLon keep the data's place,
// which is what the chaining works on.
struct Node {
  std::string name;
  float lat = 0, lon = 0;   // arc-seconds, as the planner places the fix
  long dataLat = 0, dataLon = 0;
  bool navaid = false;
  // Set only on a fix that is also a station navaid. Intersections take their radials from these.
  bool vor = false;
  std::string variation;  // two digits and E/W, navaids only
};

// One stretch between two fixes at one level, shared by all designators on it. The order of a and
// b is that of the first row and says nothing of the direction flown.
struct Segment {
  int a = 0, b = 0;
  // Hundreds of feet, the highest of its rows: 30 and then 45 leaves 45, or 4500 ft.
  int base = 0;
  bool unknownBase = false;  // one of its rows has an MEA the byte cannot hold
  long line = 0;
  std::vector<std::string> names;  // sorted, each once
};

struct Designator {
  std::string name;
  // Indices into the segment table, each once, in the order the rows brought them.
  std::vector<int> segments;
};

// A single MEA too high for the byte blanks the segment even when another row gave one that fits,
// as the lower figure would mislead.
int segmentValue(const Segment& s) { return s.unknownBase ? 0 : s.base; }

// At most 648000 for 180 degrees, which a float still holds exactly.
float seconds(int deg, int min, int sec) { return static_cast<float>(deg * 3600 + min * 60 + sec); }

double nmBetween(float lat1, float lon1, float lat2, float lon2) {
  return greatCircleLeg(lat1, lon1, lat2, lon2).distance / kMetresPerNm;
}

// A letter (V or J), 1..999 without a leading zero, an optional letter.
bool nameable(const std::string& n, char letter) {
  if (n.size() < 2 || n.size() > 5 || n[0] != letter || n[1] < '1' || n[1] > '9') return false;
  // Stops after three digits: V1234 leaves the 4 unread and fails, while V123A passes.
  size_t i = 1;
  while (i < n.size() && i < 4 && n[i] >= '0' && n[i] <= '9') ++i;
  if (i < n.size() && n[i] >= 'A' && n[i] <= 'Z') ++i;
  return i == n.size();
}

// Sorts by number and then suffix, so V9 comes before V10 and V10 before V10A. The first letter is
// left out; V10 and T10 would tie, but addRow does not take both.
std::tuple<int, std::string> sortKey(const std::string& n) {
  size_t i = 1;
  int number = 0;
  while (i < n.size() && n[i] >= '0' && n[i] <= '9') number = number * 10 + (n[i++] - '0');
  return {number, n.substr(i)};
}

// "V12-V14" gives two names. An empty text or a trailing dash gives an empty name, which keyable
// refuses.
std::vector<std::string> splitNames(const std::string& names) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t dash = names.find('-', start);
    out.push_back(trimRight(trimLeft(names.substr(start, dash - start))));
    if (dash == std::string::npos) return out;
    start = dash + 1;
  }
}

// Q routes share the Jet keys and T routes the Victor keys: a key holds no
// letter, only the number and suffix.
bool highKeys(const std::string& name) { return name[0] == 'J' || name[0] == 'Q'; }

// The designators of a segment the station can key: V or T (level 1), J or Q
// (level 2).
bool keyable(const std::string& n, int level) {
  return level == 1 ? nameable(n, 'V') || nameable(n, 'T') : nameable(n, 'J') || nameable(n, 'Q');
}

// A Q or T route's key when a J or V airway of the station holds it too.
std::string keyTwin(const std::string& n) {
  // Q12 gives J12 and T12 gives V12. V and J names give an empty string, which is never among the
  // classic names, so they do not block themselves.
  return n[0] == 'Q' ? "J" + n.substr(1) : n[0] == 'T' ? "V" + n.substr(1) : std::string();
}

// A fix of the airway data: its identifier and place in arc-seconds.
struct NodeKey {
  std::string name;
  long lat = 0, lon = 0;
  bool operator==(const NodeKey&) const = default;
};

// A collision costs only time: equality compares the name and both coordinates, so fixes of one
// name at different places stay apart.
struct NodeKeyHash {
  size_t operator()(const NodeKey& k) const {
    return std::hash<std::string>()(k.name) ^ (std::hash<long>()(k.lat * 1296001 + k.lon) * 0x9e3779b97f4a7c15ULL);
  }
};

class Compiler {
 public:
  Compiler(const std::vector<NavRow>& navRows, const NavaidDatabase& navaids, ImportReport& report)
      : report_(report) {
    for (const NavRow& r : navRows)
      if (r.code == 3) vorRows_[r.ident].push_back({r.lat, r.lon});
    // Keeps pointers into the caller's database, which must outlive the compiler and stay
    // unchanged.
    for (const NavaidEntry& e : navaids.navaids) navaids_[e.ident] = &e;
  }

  // The V and J names of the region, which a Q or T route of the same
  // number gives way to.
  void addClassic(const AirwayRow& row, const Region& region) {
    // The same test as in addRow: a J airway wholly outside the region must not cost a Q route
    // inside it its key.
    if (!contains(region, row.fromPos.lat, row.fromPos.lon) || !contains(region, row.toPos.lat, row.toPos.lon)) return;
    for (const std::string& n : splitNames(row.names))
      if (keyable(n, row.level) && (n[0] == 'V' || n[0] == 'J')) classic_.insert(n);
  }

  void addRow(const AirwayRow& row, const Region& region) {
    if (!contains(region, row.fromPos.lat, row.fromPos.lon) || !contains(region, row.toPos.lat, row.toPos.lon)) {
      ++outside_;
      return;
    }
    std::vector<std::string> kept;
    for (std::string& n : splitNames(row.names)) {
      if (keyable(n, row.level) && classic_.count(keyTwin(n)) == 0) {
        kept.push_back(std::move(n));
      } else if (keyable(n, row.level)) {
        // The set lets each name be reported once, however many rows carry it.
        if (leftOut_.insert(n).second) report_.pass(kAwyFile, "Q and T routes whose key a J or V airway holds");
      } else if (leftOut_.insert(n).second) {
        // "Malformed" is added only when the letter suits the level: V1234 on level 1 is counted
        // as malformed, a name starting with G only under its letter.
        char letter = row.level == 1 ? 'V' : 'J', rnav = row.level == 1 ? 'T' : 'Q';
        report_.pass(kAwyFile, "designators the route line cannot name (" + std::string(1, n.empty() ? ' ' : n[0]) +
                                   (n.empty() || n[0] == letter || n[0] == rnav ? ", malformed" : "") + ")");
      }
    }
    // Leaves before the fixes are numbered, so rows without a usable name add none.
    if (kept.empty()) return;
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    int a = node(row.from, row.fromPos), b = node(row.to, row.toPos);
    if (a == b) {
      report_.drop(kAwyFile, row.line, "airway segment from a fix to itself", row.from);
      return;
    }
    // Fix numbers stay far below 2^31: level, lower and higher fix in one key.
    auto key = (static_cast<uint64_t>(row.level) << 62) | (static_cast<uint64_t>(std::min(a, b)) << 31) |
               static_cast<uint64_t>(std::max(a, b));
    // The lower fix number goes first in the key, so rows given in either direction meet in one
    // segment. The level keeps a low and a high airway over the same fixes apart.
    auto [it, added] = segmentIndex_.try_emplace(key, static_cast<int>(segments_.size()));
    if (added) segments_.push_back({a, b, 0, false, row.line, {}});
    Segment& s = segments_[static_cast<size_t>(it->second)];
    int base = row.base;
    if (base > kMaxSegmentValue) {
      // A lower MEA would be unsafe: the segment shows none.
      report_.notes[kAwyFile].push_back({row.line, "MEA " + std::to_string(base) + "00 ft above 25500 ft, left blank"});
      base = 0;
      s.unknownBase = true;
    }
    // The highest MEA of the rows wins; a negative one counts as 0.
    s.base = std::max(s.base, std::max(base, 0));
    for (std::string& n : kept) {
      // The list stays sorted because runs() compares whole lists. A name already there is
      // skipped, which also keeps the segment from entering its designator twice.
      auto at = std::lower_bound(s.names.begin(), s.names.end(), n);
      if (at != s.names.end() && *at == n) continue;
      // Must come before the insert below, which moves the name away.
      designators_[n].segments.push_back(it->second);
      s.names.insert(at, std::move(n));
    }
  }

  // Room for the fixes and segments of this many rows, taken once.
  void expect(size_t rows) {
    segments_.reserve(rows);
    nodes_.reserve(2 * rows);
  }

  AirwayDatabase build() {
    if (outside_) report_.passed[kAwyFile]["airway segments with an end outside the region"] += outside_;
    std::vector<std::string> victor, jet;
    for (auto& [name, d] : designators_) {
      d.name = name;
      (highKeys(name) ? jet : victor).push_back(name);
    }
    auto bySortKey = [](const std::string& x, const std::string& y) { return sortKey(x) < sortKey(y); };
    std::sort(victor.begin(), victor.end(), bySortKey);
    std::sort(jet.begin(), jet.end(), bySortKey);

    // Every fix's place, taken once for all designators.
    places_.reserve(nodes_.size());
    for (const Node& n : nodes_) places_.push_back({n.dataLat, n.dataLon});
    // Everything is chained before anything is written: whether a run is shared is known only once
    // the pieces of all designators are counted.
    std::vector<std::pair<std::string, std::vector<Piece>>> chained;
    for (const std::vector<std::string>* group : {&victor, &jet})
      for (const std::string& name : *group) chained.emplace_back(name, chain(designators_[name]));

    // Runs that more than one designator flies the same way become COMBO pieces.
    for (const auto& [name, pieces] : chained)
      for (const Piece& p : pieces)
        for (const Run& r : runs(p)) ++runUses_[runKey(p, r)];

    AirwayDatabase db;
    for (const auto& [name, pieces] : chained) {
      // Taken over the whole airway, so a piece without a VOR of its own can use one on another
      // piece.
      std::vector<int> vors = designatorVors(pieces);
      for (size_t i = 0; i < pieces.size(); ++i) {
        // One entry and one key per piece. With three pieces, the second and third streams open
        // with the crossover item and the keys' flags are true, true, false.
        std::string stream = i == 0 ? std::string() : crossoverItem();
        stream += pieceStream(pieces[i], vors, db.combos);
        stream += kStreamEnd;
        db.entries.push_back(std::move(stream));
        AirwayKeyEntry key{name, i + 1 < pieces.size()};
        (highKeys(name) ? db.keys.jet : db.keys.victor).push_back(key);
      }
      report_.kept[std::string("airways (") +
                   (name[0] == 'J' ? "Jet" : name[0] == 'V' ? "Victor" : name[0] == 'Q' ? "Q" : "T") + ")"] += 1;
      if (pieces.size() > 1) report_.kept["airways in more than one piece"] += 1;
    }
    report_.kept["airway entries"] = static_cast<long>(db.entries.size());
    report_.kept["airway shared pieces (COMBO)"] = static_cast<long>(db.combos.size());
    return db;
  }

 private:
  struct Run {
    size_t first = 0, last = 0;  // segments first .. last of the piece
  };

  // Gives the number of the fix, adding it when its name and whole-second place are new. The same
  // name elsewhere becomes another fix.
  int node(const std::string& name, const Point& p) {
    long lat = latitudeSeconds(p.lat), lon = longitudeSeconds(p.lon);
    auto [it, added] = nodeIndex_.try_emplace(NodeKey{name, lat, lon}, static_cast<int>(nodes_.size()));
    if (!added) return it->second;
    Node n;
    n.name = name;
    n.dataLat = lat;
    n.dataLon = lon;
    n.lat = static_cast<float>(lat);
    n.lon = static_cast<float>(lon);
    auto nav = navaids_.find(name);
    if (nav != navaids_.end()) {
      const NavaidRecord& r = nav->second->navaid;
      float navLat = seconds(r.latDeg, r.latMin, r.latSec), navLon = seconds(r.lonDeg, r.lonMin, r.lonSec);
      // The name alone is not enough, as identifiers repeat. Within the limit the station's
      // position is taken over, so legs are worked out from the place the planner uses.
      if (nmBetween(n.lat, n.lon, navLat, navLon) <= kSameNavaidNm) {
        n.navaid = true;
        n.lat = navLat;
        n.lon = navLon;
        n.variation = variationText(nav->second->station);
        if (auto rows = vorRows_.find(name); rows != vorRows_.end())
          for (const Point& v : rows->second)
            if (distanceNm(p.lat, p.lon, v.lat, v.lon) <= kSameNavaidNm) n.vor = true;
      }
    }
    nodes_.push_back(n);
    return it->second;
  }

  // Needs places_ filled, as the edges carry fix numbers that index it. The edge numbers that come
  // back count within this designator and are turned into segment numbers.
  std::vector<Piece> chain(const Designator& d) {
    std::vector<ChainEdge> edges;
    edges.reserve(d.segments.size());
    for (int s : d.segments) edges.push_back({segments_[static_cast<size_t>(s)].a, segments_[static_cast<size_t>(s)].b});
    Chaining c = chainSegments(edges, places_);
    // Edge numbers back to the segment table.
    for (Piece& p : c.pieces)
      for (int& e : p.edges) e = d.segments[static_cast<size_t>(e)];
    // Notes about the whole airway carry the line of its first segment; a designator exists only
    // once it has one.
    long line = segments_[static_cast<size_t>(d.segments.front())].line;
    for (int b : c.branches)
      report_.notes[kAwyFile].push_back(
          {line, d.name + " branches at " + nodes_[static_cast<size_t>(b)].name + ": split into pieces"});
    if (c.closed) report_.notes[kAwyFile].push_back({line, d.name + " is a loop: opened at its western end"});
    if (!c.branches.empty()) report_.kept["airways split at a branch"] += 1;
    return c.pieces;
  }

  // Ascending and without repeats, which settles ties in fixItem the same way each time.
  std::vector<int> designatorVors(const std::vector<Piece>& pieces) const {
    std::set<int> vors;
    for (const Piece& p : pieces)
      for (int f : p.fixes)
        if (nodes_[static_cast<size_t>(f)].vor) vors.insert(f);
    return {vors.begin(), vors.end()};
  }

  // Finds the longest stretches whose segments carry the same names, leaving out those with one
  // name. Segments named V1, V1+V2, V1+V2, V1 give one run, from 1 to 2.
  std::vector<Run> runs(const Piece& p) const {
    std::vector<Run> out;
    size_t i = 0;
    while (i < p.edges.size()) {
      const auto& names = segments_[static_cast<size_t>(p.edges[i])].names;
      size_t j = i;
      while (j + 1 < p.edges.size() && segments_[static_cast<size_t>(p.edges[j + 1])].names == names) ++j;
      if (names.size() > 1) out.push_back({i, j});
      i = j + 1;
    }
    return out;
  }

  std::vector<int> runKey(const Piece& p, const Run& r) const {
    // Segments 1 to 2 touch fixes 1, 2 and 3, so the end is last + 2. The fixes are in flight
    // order, so the same run flown the other way has another key.
    return {p.fixes.begin() + static_cast<long>(r.first), p.fixes.begin() + static_cast<long>(r.last) + 2};
  }

  // A navaid is written by name alone. Any other fix gets its radial from the nearest of the given
  // VORs, or 0 and no name when there are none.
  std::string fixItem(int f, const std::vector<int>& vors) const {
    const Node& n = nodes_[static_cast<size_t>(f)];
    if (n.navaid) return navaidItem(n.name);
    int nearest = -1;
    double best = 0;
    for (int v : vors) {
      const Node& vn = nodes_[static_cast<size_t>(v)];
      double d = nmBetween(vn.lat, vn.lon, n.lat, n.lon);
      if (nearest < 0 || d < best) nearest = v, best = d;
    }
    if (nearest < 0) return intersectionItem(n.name, 0, "");
    const Node& vor = nodes_[static_cast<size_t>(nearest)];
    Leg leg = greatCircleLeg(vor.lat, vor.lon, n.lat, n.lon);
    int radial = magneticCourse(roundedCourse(leg.course), leg.distance, vor.variation);
    // 0 becomes 360 and -5 becomes 355, so a real radial is not confused with the 0 written for a
    // fix without a VOR.
    if (radial <= 0) radial += 360;
    return intersectionItem(n.name, radial, vor.name);
  }

  // The variation a leg from fix i of the piece is made magnetic with: the
  // fix's own, else the next navaid's ahead, else the last one behind, as
  // a typed route of the same fixes borrows it.
  std::string legVariation(const Piece& p, size_t i) const {
    for (size_t j = i; j < p.fixes.size(); ++j)
      if (nodes_[static_cast<size_t>(p.fixes[j])].navaid) return nodes_[static_cast<size_t>(p.fixes[j])].variation;
    // Walks from i - 1 down to 0; the test before the decrement keeps the unsigned index from
    // wrapping.
    for (size_t j = i; j-- > 0;)
      if (nodes_[static_cast<size_t>(p.fixes[j])].navaid) return nodes_[static_cast<size_t>(p.fixes[j])].variation;
    return {};
  }

  // Leg, segment value and arrival fix of segment s of the piece.
  std::string segmentItems(const Piece& p, size_t s, const std::vector<int>& vors) const {
    const Node& a = nodes_[static_cast<size_t>(p.fixes[s])];
    const Node& b = nodes_[static_cast<size_t>(p.fixes[s + 1])];
    Leg leg = greatCircleLeg(a.lat, a.lon, b.lat, b.lon);
    int nm = static_cast<int>(roundHalfEven(leg.distance / kMetresPerNm));
    int course = magneticCourse(roundedCourse(leg.course), leg.distance, legVariation(p, s));
    return legItem(nm, course, "---") + segmentItem(segmentValue(segments_[static_cast<size_t>(p.edges[s])])) +
           fixItem(p.fixes[s + 1], vors);
  }

  // Writes the first fix, then the segments, each ending in its arrival fix. r follows s through
  // the runs, which are in ascending order and do not overlap.
  std::string pieceStream(const Piece& p, const std::vector<int>& vors, std::vector<std::string>& combos) {
    std::string out = fixItem(p.fixes.front(), vors);
    std::vector<Run> shared = runs(p);
    size_t r = 0;
    for (size_t s = 0; s < p.edges.size();) {
      if (r < shared.size() && shared[r].first == s) {
        std::vector<int> key = runKey(p, shared[r]);
        // A run with several names can still count once, when the other airways fly it the other
        // way or are cut differently; its segments are then written in place.
        if (runUses_[key] > 1) {
          // Combo numbers start at 1: the first gets 1 and lies at index 0.
          auto [it, added] = comboIndex_.try_emplace(key, static_cast<int>(combos.size()) + 1);
          if (added) {
            std::string piece;
            // Leaves out the run's first fix, which the stream has already written as the arrival
            // before it or as the piece's start.
            for (size_t k = shared[r].first; k <= shared[r].last; ++k) piece += segmentItems(p, k, vors);
            combos.push_back(std::move(piece));
          }
          out += comboItem(it->second);
          s = shared[r].last + 1;
          ++r;
          continue;
        }
        ++r;
      }
      out += segmentItems(p, s, vors);
      ++s;
    }
    return out;
  }

  ImportReport& report_;
  long outside_ = 0;
  std::unordered_map<std::string, std::vector<Point>> vorRows_;
  std::unordered_map<std::string, const NavaidEntry*> navaids_;
  std::vector<Node> nodes_;
  // Same numbering as nodes_, filled in build once no more fixes can be added.
  std::vector<ChainFix> places_;
  // Look-ups only, never walked: hashed.
  std::unordered_map<NodeKey, int, NodeKeyHash> nodeIndex_;
  std::vector<Segment> segments_;
  std::unordered_map<uint64_t, int> segmentIndex_;
  std::map<std::string, Designator> designators_;
  std::set<std::string> leftOut_;
  std::set<std::string> classic_;
  // How many times each run is flown, by its fixes in flight order.
  std::map<std::vector<int>, int> runUses_;
  std::map<std::vector<int>, int> comboIndex_;
};

}  // namespace

AirwayDatabase compileAirways(const std::vector<AirwayRow>& rows, const std::vector<NavRow>& navRows,
                              const NavaidDatabase& navaids, const Region& region, ImportReport& report) {
  Compiler c(navRows, navaids, report);
  c.expect(rows.size());
  // A pass of its own because rows come in any order: J12 in the last row must still bar Q12 in
  // the first.
  for (const AirwayRow& r : rows) c.addClassic(r, region);
  for (const AirwayRow& r : rows) c.addRow(r, region);
  return c.build();
}

}  // namespace wd::navimport
