// What a pilot waits for: whole plans on the sample station, run by the
// planner on the headless console, fix resolution, log and print-out files
// included. The console's clock is virtual, so the time measured is the
// computation alone; the time the design's tones would hold the pilot is
// reported apart (tone_s), as is the rest of the virtual time (the scripted
// waits at the screens, waits_s).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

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

// The runs in turns, one an iteration.
void runPlans(benchmark::State& state, const std::vector<ConsoleRun>& runs, RunEnd expected) {
  SampleStation& s = station();
  double tones = 0, virtualTime = 0;
  size_t next = 0;
  for (auto _ : state) {
    RunResult r = runConsole(vivavevoMain, s.st, runs[next]);
    next = (next + 1) % runs.size();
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
  runPlans(state, {run}, RunEnd::kExited);
}
BENCHMARK(BM_CommandLinePlan)->Unit(benchmark::kMillisecond);

// The same plan, but there and back in turns: each plan's files differ from
// the last one's, so none of them is left as it was (the repeated plan
// above leaves those that hold their bytes already).
void BM_CommandLinePlanThereAndBack(benchmark::State& state) {
  ConsoleRun there, back;
  there.tail = "K X %KORD %KMCI";
  back.tail = "K X %KMCI %KORD";
  runPlans(state, {there, back}, RunEnd::kExited);
}
BENCHMARK(BM_CommandLinePlanThereAndBack)->Unit(benchmark::kMillisecond);

// Menu K with 16 typed fixes: airports, navaids and intersections.
void BM_TypedSixteenFixPlan(benchmark::State& state) {
  ConsoleRun run;
  run.keys = "K{wait 1}";
  for (const char* fix : {"%KORD", "ORD", "SIRCO", "EMTEE", "COBRO", "ZOPOP", "DOSDE", "BDF", "JUKAX", "HOBDI",
                          "HUKPO", "ZONOL", "MAHIW", "IRK", "MCI"})
    run.keys += std::string(fix) + "{Enter}";
  run.keys += "%KMCI{End}{wait 1} {wait 1}{Esc}{wait 1}{Esc}";
  runPlans(state, {run}, RunEnd::kReplaced);
}
BENCHMARK(BM_TypedSixteenFixPlan)->Unit(benchmark::kMillisecond);

// "VIVAVEVO L X ORD DEN V": routed over the Victor airways, planned,
// printed, logged, ended.
void BM_CommandLineAutoRoute(benchmark::State& state) {
  ConsoleRun run;
  run.tail = "L X ORD DEN V";
  runPlans(state, {run}, RunEnd::kExited);
}
BENCHMARK(BM_CommandLineAutoRoute)->Unit(benchmark::kMillisecond);

// What a floor does once: reads each of the files whole, does the
// great-circle arithmetic of `legs` legs, and writes each of the written
// files (name, bytes) once to a temporary renamed into place, without the
// syncs. Returns the bytes read.
size_t floorOnce(const SampleStation& s, const std::vector<std::string>& reads, int legs,
                 const std::vector<std::pair<std::string, size_t>>& writes, double& sum) {
  size_t bytes = 0;
  for (const std::string& name : reads) {
    int fd = ::open(s.st.path(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) bytes += static_cast<size_t>(n);
    ::close(fd);
  }
  double lat = 41.98 * std::numbers::pi / 180, lon = -87.90 * std::numbers::pi / 180;
  for (int leg = 0; leg < legs; ++leg) {
    double lat2 = lat - 0.0017, lon2 = lon - 0.006;
    double h = std::pow(std::sin((lat2 - lat) / 2), 2) +
               std::cos(lat) * std::cos(lat2) * std::pow(std::sin((lon2 - lon) / 2), 2);
    sum += 2 * std::asin(std::sqrt(h)) + std::atan2(std::sin(lon2 - lon) * std::cos(lat2),
                                                      std::cos(lat) * std::sin(lat2) -
                                                          std::sin(lat) * std::cos(lat2) * std::cos(lon2 - lon));
    lat = lat2;
    lon = lon2;
  }
  for (const auto& [name, size] : writes) {
    std::string out(size, 'p');
    std::string path = s.st.path(name + ".floor");
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0 && ::write(fd, out.data(), out.size()) < 0) sum += 1;
    if (fd >= 0) ::close(fd);
    ::rename(path.c_str(), (path + "2").c_str());
  }
  return bytes;
}

// The floor of both: what no plan can do without, measured the same way. It
// reads, once and whole, every station file a plan reads (settings, the
// navaid, airport, intersection and airway files, the alert grid, the
// winds), does the great-circle arithmetic for 16 legs, and writes the plan
// files once, without the syncs. A plan's figure is its ratio to this.
void BM_PlanFloor(benchmark::State& state) {
  SampleStation& s = station();
  const std::vector<std::string> reads = {
      "VARIABLE.ING", "ID.ING", "FAAFORM", "OMNI/OMNI.V", "OMNI/OMNI.RAF", "OMNI/OMNI.MAG", "AIRPORT/AIRPORT.ID",
      "AIRPORT/AIRPORT.RRR", "AIRPORT/AIRPORT.EEE", "AIRPORT/AIRPORT.SSS", "XSCTN/XSCTN.V", "XSCTN/XSCTN.RAF",
      "VICTORX.V", "VICTORX.RAF", "VICTORX.###", "COMBO.V", "COMBO.RAF", "ALERT/TCA.DB", "WINDSALO"};
  std::vector<std::pair<std::string, size_t>> writes;
  for (const char* name : {"PLAN", "FUEL", "PLANLIST", "PLANOMNI", "FAAFORM.FLR", "TIME.FLR"})
    writes.emplace_back(name, 4096);
  size_t bytes = 0;
  double sum = 0;
  for (auto _ : state) bytes = floorOnce(s, reads, 16, writes, sum);
  benchmark::DoNotOptimize(sum);
  state.counters["bytes_read"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlanFloor)->Unit(benchmark::kMillisecond);

// The floor of the routed plan: every file its run reads (the settings, the
// navaid files, the router's matrix and airway lists, the airway and
// intersection files, the alert grid, the route pool, the winds) read once
// and whole, the great-circle arithmetic of each leg of its log, and every
// file it writes (the plan files, the devices' copies, the print-out, the
// run's time) written once at its size, without the syncs.
void BM_CommandLineAutoRouteFloor(benchmark::State& state) {
  SampleStation& s = station();
  const std::vector<std::string> reads = {
      "VARIABLE.ING", "ID.ING", "FAAFORM", "OMNI/OMNI.V", "OMNI/OMNI.RAF", "OMNI/OMNI.MAG", "OMNI/V1.###",
      "OMNI/V2.###", "OMNI/V12.###", "OMNI/VROUTE.###", "VICTORX.V", "VICTORX.RAF", "VICTORX.###", "COMBO.V",
      "COMBO.RAF", "XSCTN/XSCTN.V", "XSCTN/XSCTN.RAF", "ALERT/TCA.DB", "PREFNAVX.V", "PREFNAVX.RTE", "WINDSALO"};
  const char* written[] = {"PLAN",     "FUEL",     "PLANLIST", "PLANOMNI", "FAAFORM",  "FAAFORMW",    "XTALK",
                           "PLAN.GPX", "PLAN.KML", "PLAN.FPL", "PLAN.FMS", "TIME.ING", "PRINTER.OUT"};
  // The plan's own sizes and legs, from one run before the timing.
  ConsoleRun run;
  run.tail = "L X ORD DEN V";
  s.st.remove("PRINTER.OUT");
  RunResult r = runConsole(vivavevoMain, s.st, run);
  const std::string plan = s.st.read("PLAN");
  if (r.end != RunEnd::kExited || plan.empty()) {
    state.SkipWithError("the plan was not computed");
    return;
  }
  int fixes = 0;
  for (size_t at = 0; (at = plan.find("\n\x0f        ", at)) != std::string::npos; ++at)
    if (at + 10 < plan.size() && plan[at + 10] != ' ') ++fixes;
  std::vector<std::pair<std::string, size_t>> writes;
  for (const char* name : written)
    if (s.st.exists(name)) writes.emplace_back(name, s.st.read(name).size());
  s.st.remove("PLAN");
  s.st.remove("PRINTER.OUT");
  size_t bytes = 0;
  double sum = 0;
  for (auto _ : state) bytes = floorOnce(s, reads, fixes - 1, writes, sum);
  benchmark::DoNotOptimize(sum);
  state.counters["bytes_read"] = static_cast<double>(bytes);
  state.counters["legs"] = fixes - 1;
  state.counters["files_written"] = static_cast<double>(writes.size());
}
BENCHMARK(BM_CommandLineAutoRouteFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd
