// How long automatic routes are against the shortest airway path: 100
// random pairs of the router's own VORs per airway type (fixed seed), each
// planned from the command line as a pilot would ("L X A B V"), the route
// line of PLAN measured along its airways in awy.dat and divided by the
// shortest path over awy.dat's airways of that type, both computed here
// from the source files. Data: $WINGDESK_NAVDATA, else navdata/, else the
// bundled sample (then the region is all of it, else the contiguous US).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <regex>
#include <sstream>

#include "bench/bench_data.h"
#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/router_files.h"
#include "planner/planner_testing.h"
#include "planner/program/vivavevo.h"
#include "planner/program/airway_reference_testing.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"

namespace wd {
namespace {

constexpr int kPairs = 100;
constexpr double kShortestNm = 60;

std::vector<std::string> routeWords(const std::string& plan) {
  std::smatch m;
  if (!std::regex_search(plan, m, std::regex("ROUTE: [^\r\n]*\r?\n([^\r\n]*)"))) return {};
  std::vector<std::string> out;
  std::istringstream in(m[1].str());
  for (std::string w; std::getline(in, w, '-');) out.push_back(w);
  return out;
}

void routeQuality(benchmark::State& state, char type) {
  const std::string data = benchDataDir();
  const bool sample = data == sampleDataDir();
  TestStation st;
  setStationDir(st.dir());
  navimport::importNavData(navimport::readNavData(data),
                           sample ? navimport::Region{0, 90, 0, 180} : navimport::Region{24, 50, 66, 125});
  testing::writePlannerSettings(st, {.station = "SAMPLE FBO"});
  st.installProgram("ZAROR");
  testing::AirwayReference ref(data);
  RouterList columns = readRouterColumns(type);

  std::vector<double> ratios;
  int gaps = 0, failed = 0;
  for (auto _ : state) {
    std::mt19937 random(type == 'V' ? 21 : 22);
    std::uniform_int_distribution<int> pick(1, columns.count);
    while (static_cast<int>(ratios.size()) + gaps + failed < kPairs) {
      std::string a = columns.ids[static_cast<size_t>(pick(random))], b = columns.ids[static_cast<size_t>(pick(random))];
      std::pair<double, double> p, q;
      if (a == b || !ref.vor(a, p) || !ref.vor(b, q) || testing::AirwayReference::nm(p, q) <= kShortestNm) continue;
      double best = ref.shortest(type, a, b);
      if (best == testing::AirwayReference::kNone) continue;  // no airway path: not the router's to find
      st.remove("PLAN");
      ConsoleRun run;
      run.tail = std::string("L X ") + a + " " + b + " " + type;
      RunResult r = runConsole(vivavevoMain, st, run);
      double length = testing::routeLineNm(ref, routeWords(st.read("PLAN")));
      if (r.exitCode != 0 && r.error.find("no airway") != std::string::npos) {
        ++gaps;
      } else if (r.end != RunEnd::kExited || r.exitCode != 0 || length == testing::AirwayReference::kNone) {
        ++failed;
        std::fprintf(stderr, "%s %s %c: %s\n", a.c_str(), b.c_str(), type, r.error.c_str());
      } else {
        ratios.push_back(length / best);
        if (length / best > 1.15) std::fprintf(stderr, "%s %s %c: %.0f nm against %.0f nm\n", a.c_str(), b.c_str(), type, length, best);
      }
    }
  }
  std::sort(ratios.begin(), ratios.end());
  auto at = [&ratios](double f) { return ratios.empty() ? 0 : ratios[static_cast<size_t>(f * static_cast<double>(ratios.size() - 1))]; };
  state.counters["routed"] = static_cast<double>(ratios.size());
  state.counters["gaps"] = gaps;
  state.counters["failed"] = failed;
  state.counters["median"] = at(0.5);
  state.counters["p90"] = at(0.9);
  state.counters["max"] = at(1.0);
  state.counters["within2%"] = static_cast<double>(std::count_if(ratios.begin(), ratios.end(), [](double x) { return x <= 1.02; }));
  state.counters["over15%"] = static_cast<double>(std::count_if(ratios.begin(), ratios.end(), [](double x) { return x > 1.15; }));
}

void BM_VictorRouteLengths(benchmark::State& state) { routeQuality(state, 'V'); }
BENCHMARK(BM_VictorRouteLengths)->Unit(benchmark::kSecond)->Iterations(1);

void BM_JetRouteLengths(benchmark::State& state) { routeQuality(state, 'J'); }
BENCHMARK(BM_JetRouteLengths)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace wd
