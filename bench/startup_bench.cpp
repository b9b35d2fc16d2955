// Start-up: the planner from its exec to its first screen (the menu title)
// on a pseudo-terminal, on the sample station, against two floors started the
// same way. The exec of a program that does nothing (/bin/true) is what any
// start pays; it cannot reach a screen. The honest floor is startup_floor, a
// small C program written for the purpose, which does what every such start
// must: it takes a UTF-8 character type, sets up the same terminal through
// the same curses library, reads the station files the first screen depends
// on once and whole, and draws that very screen (captured from the planner
// on the headless console, so that both draw the same cells).
#include <benchmark/benchmark.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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

// Runs argv on a fresh pseudo-terminal until its output holds `until` (or it
// ends); then it is ended.
bool runUntil(const std::vector<std::string>& argv, const char* until) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int master = -1;
  winsize size{25, 80, 0, 0};
  pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    ::setenv("TERM", "xterm", 1);
    ::setenv("WINGDESK_DIR", station().dir().c_str(), 1);
    ::execv(args[0], args.data());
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

void run(benchmark::State& state, const std::vector<std::string>& argv, const char* until) {
  station();
  for (auto _ : state)
    if (!runUntil(argv, until)) {
      state.SkipWithError("no first screen");
      break;
    }
}

// The planner's first screen in startup_floor's format, in a file beside
// the station.
std::string firstScreenFile() {
  static std::string path;
  if (!path.empty()) return path;
  RunResult r = runConsole(vivavevoMain, station(), {});
  std::string text = std::to_string(r.screen.row) + " " + std::to_string(r.screen.col) + " " +
                     std::to_string(!r.screen.cursorVisible ? 0 : r.screen.cursorStop - r.screen.cursorStart >= 4 ? 2 : 1) +
                     "\n";
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      const Cell& cell = r.screen.at(row, col);
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", cell.attr);
      text += hex;
      appendUtf8(text, cell.ch ? cp437ToUnicode(cell.ch) : U' ');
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

void BM_PlannerStartToFirstScreen(benchmark::State& state) {
  run(state, {std::string(WINGDESK_BIN_DIR) + "/VIVAVEVO"}, "FLIGHT PLAN MENU");
}
BENCHMARK(BM_PlannerStartToFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_StartFloor(benchmark::State& state) {
  // What the planner reads before its first screen, in its order.
  std::vector<std::string> argv = {WINGDESK_FLOOR, firstScreenFile()};
  for (const char* name : {"VARIABLE.ING", "ID.ING", "FAAFORM", "N123AB.FB", "OMNI/OMNI.MAG", "ALERT/TOPO.DB",
                           "ALERT/TCA.DB"})
    argv.push_back(station().path(name));
  run(state, argv, "FLIGHT PLAN MENU");
}
BENCHMARK(BM_StartFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_ExecFloor(benchmark::State& state) { run(state, {"/bin/true"}, ""); }
BENCHMARK(BM_ExecFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
}  // namespace wd
