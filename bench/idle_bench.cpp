// The desk at rest: ZAROR at its idle screen on a pseudo-terminal, the CPU it
// takes and how often it wakes. Its floor is the least any program must do to
// put the same screen changes on the terminal at the same moments: a child
// that sleeps to each moment the desk's output arrived and writes those bytes
// in one call. Both run in the same benchmark, so xFloor is taken in one run.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "common/console_harness.h"
#include "planner/program/sample_station_testing.h"
#include "tools/navimport/station_files.h"

namespace wd {
namespace {

constexpr double kSettleSeconds = 1.5;  // start-up and the first screen, not measured
constexpr double kWindowSeconds = 10;

const TestStation& station() {
  static TestStation st;
  static bool made = false;
  if (!made) {
    testing::makeSampleStation(st, sampleDataDir().c_str());
    // The settings files a new station gets, so that the desk reaches its idle screen.
    navimport::StationSetup setup;
    setup.navDate = "10-17-2013";
    navimport::localNow(setup.date, setup.time);
    navimport::writeStationFiles(setup);
    made = true;
  }
  return st;
}

double now() {
  timespec t;
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Usage {
  double cpuSeconds = 0;
  long wakeups = 0;  // voluntary context switches: each sleep that ended
};

Usage usageOf(pid_t pid) {
  Usage u;
  std::ifstream sched("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = 0;
  sched >> ns;
  u.cpuSeconds = static_cast<double>(ns) * 1e-9;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) u.wakeups = std::stol(line.substr(24));
  return u;
}

struct Chunk {
  double at;  // seconds after the window opened
  std::string bytes;
};

// Reads the terminal until `until` (monotonic), keeping what arrived when
// `record` is given.
void drain(int master, double until, double opened, std::vector<Chunk>* record) {
  for (double t = now(); t < until; t = now()) {
    pollfd p{master, POLLIN, 0};
    int ms = static_cast<int>((until - t) * 1000) + 1;
    if (::poll(&p, 1, ms) <= 0) continue;
    char buf[8192];
    ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) return;
    if (record) record->push_back({now() - opened, std::string(buf, static_cast<size_t>(n))});
  }
}

void end(pid_t pid, int master) {
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(master);
}

void BM_IdleDeskAgainstFloor(benchmark::State& state) {
  std::string program = std::string(WINGDESK_BIN_DIR) + "/ZAROR";
  station();
  for (auto _ : state) {
    winsize size{25, 80, 0, 0};
    int master = -1;
    pid_t desk = ::forkpty(&master, nullptr, nullptr, &size);
    if (desk == 0) {
      ::setenv("TERM", "xterm", 1);
      ::setenv("WINGDESK_DIR", station().dir().c_str(), 1);
      ::execl(program.c_str(), program.c_str(), nullptr);
      ::_exit(127);
    }
    drain(master, now() + kSettleSeconds, 0, nullptr);
    std::vector<Chunk> chunks;
    Usage before = usageOf(desk);
    double opened = now();
    drain(master, opened + kWindowSeconds, opened, &chunks);
    Usage after = usageOf(desk);
    end(desk, master);
    if (chunks.empty()) {
      state.SkipWithError("the desk drew nothing");
      return;
    }

    pid_t floor = ::forkpty(&master, nullptr, nullptr, &size);
    if (floor == 0) {
      timespec start;
      ::clock_gettime(CLOCK_MONOTONIC, &start);
      for (const Chunk& c : chunks) {
        long long ns = static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec +
                       static_cast<long long>(c.at * 1e9);
        timespec at{static_cast<time_t>(ns / 1000000000LL), static_cast<long>(ns % 1000000000LL)};
        ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
        if (::write(STDOUT_FILENO, c.bytes.data(), c.bytes.size()) < 0) ::_exit(1);
      }
      ::pause();
      ::_exit(0);
    }
    Usage floorBefore = usageOf(floor);
    double floorOpened = now();
    drain(master, floorOpened + kWindowSeconds, floorOpened, nullptr);
    Usage floorAfter = usageOf(floor);
    end(floor, master);

    double deskCpu = after.cpuSeconds - before.cpuSeconds;
    double floorCpu = floorAfter.cpuSeconds - floorBefore.cpuSeconds;
    state.counters["deskCpuPct"] = 100 * deskCpu / kWindowSeconds;
    state.counters["floorCpuPct"] = 100 * floorCpu / kWindowSeconds;
    state.counters["deskWakesPerS"] = static_cast<double>(after.wakeups - before.wakeups) / kWindowSeconds;
    state.counters["floorWakesPerS"] = static_cast<double>(floorAfter.wakeups - floorBefore.wakeups) / kWindowSeconds;
    state.counters["xFloor"] = floorCpu > 0 ? deskCpu / floorCpu : 0;
  }
}
BENCHMARK(BM_IdleDeskAgainstFloor)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace wd
