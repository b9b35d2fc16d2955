// A chart of %KORD JOT V8 V6 SNY %KDEN (38 fixes) on the sample station:
// reading what it shows, and drawing each of its three files.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "bench/bench_data.h"
#include "bench/planned_station.h"
#include "charter/chart_data.h"
#include "charter/chart_render.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/alert_grid.h"
#include "tools/navimport/airspace_grid.h"
#include "tools/navimport/alert_grids.h"

namespace wd {
namespace {

// The alert grids over the sample's rectangle: the Class B veils, and
// terrain in every cell (each degree square one height), so that the chart
// shades all it can.
void writeAlertGrids() {
  GridHeader grid = navimport::gridOfRegion(navimport::Region{31, 43, 86, 106});
  std::ifstream in(repositoryDir() / "tools" / "navimport" / "class_b.facts", std::ios::binary);
  std::ostringstream facts;
  facts << in.rdbuf();
  navimport::writeGridFile(kAirspaceGrid, navimport::compileAirspaceGrid(navimport::parseClassBFacts(facts.str()), grid));
  std::string terrain = navimport::emptyGridFile(grid);
  for (size_t i = kGridHeaderRecords; i < terrain.size(); ++i) terrain[i] = static_cast<char>(21 + (i / 36) % 90);
  navimport::writeGridFile(kTerrainGrid, terrain);
}

PlannedStation& planned() {
  static PlannedStation s;
  static bool grids = (writeAlertGrids(), true);
  (void)grids;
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
