#include "planner/route/airway_paths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <queue>
#include <unordered_map>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/airway_keys.h"
#include "navdb/airway_reader.h"
#include "navdb/airway_stream.h"
#include "navdb/navdb_paths.h"
#include "navdb/sphere.h"
#include "navdb/sphere_bound.h"
#include "navdb/run_indexes.h"
#include "navdb/xsctn_lookup.h"
#include "navdb/xsctn_record.h"
#include "navdb/run_airway_files.h"
#include "navdb/run_navaid_list.h"

namespace wd {
namespace {

// The token places the expansion gives a group of one airway.
constexpr int kAirwayTokens = 90 + 910;

struct Place {
  float lat = 0, lon = 0;
  bool known = false;
  SpherePoint point;  // for the graph's checks; made only there
};

Place navaidPlace(const std::string& id) {
  const NavaidList& list = runNavaidList();
  NavaidFind f = findNavaid(list, id);
  if (!f.found) return {};
  NavaidData d = readNavaid(list, f);
  return {d.latitude, d.longitude, true, {}};
}

// The plain airway number of a key line (V23, not V23A), 0 for any other.
int keyNumber(const std::string& key, int keyOffset) {
  if (key.size() < 3 || key[2] != ' ') return 0;
  int n = static_cast<unsigned char>(key[0]) - keyOffset;
  if (key[1] != ' ') n += 100 * static_cast<unsigned char>(key[1]);
  return n > 0 && n < 1000 ? n : 0;
}

// The fix a token stands for, as a route word names it; empty for others.
std::string_view tokenFix(const StreamToken& t) {
  std::string_view name;
  if (t.size > 1 && t.head[0] == '$') name = t.text().substr(1, 3);
  if (t.size > 1 && t.head[0] == '<') name = t.text().substr(1, 5);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}


// Navaid positions by identifier, from OMNI.RAF read whole once per graph.
struct Places {
  const NavaidList& list = runNavaidList();
  std::string records = readWholeFile(kOmniRaf);
  // Places by identifier: the table holds their numbers, so that its free
  // slots stay small.
  PackedMap<int> known{1024};
  std::vector<Place> read;
};

// The list line of a navaid, 0 when absent: the list is strictly ascending,
// so a binary search finds the line findNavaid finds.
int navaidLine(const NavaidList& list, const std::string& id) {
  const std::vector<std::string>& ids = list.ids;
  if (ids.size() < 2) return 0;
  auto it = std::lower_bound(ids.begin() + 1, ids.end(), id);
  return it != ids.end() && *it == id ? static_cast<int>(it - ids.begin()) : 0;
}

// As navaidPlace, from the records read whole.
Place readPlace(const std::string& id, const Places& places) {
  const int line = navaidLine(places.list, id);
  if (line == 0) return {};
  const long record = places.list.rafRecord(line);
  const auto at = static_cast<size_t>(record - 1) * kNavaidRecordLength;
  if (record < 1 || at + kNavaidRecordLength > places.records.size())
    raise(kBadRecordNumber, "OMNI.RAF record " + std::to_string(record));
  NavaidRecord r = decodeNavaidRecord(std::string_view(places.records).substr(at, kNavaidRecordLength));
  std::string why = navaidRecordDamage(r);
  if (!why.empty()) raise(kBadRecordNumber, "OMNI.RAF record " + std::to_string(record) + ": " + why);
  const float lat = navaidLatitude(r), lon = navaidLongitude(r);
  return {lat, lon, true, spherePoint(lat, lon)};
}

// A copy: the list may move its places as it grows.
Place placeOf(uint64_t id, Places& places) {
  if (const int* known = places.known.find(id)) return places.read[static_cast<size_t>(*known)];
  const Place read = readPlace(unpackedFix(id), places);
  places.known.tryEmplace(id, static_cast<int>(places.read.size()));
  places.read.push_back(read);
  return read;
}

constexpr double kAirwayChangeNm = 10;

// Slack for the whole miles of the legs.
constexpr double kLegSlackNm = 20;

// True unless the station's navaid of fix i lies farther from the nearest
// navaid before or after it on the airway (within its piece) than the
// airway's legs between them: then it cannot be the airway's fix.
template <class Fixes>
bool placedAlongAirway(const Fixes& fixes, size_t i, Places& places) {
  const Place here = placeOf(fixes[i].name, places);
  if (!here.known) return true;
  bool checked = false;
  auto agrees = [&](size_t j, int nm) {
    const Place there = placeOf(fixes[j].name, places);
    if (!there.known) return false;
    checked = true;
    // Most neighbours lie far inside the limit: the bound spares their trig.
    const LegBound bound = legBoundNm(here.point, there.point, nm + kLegSlackNm);
    if (bound != LegBound::kUnsure) return bound == LegBound::kWithin;
    return greatCircleLeg(here.lat, here.lon, there.lat, there.lon).distance / kMetresPerNm <= nm + kLegSlackNm;
  };
  int nm = 0;
  for (size_t j = i; j > 0 && !fixes[j].crossed;) {
    nm += fixes[j].nm;
    --j;
    if (packedSize(fixes[j].name) <= 3 && placeOf(fixes[j].name, places).known) {
      if (agrees(j, nm)) return true;
      break;
    }
  }
  nm = 0;
  for (size_t j = i + 1; j < fixes.size() && !fixes[j].crossed; ++j) {
    nm += fixes[j].nm;
    if (packedSize(fixes[j].name) <= 3 && placeOf(fixes[j].name, places).known) {
      if (agrees(j, nm)) return true;
      break;
    }
  }
  return !checked;
}

}  // namespace

int AirwayGraph::find(std::string_view fix) const {
  const uint64_t key = packedFix(fix);
  const int* n = key ? index.find(key) : nullptr;
  return n ? *n : -1;
}

AirwayGraph readAirwayGraph(char type) {
  AirwayGraph g;
  g.first.push_back(0);
  if (!fileExists(kAirwayKeyList)) return g;
  AirwayKeyList keys = readAirwayKeyList();
  // Each entry is read once, from the run's files, COMBO's too.
  const RunAirwayFiles& files = runAirwayFiles();
  const EntryFiles& airways = files.airways;
  Places places;
  int first = type == 'J' ? keys.victorLast + 1 : 1, last = type == 'J' ? keys.jetLast : keys.victorLast;
  // Plain numbers are below 1000: a flag each keeps them in order.
  std::array<bool, 1000> numbered{};
  // The type's entries by key, in order: findAirwayEntry without a scan.
  std::unordered_map<std::string, std::vector<int>> entriesOf;
  for (int e = first; e <= last && e < static_cast<int>(keys.keys.size()); ++e) {
    const std::string& key = keys.keys[static_cast<size_t>(e)];
    if (int n = keyNumber(key, keys.keyOffset)) numbered[static_cast<size_t>(n)] = true;
    if (e >= 1 && key.size() >= 3) entriesOf[key.substr(0, 3)].push_back(e);
  }
  auto entryFrom = [&](const std::string& name, int from) {
    auto it = entriesOf.find(airwayKey(name, keys.keyOffset));
    if (it == entriesOf.end()) return 0;
    auto e = std::lower_bound(it->second.begin(), it->second.end(), from);
    return e == it->second.end() ? 0 : *e;
  };
  // Each link as it is found: its fix, then the link; they are laid out by
  // fix, in that order, once all are known.
  std::vector<std::pair<int, AirwayLink>> found;
  found.reserve(airways.data.size() / kAirwayRecordLength);
  g.index = PackedMap<int>(airways.data.size() / kAirwayRecordLength);
  // The fixes' names stay packed until the graph is whole.
  std::vector<uint64_t> packedNames;
  packedNames.reserve(airways.data.size() / kAirwayRecordLength);
  auto node = [&g, &packedNames](uint64_t fix) {
    auto [n, added] = g.index.tryEmplace(fix, static_cast<int>(packedNames.size()));
    if (added) packedNames.push_back(fix);
    return *n;
  };
  // The fixes in order, each with the miles flown to it from the last.
  struct Fix {
    uint64_t name;
    int nm = 0;
    bool crossed = false;  // a crossover mark lies before it
  };
  std::vector<Fix> fixes;
  StreamTokens tokens(kAirwayTokens);
  for (int number = 1; number < static_cast<int>(numbered.size()); ++number) {
    if (!numbered[static_cast<size_t>(number)]) continue;
    // The entries the expansion reads for the name, in one token list as
    // it splits them; the list starts anew for each name.
    const std::string airway = std::to_string(number);
    const std::string name = type + airway;
    tokens.t = 1;
    bool whole = true;
    for (int e = entryFrom(name, first); e != 0 && whole; e = keys.continues(e) ? entryFrom(name, e + 1) : 0) {
      std::string_view stream = entryBytes(airways, e);
      // A split reads only the place it starts on before making it; every
      // later place it writes first.
      tokens.place[static_cast<size_t>(tokens.t)] = {};
      whole = !stream.empty() && splitStream(stream, tokens, files.comboFiles()).result == SplitResult::kDone;
      tokens.t = tokens.t + 1;
      whole = whole && tokens.t < tokens.size;
    }
    if (!whole) continue;  // the expansion refuses it too
    fixes.clear();
    int nm = 0;
    bool crossed = false;
    for (int p = 1; p < tokens.t; ++p) {
      const StreamToken& t = tokens.place[static_cast<size_t>(p)];
      if (t.size >= 2 && t.head[0] == '\'' && t.head[1] == kCrossoverMark) crossed = true;
      if (t.size != 0 && t.head[0] == '>') nm = t.nm;
      std::string_view fix = tokenFix(t);
      if (fix.empty()) continue;
      fixes.push_back({packedFix(fix), nm, crossed});
      nm = 0;
      crossed = false;
    }
    for (size_t i = 0; i < fixes.size(); ++i) {
      // A navaid the station places farther from its airway neighbour than
      // the airway flies between them is another navaid of the same
      // identifier: the route may pass it on this airway but never name it.
      if (packedSize(fixes[i].name) <= 3 && !placedAlongAirway(fixes, i, places))
        fixes[i].name = packedFix(unpackedFix(fixes[i].name) + "\x01" + airway);
    }
    // Each leg's start is the last leg's end, unless a crossover lies between.
    int previous = -1;
    for (size_t i = 1; i < fixes.size(); ++i) {
      if (fixes[i].crossed) {
        previous = -1;
        continue;
      }
      int a = previous >= 0 ? previous : node(fixes[i - 1].name), b = node(fixes[i].name);
      previous = b;
      if (a == b) continue;
      found.push_back({a, {b, fixes[i].nm, number}});
      found.push_back({b, {a, fixes[i].nm, number}});
    }
  }
  g.fixes.reserve(packedNames.size());
  for (uint64_t fix : packedNames) g.fixes.push_back(unpackedFix(fix));
  g.first.assign(g.fixes.size() + 1, 0);
  for (const auto& f : found) ++g.first[static_cast<size_t>(f.first) + 1];
  for (size_t n = 0; n < g.fixes.size(); ++n) g.first[n + 1] += g.first[n];
  g.links.resize(found.size());
  std::vector<int> next(g.first.begin(), g.first.end() - 1);
  for (const auto& f : found) g.links[static_cast<size_t>(next[static_cast<size_t>(f.first)]++)] = f.second;
  g.nameable.assign(g.fixes.size(), -1);
  return g;
}

namespace {

// Looks every intersection of the graph up at once, in one pass over the
// run's XSCTN.V, each found as scanXsctn finds it (at or after its start
// record).
void markIntersections(const AirwayGraph& g) {
  // A name record's five bytes as one number: the pass hashes no strings.
  static_assert(kXsctnIndexLength == 5);
  auto packed = [](const char* k) {
    uint32_t head;
    std::memcpy(&head, k, 4);
    return head | uint64_t{static_cast<unsigned char>(k[4])} << 32 | uint64_t{1} << 63;  // never 0: a free slot
  };
  // Most records name no fix of the graph: a bit per hash of the names
  // wanted turns them away before the table is probed.
  constexpr int kFilterBits = 16;
  std::vector<uint64_t> filter(size_t{1} << (kFilterBits - 6), 0);
  auto bit = [](uint64_t key) { return static_cast<size_t>((key * 0xD6E8FEB86659FD93ull) >> (64 - kFilterBits)); };
  // A fix's name as its name record holds it (padRight's bytes), without a string.
  auto nameRecord = [](const std::string& fix) {
    std::array<char, kXsctnIndexLength> k;
    k.fill(' ');
    fix.copy(k.data(), k.size());
    return k;
  };
  PackedMap<size_t> last(g.fixes.size());  // the last record of each name wanted
  for (size_t n = 0; n < g.fixes.size(); ++n) {
    if (g.fixes[n].size() <= 3) continue;
    g.nameable[n] = 0;
    const uint64_t key = packed(nameRecord(g.fixes[n]).data());
    last.tryEmplace(key, std::string::npos);
    filter[bit(key) >> 6] |= uint64_t{1} << (bit(key) & 63);
  }
  const std::string& index = runXsctnIndex();
  const size_t records = index.size() / kXsctnIndexLength;
  for (size_t r = 0; r < records; ++r) {
    const uint64_t key = packed(index.data() + r * kXsctnIndexLength);
    if (!(filter[bit(key) >> 6] >> (bit(key) & 63) & 1)) continue;
    if (size_t* wanted = last.find(key)) *wanted = r;
  }
  for (size_t n = 0; n < g.fixes.size(); ++n) {
    if (g.fixes[n].size() <= 3) continue;
    const std::array<char, kXsctnIndexLength> key = nameRecord(g.fixes[n]);
    size_t found = *last.find(packed(key.data()));
    auto start = static_cast<size_t>(xsctnStartRecord({key.data(), key.size()}, static_cast<long>(index.size())));
    g.nameable[n] = found != std::string::npos && found >= start;
  }
}

}  // namespace

int navaidDistanceNm(const std::string& a, const std::string& b) {
  Place p = navaidPlace(a), q = navaidPlace(b);
  if (!p.known || !q.known) return 0;
  return static_cast<int>(std::lround(greatCircleLeg(p.lat, p.lon, q.lat, q.lon).distance / kMetresPerNm));
}

namespace {

// The number whose digits an airway text is, 0 for none: a link's airway
// text is its number's digits, so this is the one number it can match.
int airwayNumberOf(std::string_view text) {
  if (text.empty() || text.size() > 3 || text[0] == '0') return 0;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::optional<double> hopsMetres(const AirwayGraph& graph, const std::string& from,
                                 const std::vector<AirwayHop>& hops) {
  double nm = 0;
  std::string at = from;
  // One distance table for every hop: each search resets what it touched.
  std::vector<double> dist(graph.fixes.size(), -1);
  std::vector<int> touched;
  using Item = std::pair<double, int>;
  for (const AirwayHop& hop : hops) {
    const int a = graph.find(at), b = graph.find(hop.fix);
    if (a < 0 || b < 0) return std::nullopt;
    const int number = airwayNumberOf(hop.airway);
    // Along the one airway: a search that takes no other.
    for (int n : touched) dist[static_cast<size_t>(n)] = -1;
    touched.clear();
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    dist[static_cast<size_t>(a)] = 0;
    touched.push_back(a);
    open.push({0, a});
    double found = -1;
    while (!open.empty()) {
      auto [d, n] = open.top();
      open.pop();
      if (d > dist[static_cast<size_t>(n)]) continue;
      if (n == b) {
        found = d;
        break;
      }
      for (const AirwayLink& l : graph.linksOf(n)) {
        double nd = d + l.nm;
        double& known = dist[static_cast<size_t>(l.to)];
        if (l.number != number || (known >= 0 && known <= nd)) continue;
        if (known < 0) touched.push_back(l.to);
        known = nd;
        open.push({nd, l.to});
      }
    }
    if (found < 0) return std::nullopt;
    nm += found;
    at = hop.fix;
  }
  return nm * kMetresPerNm;
}

namespace {

// The search's open states, fewest miles first and, of equal miles, the
// state made first.
class PairOpen {
 public:
  explicit PairOpen(size_t expected) { heap_.reserve(expected); }
  bool empty() const { return heap_.empty(); }
  void push(double nm, int state) {
    heap_.push_back({nm, state});
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>{});
  }
  std::pair<double, int> pop() {
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>{});
    auto top = heap_.back();
    heap_.pop_back();
    return top;
  }

 private:
  std::vector<std::pair<double, int>> heap_;
};

// The same order with whole miles below 2^32 and the state in one number.
class PackedOpen {
 public:
  explicit PackedOpen(size_t expected) { heap_.reserve(expected); }
  bool empty() const { return heap_.empty(); }
  void push(double nm, int state) {
    heap_.push_back(static_cast<uint64_t>(nm) << 32 | static_cast<uint32_t>(state));
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>{});
  }
  std::pair<double, int> pop() {
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>{});
    const uint64_t top = heap_.back();
    heap_.pop_back();
    return {static_cast<double>(top >> 32), static_cast<int>(top & 0xffffffffu)};
  }

 private:
  std::vector<uint64_t> heap_;
};

}  // namespace

std::optional<AirwayPath> shortestAirwayPath(const AirwayGraph& g, const RouterNet& net, const std::string& from,
                                             const std::string& to, const RouteChoices& choices) {
  if (from == to) return AirwayPath{};
  const int start = g.find(from), goal = g.find(to);
  if (start < 0 || goal < 0) return std::nullopt;

  // A route changes airways only where its word can name the fix: a navaid
  // or an intersection of the station. Elsewhere it stays on its airway.
  auto nameable = [&g](int n) {
    signed char& k = g.nameable[static_cast<size_t>(n)];
    if (k < 0 && g.fixes[static_cast<size_t>(n)].size() <= 3) k = navaidLine(runNavaidList(), g.fixes[static_cast<size_t>(n)]) != 0;
    if (k < 0) markIntersections(g);
    return k == 1;
  };
  // Search states: a fix reached on an airway.
  struct State {
    int fix;
    int number;  // the airway flown to it, 0 at the start
    int previous;
    int sameFix;  // the fix's state before it, -1 for none
    double nm;
    const AirwayLink* link;  // the link flown to it; none at the start
  };
  std::vector<State> states;
  states.reserve(g.links.size() / 2 + 1);
  states.push_back({start, 0, -1, -1, 0, nullptr});
  std::vector<int> lastState(g.fixes.size(), -1);  // the states of a fix, newest first
  lastState[static_cast<size_t>(start)] = 0;
  // The state of a fix reached on an airway; a new one when there is none.
  auto stateOf = [&](int fix, int number) {
    for (int k = lastState[static_cast<size_t>(fix)]; k >= 0; k = states[static_cast<size_t>(k)].sameFix)
      if (states[static_cast<size_t>(k)].number == number) return std::pair{k, false};
    return std::pair{static_cast<int>(states.size()), true};
  };
  std::array<int, 2> avoidedFix{-1, -1};
  for (size_t i = 0; i < avoidedFix.size(); ++i) {
    const int pc = choices.avoidVor[i];
    if (pc <= 1 || pc - 1 > net.columns.count) continue;
    avoidedFix[i] = g.find(net.columns.ids[static_cast<size_t>(pc - 1)]);
  }
  std::array<int, 2> avoidedNumber{};
  for (size_t i = 0; i < avoidedNumber.size(); ++i) avoidedNumber[i] = airwayNumberOf(choices.avoidAirway[i]);
  auto avoided = [&](const AirwayLink& l) {
    return l.to == avoidedFix[0] || l.to == avoidedFix[1] || l.number == avoidedNumber[0] || l.number == avoidedNumber[1];
  };
  auto search = [&](auto& open) {
    open.push(0, 0);
    while (!open.empty()) {
      auto [d, s] = open.pop();
      if (d > states[static_cast<size_t>(s)].nm) continue;
      const State here = states[static_cast<size_t>(s)];
      if (here.fix == goal) return s;
      const int airway = here.number;
      bool change = airway == 0 || nameable(here.fix);
      for (const AirwayLink& l : g.linksOf(here.fix)) {
        if (!change && l.number != airway) continue;
        if (avoided(l)) continue;
        // Each change of airway costs a little, so that of two routes of about
        // the same length the one with fewer airways (and route words) wins.
        double nd = d + l.nm + (airway == 0 || l.number == airway ? 0 : kAirwayChangeNm);
        auto [k, added] = stateOf(l.to, l.number);
        if (added) {
          states.push_back({l.to, l.number, s, lastState[static_cast<size_t>(l.to)], nd, &l});
          lastState[static_cast<size_t>(l.to)] = k;
        } else if (nd < states[static_cast<size_t>(k)].nm) {
          states[static_cast<size_t>(k)].nm = nd;
          states[static_cast<size_t>(k)].previous = s;
        } else {
          continue;
        }
        open.push(nd, k);
      }
    }
    return -1;
  };
  // Miles are whole: while no path can reach 2^32 of them, a state's miles
  // and number make one key with the same order.
  double most = 0;
  for (const AirwayLink& l : g.links) most += l.nm + kAirwayChangeNm;
  int reached = -1;
  if (most < 4294967296.0) {
    PackedOpen open(states.capacity());
    reached = search(open);
  } else {
    PairOpen open(states.capacity());
    reached = search(open);
  }
  if (reached < 0) return std::nullopt;
  AirwayPath path;
  for (int s = reached; states[static_cast<size_t>(s)].previous >= 0; s = states[static_cast<size_t>(s)].previous)
    path.hops.push_back({std::to_string(states[static_cast<size_t>(s)].link->number), g.fixes[static_cast<size_t>(states[static_cast<size_t>(s)].fix)]});
  std::reverse(path.hops.begin(), path.hops.end());
  path.metres = hopsMetres(g, from, path.hops).value_or(states[static_cast<size_t>(reached)].nm * kMetresPerNm);
  return path;
}

}  // namespace wd
