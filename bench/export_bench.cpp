// What the device files add to a plan: reading the filed plan back and
// writing PLAN.GPX, PLAN.KML, PLAN.FPL and PLAN.FMS, for the airway route
// %KORD JOT V8 V6 SNY %KDEN (38 fixes) on the sample station.
#include <benchmark/benchmark.h>

#include "bench/bench_data.h"
#include "bench/planned_station.h"
#include "common/console_harness.h"
#include "common/station_path.h"
#include "plan/plan_exports.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"

namespace wd {
namespace {

PlannedStation& planned() {
  static PlannedStation s;
  return s;
}

void BM_WritePlanExports(benchmark::State& state) {
  PlannedStation& s = planned();
  setStationDir(s.st.dir());
  if (!s.planned) state.SkipWithError("the plan was not computed");
  for (auto _ : state) {
    std::string note = writePlanExports();
    if (!note.empty()) {
      state.SkipWithError(note.c_str());
      break;
    }
  }
}
BENCHMARK(BM_WritePlanExports)->Unit(benchmark::kMicrosecond);

// The reading and formatting alone, without the four file writes.
void BM_FormatPlanExports(benchmark::State& state) {
  PlannedStation& s = planned();
  setStationDir(s.st.dir());
  std::string cycle = stationDataCycle();
  for (auto _ : state) {
    FiledPlan plan = readFiledPlan();
    size_t bytes = 0;
    for (ExportFormat f : kExportFormats) bytes += exportText(plan, f, cycle).size();
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_FormatPlanExports)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wd
