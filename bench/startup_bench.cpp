// Start-up: the planner from its exec to its first screen, drawn whole,
// on an 80 x 25 pseudo-terminal, on the sample station, against two floors
// started the same way.
//
// The floor used to be the exec of a program that does nothing (/bin/true,
// still BM_ExecFloor). It reaches no screen, and every start that does pays
// for more, which no program can leave out: a UTF-8 character type, the
// curses library loaded and the terminal set up through it, the screen's
// output. So the floor is startup_floor, a small C program written for the
// purpose: it does those, reads the station files the first screen depends
// on once and whole, and draws that very screen (captured from the planner
// on the headless console: both send the terminal the same bytes).
// BM_PlannerOverFloor takes the two in turns and gives the ratio to quote.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "common/console_harness.h"
#include "common/cp437.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"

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

// The environment every start gets: the terminal and the station.
std::vector<std::string> startEnvironment() {
  return {"TERM=xterm", "WINGDESK_DIR=" + station().dir(), "PATH=/usr/bin:/bin"};
}

// Runs argv on a fresh 80 x 25 pseudo-terminal until its output holds
// `until` (or it ends); then it is ended. Spawned, not forked: a fork would
// copy this process's own memory first and charge that to every start.
// Adds the program's CPU time to cpu.
bool runUntil(const std::vector<std::string>& argv, const char* until, double* cpu = nullptr) {
  std::vector<std::string> envStrings = startEnvironment();
  std::vector<char*> args, env;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : envStrings) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);
  int master = -1, slave = -1;
  winsize size{25, 80, 0, 0};
  if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) return false;
  std::string slaveName = ::ttyname(slave);
  ::close(slave);
  // A new session whose first terminal opened is this one.
  posix_spawnattr_t attr;
  ::posix_spawnattr_init(&attr);
  ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addclose(&actions, master);
  ::posix_spawn_file_actions_addopen(&actions, 0, slaveName.c_str(), O_RDWR, 0);
  ::posix_spawn_file_actions_adddup2(&actions, 0, 1);
  ::posix_spawn_file_actions_adddup2(&actions, 0, 2);
  pid_t pid = -1;
  int spawned = ::posix_spawn(&pid, args[0], &actions, &attr, args.data(), env.data());
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attr);
  if (spawned != 0) {
    ::close(master);
    return false;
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
  rusage usage{};
  ::wait4(pid, nullptr, 0, &usage);
  ::close(master);
  if (cpu)
    *cpu += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  return seen || !*until;
}

void run(benchmark::State& state, const std::vector<std::string>& argv, const char* until) {
  station();
  for (auto _ : state)
    if (!runUntil(argv, until)) {
      state.SkipWithError("no first screen");
      break;
    }
}

const Screen& firstScreen() {
  static const Screen screen = runConsole(vivavevoMain, station(), {}).screen;
  return screen;
}

// The text that completes the first screen on the terminal: the last run of
// glyphs of one attribute on its last row that has any. A start is timed to
// it, the whole screen drawn, not to the title (which came early while
// curses sent each cursor move on its own, and now comes with the rest).
std::string firstScreenEnd() {
  const Screen& s = firstScreen();
  auto blank = [](const Cell& c) { return c.ch == 0 || c.ch == ' '; };
  for (int row = kRows; row >= 1; --row) {
    int end = kCols;
    while (end >= 1 && blank(s.at(row, end))) --end;
    if (end < 1) continue;
    int start = end;
    while (start > 1 && !blank(s.at(row, start - 1)) && s.at(row, start - 1).attr == s.at(row, end).attr) --start;
    std::string text;
    for (int col = start; col <= end; ++col) appendCp437AsUtf8(text, s.at(row, col).ch);
    return text;
  }
  return "";
}

// The planner's first screen in startup_floor's format, in a file beside
// the station.
std::string firstScreenFile() {
  static std::string path;
  if (!path.empty()) return path;
  const Screen& screen = firstScreen();
  std::string text = std::to_string(screen.row) + " " + std::to_string(screen.col) + " " +
                     std::to_string(!screen.cursorVisible ? 0 : screen.cursorStop - screen.cursorStart >= 4 ? 2 : 1) +
                     "\n";
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      const Cell& cell = screen.at(row, col);
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", cell.attr);
      text += hex;
      appendCp437AsUtf8(text, cell.ch);
    }
    text += "\n";
  }
  path = station().dir() + ".screen";
  static struct Remove {
    ~Remove() { std::remove(path.c_str()); }
  } remove;
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  return path;
}

// The planner built here, or another build of it named by STARTUP_PLANNER
// (to compare two builds against the same floor).
std::string plannerPath() {
  const char* other = std::getenv("STARTUP_PLANNER");
  return other && *other ? other : std::string(WINGDESK_BIN_DIR) + "/VIVAVEVO";
}

void BM_PlannerStartToFirstScreen(benchmark::State& state) { run(state, {plannerPath()}, firstScreenEnd().c_str()); }
BENCHMARK(BM_PlannerStartToFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// What the planner reads before its first screen, in its order.
std::vector<std::string> floorArgv() {
  std::vector<std::string> argv = {WINGDESK_FLOOR, firstScreenFile()};
  for (const char* name : {"VARIABLE.ING", "ID.ING", "FAAFORM", "N123AB.FB", "OMNI/OMNI.MAG", "ALERT/TOPO.DB",
                           "ALERT/TCA.DB"})
    argv.push_back(station().path(name));
  return argv;
}

void BM_StartFloor(benchmark::State& state) { run(state, floorArgv(), firstScreenEnd().c_str()); }
BENCHMARK(BM_StartFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The two starts taken in turns, so that the machine's load changes both
// alike: the ratio is the figure to quote.
void BM_PlannerOverFloor(benchmark::State& state) {
  std::vector<std::string> planner = {plannerPath()}, floor = floorArgv();
  using Clock = std::chrono::steady_clock;
  Clock::duration plannerTime{}, floorTime{};
  double plannerCpu = 0, floorCpu = 0;
  bool floorFirst = true;
  const std::string end = firstScreenEnd();
  auto timed = [&end](const std::vector<std::string>& argv, Clock::duration& total, double& cpu) {
    auto start = Clock::now();
    bool drawn = runUntil(argv, end.c_str(), &cpu);
    total += Clock::now() - start;
    return drawn;
  };
  for (auto _ : state) {
    // Each goes first every other time: neither finds the other's caches warm.
    bool drawn = floorFirst ? timed(floor, floorTime, floorCpu) && timed(planner, plannerTime, plannerCpu)
                            : timed(planner, plannerTime, plannerCpu) && timed(floor, floorTime, floorCpu);
    floorFirst = !floorFirst;
    if (!drawn) {
      state.SkipWithError("no first screen");
      break;
    }
  }
  using Ms = std::chrono::duration<double, std::milli>;
  double n = static_cast<double>(state.iterations());
  state.counters["planner_ms"] = Ms(plannerTime).count() / n;
  state.counters["floor_ms"] = Ms(floorTime).count() / n;
  state.counters["ratio"] = Ms(plannerTime).count() / Ms(floorTime).count();
  // The programs' own CPU time (until they are ended), which the load
  // changes least.
  state.counters["cpu_ratio"] = plannerCpu / floorCpu;
  state.SetLabel("until \"" + end + "\"");
}
BENCHMARK(BM_PlannerOverFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_ExecFloor(benchmark::State& state) { run(state, {"/bin/true"}, ""); }
BENCHMARK(BM_ExecFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
}  // namespace wd
