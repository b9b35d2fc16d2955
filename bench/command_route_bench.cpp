// One command-line automatic route ("L X A B V" and "... J") as a pilot asks
// for it, from the planner's start to the written plan, beside its floor:
// the station files that run reads, each read once and whole, and as many
// great-circle legs as the plan has fixes. Both run in one process, so the
// ratio of their CPU times is measured in one run. Data: $WINGDESK_NAVDATA
// (the contiguous US, VKZ to SEA), else the bundled sample (ORD to DEN).
#include <benchmark/benchmark.h>

#include <regex>

#include "bench/bench_data.h"
#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/navdb_paths.h"
#include "navdb/navaid_records.h"
#include "navdb/sphere.h"
#include "planner/planner_testing.h"
#include "planner/program/vivavevo.h"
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

// What a route of that type needs at the least: every station file its run
// opens, read whole once, and a great-circle leg for each fix of its plan
// between navaids of the station.
bool present(const std::string& f) {
  try {
    return fileExists(f);
  } catch (const RuntimeError&) {
    return false;  // its directory is missing
  }
}

void routeFloor(benchmark::State& state, char type) {
  Station& s = station();
  const std::string t(1, type);
  const std::vector<std::string> files = {
      kOmniList, kOmniRaf, kOmniMag, "\\WINGDESK.DIR\\OMNI\\" + t + "1.###", "\\WINGDESK.DIR\\OMNI\\" + t + "2.###",
      "\\WINGDESK.DIR\\OMNI\\" + t + "12.###", kAirwayKeyList, std::string(kAirwayStem) + "V",
      std::string(kAirwayStem) + "RAF", std::string(kComboStem) + "V", std::string(kComboStem) + "RAF", kXsctnIndex,
      kXsctnData, kSettingsFile, kIdFile, kFuelFile, kFaaForm, kAirspaceGrid};
  ConsoleRun run;
  run.tail = "L X " + s.ends() + " " + type;
  s.st.remove("PLAN");
  runConsole(vivavevoMain, s.st, run);
  const int fixes = planFixes(s.st.read("PLAN"));
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    std::string navaids;
    for (const std::string& f : files) {
      if (!present(f)) continue;
      std::string b = readWholeFile(f);
      bytes += b.size();
      if (f == kOmniRaf) navaids = std::move(b);
    }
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
}

void BM_CommandLineVictorRouteFloor(benchmark::State& state) { routeFloor(state, 'V'); }
BENCHMARK(BM_CommandLineVictorRouteFloor)->Unit(benchmark::kMillisecond);

void BM_CommandLineJetRouteFloor(benchmark::State& state) { routeFloor(state, 'J'); }
BENCHMARK(BM_CommandLineJetRouteFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd
