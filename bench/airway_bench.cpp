// The airways: compiling those of the contiguous United States from awy.dat
// (on top of reading the data; $WINGDESK_NAVDATA, else navdata/, else the
// bundled sample), and expanding a typed route of three linked airways on
// the sample station, every airway file read anew.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/bench_data.h"
#include "common/console_harness.h"
#include "common/station_path.h"
#include "planner/log/geometry.h"
#include "navdb/airway_writer.h"
#include "planner/plan.h"
#include "planner/route/airway_expansion.h"
#include "planner/route/find_xsctn.h"
#include "planner/route/route_entry.h"
#include "planner/run_state.h"
#include "tools/navimport/airway_compiler.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navaids.h"

namespace wd {
namespace {

using namespace wd::navimport;

void BM_CompileAirwaysContinentalUs(benchmark::State& state) {
  NavData d = readNavData(benchDataDir());
  Region us{24, 50, 66, 125};
  ImportReport scratch;
  // Built once ahead of the timed loop, with a report of its own, so that the timing covers only
  // compiling and writing the airways.
  NavaidDatabase navaids = buildNavaids(d.nav.rows, us, scratch);
  TestStation st;
  // Has to come before the loop: writeAirwayDatabase is given no directory.
  setStationDir(st.dir());
  AirwayRecordCounts counts;
  for (auto _ : state) {
    ImportReport report;
    counts = writeAirwayDatabase(compileAirways(d.awy.rows, d.nav.rows, navaids, us, report));
  }
  state.counters["VICTORX.RAF"] = static_cast<double>(counts.entryRecords);
  state.counters["COMBO.RAF"] = static_cast<double>(counts.comboRecords);
}
BENCHMARK(BM_CompileAirwaysContinentalUs)->Unit(benchmark::kMillisecond)->Iterations(3);

// The entry function handed to runConsole receives only a string, so the benchmark's state reaches
// expandEntry through this pointer, which must be set before the call.
benchmark::State* g_state = nullptr;

int expandEntry(const std::string&) {
  g_plan = Plan{};
  const char* route[] = {"JOT", "V8", "V6", "V148", "TXC"};
  for (int i = 0; i < 5; ++i) g_plan.typedLine[i + 1] = route[i];
  readTypedLines(g_plan);
  resolveEntries(g_plan);
  planLegs(g_plan, kGreatCircle, kSegmentLimit);
  // Resolving and leg planning are done once. Each pass then starts from this copy, so nothing an
  // expansion changes in g_plan carries over to the next; the copying itself is timed.
  Plan resolved = g_plan;
  size_t entries = 0;
  for (auto _ : *g_state) {
    g_plan = resolved;
    forgetAirwayKeyList();
    try {
      entries = buildFixList(g_plan).entries.size();
    } catch (const PlanAbandoned&) {
      g_state->SkipWithError(g_run.statusMessage.c_str());
      // SkipWithError doesn't leave the loop by itself, hence the break.
      break;
    }
  }
  g_state->counters["entries"] = static_cast<double>(entries);
  return 0;
}

void BM_ExpandThreeLinkedAirways(benchmark::State& state) {
  TestStation st;
  setStationDir(st.dir());
  // Untimed, and the rectangle spans the whole north-west quarter of the globe, so the region
  // doesn't trim the sample.
  importNavData(readNavData(sampleDataDir()), Region{0, 90, 0, 180});
  g_state = &state;
  runConsole(expandEntry, st, {});
}
BENCHMARK(BM_ExpandThreeLinkedAirways)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wd
