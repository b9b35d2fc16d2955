// Automatic routing: compiling the router files of the contiguous United
// States, and one Victor route from ORD to DEN from the type choice to the
// written navigation log (candidates, search, route words, the typed plan
// with its airways expanded), and the router alone. Data:
// $WINGDESK_NAVDATA, else navdata/, else the bundled sample.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/bench_data.h"
#include "common/console_harness.h"
#include "common/station_path.h"
#include "planner/plan.h"
#include "planner/planner_testing.h"
#include "planner/route/autoroute.h"
#include "planner/route/process_route.h"
#include "planner/route/route_entry.h"
#include "planner/route/route_list_words.h"
#include "navdb/run_navaid_list.h"
#include "planner/run_state.h"
#include "navdb/sphere.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navaids.h"
#include "tools/navimport/router_compiler.h"

namespace wd {
namespace {

using namespace wd::navimport;

const Region kUs{24, 50, 66, 125};

void BM_CompileRouterContinentalUs(benchmark::State& state) {
  NavData d = readNavData(benchDataDir());
  ImportReport scratch;
  NavaidDatabase navaids = buildNavaids(d.nav.rows, kUs, scratch);
  TestStation st;
  setStationDir(st.dir());
  size_t vors = 0;
  for (auto _ : state) {
    ImportReport report;
    RouterNetwork net = compileRouter('V', d.awy.rows, d.nav.rows, navaids, kUs, report);
    writeRouterFiles(net);
    vors = net.rows.size();
  }
  state.counters["Victor VORs"] = static_cast<double>(vors);
}
BENCHMARK(BM_CompileRouterContinentalUs)->Unit(benchmark::kMillisecond)->Iterations(3);

benchmark::State* g_state = nullptr;
bool g_withLog = true;  // false: the route words only

int routeEntry(const std::string&) {
  resetPlannerRun();
  g_run.externalRequest = true;  // no keys: the preset answers
  Plan ends;
  ends.typedLine[1] = "ORD";
  ends.typedLine[2] = "DEN";
  readTypedLines(ends);
  resolveEntries(ends);
  Leg leg = greatCircleLeg(ends.latitude[1], ends.longitude[1], ends.latitude[2], ends.longitude[2]);
  size_t fixes = 0;
  for (auto _ : *g_state) {
    g_run.word5 = "V";
    RoutingRun run;
    run.course = {ends.latitude[1], ends.longitude[1], ends.latitude[2], ends.longitude[2], leg.course, leg.distance};
    run.candidates = buildCandidates(runNavaidList(), run.course);
    run.departure = "ORD";
    run.destination = "DEN";
    run.departureNavaid = run.destinationNavaid = true;
    if (autoRoute(run) != 'V') {
      g_state->SkipWithError("no Victor route");
      break;
    }
    RouteListWords words = routeListWords(run.route);
    if (!g_withLog) {
      fixes = words.words.size();
      continue;
    }
    Plan plan;
    plan.automaticRouting = true;
    for (size_t j = 0; j < words.words.size(); ++j) plan.typedLine[j + 1] = words.words[j];
    processTypedRoute(plan);
    fixes = static_cast<size_t>(plan.fixCount);
  }
  g_state->counters["fixes"] = static_cast<double>(fixes);
  return 0;
}

void victorRoute(benchmark::State& state, bool withLog) {
  TestStation st;
  setStationDir(st.dir());
  importNavData(readNavData(benchDataDir()), kUs);
  testing::writePlannerSettings(
      st, {.station = "SAMPLE FBO", .form = "ORD-DEN,Ann Lee,CFI123,N123AB,ORD,DEN,,, 8000 ,1.5,120,,5000,f14,12000"});
  g_state = &state;
  g_withLog = withLog;
  RunResult r = runConsole(routeEntry, st, {});
  if (r.end != RunEnd::kReturned) state.SkipWithError(r.error.c_str());
}

void BM_VictorRouteOrdToDen(benchmark::State& state) { victorRoute(state, true); }
BENCHMARK(BM_VictorRouteOrdToDen)->Unit(benchmark::kMillisecond);

// The router alone: candidates, the search and the route words.
void BM_VictorRouteOrdToDenWords(benchmark::State& state) { victorRoute(state, false); }
BENCHMARK(BM_VictorRouteOrdToDenWords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd
