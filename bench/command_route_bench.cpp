// One command-line automatic route ("L X A B V" and "... J") as a pilot asks
// for it, from the planner's start to the written plan, beside its floor:
// the station files that run reads, each read once and whole, and as many
// great-circle legs as the plan has fixes. Both run in one process, so the
// ratio of their CPU times is measured in one run. Data: $WINGDESK_NAVDATA
// (the contiguous US, VKZ to SEA), else the bundled sample (ORD to DEN).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <queue>
#include <regex>
#include <string_view>
#include <unordered_map>

#include "bench/bench_data.h"
#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/navdb_paths.h"
#include "navdb/navaid_records.h"
#include "navdb/run_indexes.h"
#include "navdb/sphere.h"
#include "planner/plan.h"
#include "planner/planner_testing.h"
#include "planner/program/vivavevo.h"
#include "planner/route/autoroute.h"
#include "planner/route/route_entry.h"
#include "planner/route/router_candidates.h"
#include "navdb/run_airway_files.h"
#include "navdb/run_navaid_list.h"
#include "planner/run_state.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"

namespace wd {
namespace {

struct Station {
  TestStation st;
  bool sample = true;
  Station() {
    const std::string data = benchDataDir();
    sample = data == sampleDataDir();
    setStationDir(st.dir());
    navimport::importNavData(navimport::readNavData(data),
                             sample ? navimport::Region{0, 90, 0, 180} : navimport::Region{24, 50, 66, 125});
    testing::writePlannerSettings(st, {.station = "SAMPLE FBO"});
  }
  std::string ends() const { return sample ? "ORD DEN" : "VKZ SEA"; }
};

Station& station() {
  static Station s;
  setStationDir(s.st.dir());
  return s;
}

// The fixes of the plan's navigation log: a line each, a shift-in mark and
// eight blanks before the fix.
int planFixes(const std::string& plan) {
  static const std::regex kFixLine("\n\x0f {8}[^ ]");
  return static_cast<int>(std::distance(std::sregex_iterator(plan.begin(), plan.end(), kFixLine), std::sregex_iterator()));
}

void commandRoute(benchmark::State& state, char type) {
  Station& s = station();
  ConsoleRun run;
  run.tail = "L X " + s.ends() + " " + type;
  for (auto _ : state) {
    s.st.remove("PLAN");
    RunResult r = runConsole(vivavevoMain, s.st, run);
    if (r.end != RunEnd::kExited || r.exitCode != 0) {
      state.SkipWithError(("no route: " + r.error).c_str());
      return;
    }
  }
  std::string plan = s.st.read("PLAN");
  state.counters["fixes"] = planFixes(plan);
}

void BM_CommandLineVictorRoute(benchmark::State& state) { commandRoute(state, 'V'); }
BENCHMARK(BM_CommandLineVictorRoute)->Unit(benchmark::kMillisecond);

void BM_CommandLineJetRoute(benchmark::State& state) { commandRoute(state, 'J'); }
BENCHMARK(BM_CommandLineJetRoute)->Unit(benchmark::kMillisecond);

// The router's part of the same request, without the typed route's
// expansion, the log and the plan files: the candidates, the matrix walk, the
// airway graph and its searches, with the run's navaid list and intersection
// index read anew each time, as each run reads them.
benchmark::State* g_state = nullptr;
char g_type = 'V';

int routerAlone(const std::string&) {
  const std::string from = station().ends().substr(0, 3), to = station().ends().substr(4);
  resetPlannerRun();
  g_run.externalRequest = true;  // no keys: the preset answers
  Plan ends;
  ends.typedLine[1] = from;
  ends.typedLine[2] = to;
  readTypedLines(ends);
  resolveEntries(ends);
  Leg leg = greatCircleLeg(ends.latitude[1], ends.longitude[1], ends.latitude[2], ends.longitude[2]);
  int count = 0;
  for (auto _ : *g_state) {
    forgetRunIndexes();
    forgetRunNavaidList();
    forgetRunAirwayFiles();
    g_run.word5 = std::string(1, g_type);
    RoutingRun run;
    run.course = {ends.latitude[1], ends.longitude[1], ends.latitude[2], ends.longitude[2], leg.course, leg.distance};
    run.candidates = buildCandidates(runNavaidList(), run.course);
    run.departure = from;
    run.destination = to;
    run.departureNavaid = run.destinationNavaid = true;
    if (autoRoute(run) != g_type || !run.gapFrom.empty()) {
      g_state->SkipWithError("no route");
      break;
    }
    count = run.route.count;
  }
  g_state->counters["entries"] = count;
  return 0;
}

void router(benchmark::State& state, char type) {
  Station& s = station();
  g_state = &state;
  g_type = type;
  RunResult r = runConsole(routerAlone, s.st, {});
  if (r.end != RunEnd::kReturned) state.SkipWithError(r.error.c_str());
}

void BM_VictorRouter(benchmark::State& state) { router(state, 'V'); }
BENCHMARK(BM_VictorRouter)->Unit(benchmark::kMillisecond);

void BM_JetRouter(benchmark::State& state) { router(state, 'J'); }
BENCHMARK(BM_JetRouter)->Unit(benchmark::kMillisecond);

// What a route of that type needs at the least. The read floor: every
// station file its run opens, read whole once, and a great-circle leg for
// each fix of its plan between navaids of the station. The floor adds what
// routing cannot skip: the type's plain-numbered airways parsed from the
// airway files read whole (COMBO's shared pieces inserted) into an adjacency
// of fixes, and a textbook Dijkstra (binary heap, stale entries skipped) from
// one end VOR to the other. Written here, apart from the planner's readers.
bool present(const std::string& f) {
  try {
    return fileExists(f);
  } catch (const RuntimeError&) {
    return false;  // its directory is missing
  }
}

std::vector<std::string> routeFiles(char type) {
  const std::string t(1, type);
  return {kOmniList, kOmniRaf, kOmniMag, "\\WINGDESK.DIR\\OMNI\\" + t + "1.###", "\\WINGDESK.DIR\\OMNI\\" + t + "2.###",
          "\\WINGDESK.DIR\\OMNI\\" + t + "12.###", kAirwayKeyList, std::string(kAirwayStem) + "V",
          std::string(kAirwayStem) + "RAF", std::string(kComboStem) + "V", std::string(kComboStem) + "RAF", kXsctnIndex,
          kXsctnData, kSettingsFile, kIdFile, kFuelFile, kFaaForm, kAirspaceGrid};
}

struct FloorGraph {
  std::unordered_map<std::string_view, int> index;
  std::vector<std::vector<std::pair<int, int>>> links;  // (fix, nm)
  int node(std::string_view name) {
    auto [it, added] = index.try_emplace(name, static_cast<int>(links.size()));
    if (added) links.emplace_back();
    return it->second;
  }
};

// Records [first, end) of an entry: 100 x byte 1 + byte 0 - 4500 each.
std::string_view entryBytes(const std::string& pointers, const std::string& data, int recordLength, int entry) {
  auto value = [&](int k) {
    const auto* b = reinterpret_cast<const unsigned char*>(pointers.data()) + 2 * (k - 1);
    return 100 * b[1] + b[0] - 4500;
  };
  if (entry < 1 || 2 * static_cast<size_t>(entry + 1) > pointers.size()) return {};
  const long first = value(entry), end = value(entry + 1);
  if (first < 1 || end < first || static_cast<size_t>(end - 1) * recordLength > data.size()) return {};
  return std::string_view(data).substr(static_cast<size_t>(first - 1) * recordLength, static_cast<size_t>(end - first) * recordLength);
}

bool itemStart(unsigned char c) { return std::strchr("<>'[] $?", c) != nullptr || c == 0x9b; }

// The fixes of one stream in order, each with the leg's miles flown to it;
// a crossover breaks the chain. Shared pieces are walked where referenced.
struct StreamWalk {
  const std::string &comboPointers, &comboData;
  FloorGraph& g;
  int last = -1, nm = 0;
  void fix(std::string_view name) {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    const int n = g.node(name);
    if (last >= 0 && last != n) {
      g.links[static_cast<size_t>(last)].push_back({n, nm});
      g.links[static_cast<size_t>(n)].push_back({last, nm});
    }
    last = n;
  }
  void walk(std::string_view s) {
    const auto* u = reinterpret_cast<const unsigned char*>(s.data());
    for (size_t i = 0; i < s.size();) {
      switch (u[i]) {
        case '$': {
          size_t j = i + 1;
          while (j < s.size() && !itemStart(u[j])) ++j;
          fix(s.substr(i + 1, j - i - 1));
          i = j;
          break;
        }
        case '<': {
          if (i + 8 > s.size()) return;
          fix(s.substr(i + 1, 5));
          i += (u[i + 6] | u[i + 7] << 8) - 60 > 0 ? 11 : 8;
          break;
        }
        case '>': {
          // A Microsoft binary single: 24-bit mantissa, then the exponent.
          if (i + 8 > s.size()) return;
          const int mantissa = u[i + 1] | u[i + 2] << 8 | (u[i + 3] & 0x7f) << 16 | 0x800000;
          const double v = u[i + 4] ? std::ldexp(mantissa, u[i + 4] - 152) : 0;
          nm = static_cast<int>(v - 60) / 1000;
          i += 8;
          break;
        }
        case ']': i += 2; break;
        case '\'': last = -1, i += 2; break;
        case 0x9b: {
          if (i + 3 > s.size()) return;
          walk(entryBytes(comboPointers, comboData, 12, (u[i + 1] | u[i + 2] << 8) - 60));
          i += 3;
          break;
        }
        case '?': return;
        default: ++i;
      }
    }
  }
};

FloorGraph floorGraph(char type, const std::string& keyList, const std::string& pointers, const std::string& data,
                      const std::string& comboPointers, const std::string& comboData) {
  std::vector<std::string_view> lines;
  for (size_t at = 0; at < keyList.size();) {
    size_t end = keyList.find("\r\n", at);
    if (end == std::string::npos) end = keyList.size();
    lines.push_back(std::string_view(keyList).substr(at, end - at));
    at = end + 2;
  }
  FloorGraph g;
  if (lines.size() < 3 || lines[0].empty()) return g;
  const int offset = static_cast<unsigned char>(lines[0][0]) + 18;
  const int victorLast = std::atoi(std::string(lines.back()).c_str()) - offset;
  const int entries = static_cast<int>(lines.size()) - 3;
  const int first = type == 'J' ? victorLast + 1 : 1, last = type == 'J' ? entries : victorLast;
  g.index.reserve(8192);
  g.links.reserve(8192);
  for (int e = first; e <= last; ++e) {
    const std::string_view key = lines[static_cast<size_t>(e) + 1];
    if (key.size() < 3 || key[2] != ' ') continue;  // V23A and the like: not in the matrix
    StreamWalk w{comboPointers, comboData, g};
    w.walk(entryBytes(pointers, data, 18, e));
  }
  return g;
}

// Miles of the shortest path, -1 when none.
int dijkstra(const FloorGraph& g, std::string_view from, std::string_view to) {
  auto a = g.index.find(from), b = g.index.find(to);
  if (a == g.index.end() || b == g.index.end()) return -1;
  std::vector<int> dist(g.links.size(), std::numeric_limits<int>::max());
  using Item = std::pair<int, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  dist[static_cast<size_t>(a->second)] = 0;
  open.push({0, a->second});
  while (!open.empty()) {
    auto [d, n] = open.top();
    open.pop();
    if (n == b->second) return d;
    if (d > dist[static_cast<size_t>(n)]) continue;
    for (auto [m, nm] : g.links[static_cast<size_t>(n)]) {
      if (d + nm >= dist[static_cast<size_t>(m)]) continue;
      dist[static_cast<size_t>(m)] = d + nm;
      open.push({d + nm, m});
    }
  }
  return -1;
}

void routeFloor(benchmark::State& state, char type, bool search) {
  Station& s = station();
  const std::vector<std::string> files = routeFiles(type);
  ConsoleRun run;
  run.tail = "L X " + s.ends() + " " + type;
  s.st.remove("PLAN");
  runConsole(vivavevoMain, s.st, run);
  const int fixes = planFixes(s.st.read("PLAN"));
  const std::string from = s.ends().substr(0, 3), to = s.ends().substr(4);
  size_t bytes = 0;
  int nm = 0;
  for (auto _ : state) {
    bytes = 0;
    std::map<std::string, std::string> read;
    for (const std::string& f : files) {
      if (!present(f)) continue;
      std::string b = readWholeFile(f);
      bytes += b.size();
      read[f] = std::move(b);
    }
    if (search) {
      const FloorGraph g = floorGraph(type, read[kAirwayKeyList], read[std::string(kAirwayStem) + "V"],
                                      read[std::string(kAirwayStem) + "RAF"], read[std::string(kComboStem) + "V"],
                                      read[std::string(kComboStem) + "RAF"]);
      nm = dijkstra(g, from, to);
    }
    const std::string& navaids = read[kOmniRaf];
    const size_t records = navaids.size() / kNavaidRecordLength;
    double metres = 0;
    for (int i = 0; i + 1 < fixes && records > 1; ++i) {
      auto at = [&](size_t k) {
        return decodeNavaidRecord(std::string_view(navaids).substr(k % records * kNavaidRecordLength, kNavaidRecordLength));
      };
      NavaidRecord a = at(static_cast<size_t>(i)), b = at(static_cast<size_t>(i) + 1);
      metres += greatCircleLeg(navaidLatitude(a), navaidLongitude(a), navaidLatitude(b), navaidLongitude(b)).distance;
    }
    benchmark::DoNotOptimize(metres);
  }
  state.counters["fixes"] = fixes;
  state.counters["bytes"] = static_cast<double>(bytes);
  if (search) state.counters["nm"] = nm;  // the shortest path, for a look against the plan
}

void BM_CommandLineVictorRouteFloor(benchmark::State& state) { routeFloor(state, 'V', true); }
BENCHMARK(BM_CommandLineVictorRouteFloor)->Unit(benchmark::kMillisecond);

void BM_CommandLineJetRouteFloor(benchmark::State& state) { routeFloor(state, 'J', true); }
BENCHMARK(BM_CommandLineJetRouteFloor)->Unit(benchmark::kMillisecond);

void BM_CommandLineVictorRouteReadFloor(benchmark::State& state) { routeFloor(state, 'V', false); }
BENCHMARK(BM_CommandLineVictorRouteReadFloor)->Unit(benchmark::kMillisecond);

void BM_CommandLineJetRouteReadFloor(benchmark::State& state) { routeFloor(state, 'J', false); }
BENCHMARK(BM_CommandLineJetRouteReadFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd
