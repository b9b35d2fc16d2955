// How long the design's tones really last on the real clock: the router's
// 0.023-tick click (1.264 ms), a 0.05-tick click and the menu's 0.1 tick,
// each sounded through the console as a program sounds it, with no terminal
// (the waits are the same). The floor is the design's length itself:
// overshoot_us is what a tone lasts beyond it.
#include <benchmark/benchmark.h>

#include <sys/prctl.h>
#include <time.h>

#include <cerrno>
#include <chrono>
#include <cmath>

#include "common/clock.h"
#include "common/console.h"
#include "common/terminal_absent.h"

namespace wd {
namespace {

void BM_ToneLength(benchmark::State& state) {
  double ticks = static_cast<double>(state.range(0)) / 1000;
  installConsole(makeAbsentTerminalBackend(-1), std::make_unique<RealClock>());
  double design = ticks / kTicksPerSecond;
  double total = 0;
  long n = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    sound(300, ticks);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++n;
  }
  endConsole();
  state.counters["design_us"] = design * 1e6;
  state.counters["overshoot_us"] = (total / static_cast<double>(n) - design) * 1e6;
  state.counters["ratio"] = total / static_cast<double>(n) / design;
}
BENCHMARK(BM_ToneLength)->Arg(23)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor: the same lengths slept to an absolute monotonic deadline with
// nothing else done, with the same timer slack, on the same machine.
void BM_ToneFloor(benchmark::State& state) {
  double seconds = static_cast<double>(state.range(0)) / 1000 / kTicksPerSecond;
  ::prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0);
  double total = 0;
  long n = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    timespec t;
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    long long ns = t.tv_nsec + std::llround(seconds * 1e9);
    t.tv_sec += static_cast<time_t>(ns / 1000000000);
    t.tv_nsec = static_cast<long>(ns % 1000000000);
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++n;
  }
  state.counters["overshoot_us"] = (total / static_cast<double>(n) - seconds) * 1e6;
}
BENCHMARK(BM_ToneFloor)->Arg(23)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace wd
