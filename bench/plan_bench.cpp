// What a pilot waits for: whole plans on the sample station, run by the
// planner on the headless console, fix resolution, log and print-out files
// included. The console's clock is virtual, so the time measured is the
// computation alone; the time the design's tones would hold the pilot is
// reported apart (tone_s), as is the rest of the virtual time (the scripted
// waits at the screens, waits_s).
#include <benchmark/benchmark.h>

#include "bench/bench_data.h"
#include "common/console_harness.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"

namespace wd {
namespace {

constexpr double kTicksPerSecond = 18.2;

struct SampleStation {
  TestStation st;
  SampleStation() { testing::makeSampleStation(st, sampleDataDir().c_str()); }
};

SampleStation& station() {
  static SampleStation s;
  return s;
}

void runPlans(benchmark::State& state, const ConsoleRun& run, RunEnd expected) {
  SampleStation& s = station();
  double tones = 0, virtualTime = 0;
  for (auto _ : state) {
    RunResult r = runConsole(vivavevoMain, s.st, run);
    state.PauseTiming();
    if (r.end != expected || r.exitCode != 0 || !s.st.exists("PLAN")) {
      state.SkipWithError("the plan was not computed");
      break;
    }
    tones = 0;
    for (const Tone& t : r.tones) tones += t.ticks / kTicksPerSecond;
    virtualTime = r.elapsed;
    s.st.remove("PLAN");
    s.st.remove("PRINTER.OUT");
    state.ResumeTiming();
  }
  state.counters["tone_s"] = tones;
  state.counters["waits_s"] = virtualTime - tones;
}

// "VIVAVEVO K X %KORD %KMCI": planned, printed, logged, ended.
void BM_CommandLinePlan(benchmark::State& state) {
  ConsoleRun run;
  run.tail = "K X %KORD %KMCI";
  runPlans(state, run, RunEnd::kExited);
}
BENCHMARK(BM_CommandLinePlan)->Unit(benchmark::kMillisecond);

// Menu K with 16 typed fixes: airports, navaids and intersections.
void BM_TypedSixteenFixPlan(benchmark::State& state) {
  ConsoleRun run;
  run.keys = "K{wait 1}";
  for (const char* fix : {"%KORD", "ORD", "SIRCO", "EMTEE", "COBRO", "ZOPOP", "DOSDE", "BDF", "JUKAX", "HOBDI",
                          "HUKPO", "ZONOL", "MAHIW", "IRK", "MCI"})
    run.keys += std::string(fix) + "{Enter}";
  run.keys += "%KMCI{End}{wait 1} {wait 1}{Esc}{wait 1}{Esc}";
  runPlans(state, run, RunEnd::kReplaced);
}
BENCHMARK(BM_TypedSixteenFixPlan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd
