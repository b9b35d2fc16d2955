// A chart of %KORD JOT V8 V6 SNY %KDEN (38 fixes) on the sample station:
// reading what it shows, and drawing each of its three files.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "bench/bench_data.h"
#include "charter/chart_data.h"
#include "charter/chart_render.h"
#include "common/console_harness.h"
#include "common/station_path.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"
#include "common/station_files.h"
#include "navdb/alert_grid.h"
#include "tools/navimport/airspace_grid.h"
#include "tools/navimport/alert_grids.h"
#include "tools/navimport/import.h"

namespace wd {
namespace {

struct PlannedStation {
  TestStation st;
  bool planned = false;
  PlannedStation() {
    testing::makeSampleStation(st, sampleDataDir().c_str());
    // The alert grids over the sample's rectangle: the Class B veils, and
    // terrain in every cell (each degree square one height), so that the
    // chart shades all it can.
    GridHeader grid = navimport::gridOfRegion(navimport::Region{31, 43, 86, 106});
    std::ifstream in(repositoryDir() / "tools" / "navimport" / "class_b.facts", std::ios::binary);
    std::ostringstream facts;
    facts << in.rdbuf();
    navimport::writeGridFile(kAirspaceGrid,
                             navimport::compileAirspaceGrid(navimport::parseClassBFacts(facts.str()), grid));
    std::string terrain = navimport::emptyGridFile(grid);
    for (size_t i = kGridHeaderRecords; i < terrain.size(); ++i) terrain[i] = static_cast<char>(21 + (i / 36) % 90);
    navimport::writeGridFile(kTerrainGrid, terrain);
    ConsoleRun run;
    run.keys = "K{wait 1}%KORD{Enter}JOT{Enter}V8{Enter}V6{Enter}SNY{Enter}%KDEN{End}{wait 10} {wait 2}{Esc}{wait 1}";
    runConsole(vivavevoMain, st, run);
    setStationDir(st.dir());
    planned = st.exists("PLANOMNI");
  }
};

PlannedStation& planned() {
  static PlannedStation s;
  setStationDir(s.st.dir());
  return s;
}

void BM_LoadChartData(benchmark::State& state) {
  if (!planned().planned) state.SkipWithError("the plan was not computed");
  for (auto _ : state) benchmark::DoNotOptimize(loadChartData("12-21-2026").navaids.size());
}
BENCHMARK(BM_LoadChartData)->Unit(benchmark::kMillisecond);

void BM_RenderChart(benchmark::State& state) {
  if (!planned().planned) state.SkipWithError("the plan was not computed");
  ChartData d = loadChartData("12-21-2026");
  auto format = static_cast<ChartFormat>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(renderChart(d, format).size());
  state.counters["fixes"] = static_cast<double>(d.plan.fixes.size());
}
BENCHMARK(BM_RenderChart)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd
