// Start-up: the planner from its exec to its first screen (the menu title)
// on a pseudo-terminal, on the sample station; and its floor, the exec of a
// program that does nothing (/bin/true) the same way, which every start pays.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "bench/bench_data.h"
#include "common/console_harness.h"
#include "planner/program/sample_station_testing.h"

namespace wd {
namespace {

const TestStation& station() {
  static TestStation st;
  static bool made = false;
  if (!made) {
    testing::makeSampleStation(st, sampleDataDir().c_str());
    made = true;
  }
  return st;
}

// Runs program on a fresh pseudo-terminal until its output holds `until`
// (or it ends); then it is ended.
bool runUntil(const char* program, const char* until) {
  int master = -1;
  winsize size{25, 80, 0, 0};
  pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    ::setenv("TERM", "xterm", 1);
    ::setenv("WINGDESK_DIR", station().dir().c_str(), 1);
    ::execl(program, program, nullptr);
    ::_exit(127);
  }
  std::string out;
  bool seen = false;
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) break;
    char buf[4096];
    ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
    if (*until && out.find(until) != std::string::npos) {
      seen = true;
      break;
    }
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(master);
  return seen || !*until;
}

void BM_PlannerStartToFirstScreen(benchmark::State& state) {
  std::string program = std::string(WINGDESK_BIN_DIR) + "/VIVAVEVO";
  station();
  for (auto _ : state)
    if (!runUntil(program.c_str(), "FLIGHT PLAN MENU")) {
      state.SkipWithError("no menu");
      break;
    }
}
BENCHMARK(BM_PlannerStartToFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_StartFloor(benchmark::State& state) {
  station();
  for (auto _ : state) runUntil("/bin/true", "");
}
BENCHMARK(BM_StartFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
}  // namespace wd
