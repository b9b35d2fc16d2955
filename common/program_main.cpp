#include "common/program_main.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "common/clock.h"
#include "common/console.h"
#include "common/cp437.h"
#include "common/errors.h"
#include "common/fatal_signals.h"
#include "common/numbers.h"
#include "common/printer.h"
#include "common/program_run.h"
#include "common/programs.h"
#include "common/station_path.h"
#include "common/terminal.h"

namespace wd {
namespace {

void printLastScreen() {
  const Screen& s = screen();
  int last = kRows;
  while (last > 1 && trimRight(rowText(s, last)).empty()) --last;
  for (int r = 1; r <= last; ++r) std::printf("%s\n", cp437ToUtf8(trimRight(rowText(s, r))).c_str());
}

}  // namespace

int runProgramMain(const ProgramEntry& entry, int argc, char** argv, ProgramOptions options) {
  std::string dir = stationDirFromEnvironment();
  char resolved[4096];
  if (::chdir(dir.c_str()) != 0 || !::getcwd(resolved, sizeof resolved)) {
    std::fprintf(stderr, "%s: cannot use the station directory %s: %s\n", argv[0], dir.c_str(),
                 std::strerror(errno));
    return 1;
  }
  setStationDir(resolved);
  setPrinterCommandFromEnvironment();
  // An ignored SIGCHLD is inherited from whoever started us; it would make
  // the programs and printer commands we wait for unwaitable.
  ::signal(SIGCHLD, SIG_DFL);

  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }

  // An exception that cannot unwind (out of a destructor while unwinding, or
  // a noexcept function) ends in std::terminate: give the terminal back first.
  std::set_terminate([] {
    endConsole();
    std::abort();
  });
  installFatalSignalHandlers();
  std::unique_ptr<ConsoleBackend> terminal;
  try {
    terminal = makeTerminalBackend();
  } catch (const RuntimeError& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  ProgramOutcome out = runProgram(entry, tail, std::move(terminal), std::make_unique<RealClock>());
  if (out.end == ProgramEnd::kReplaced) {
    execReplacement(out.replacementPath, out.replacementTail);
    std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0], out.replacementPath.c_str(), std::strerror(errno));
    return 1;
  }
  if (options.leaveScreen) printLastScreen();
  if (!out.error.empty()) std::fprintf(stderr, "%s\n", out.error.c_str());
  return out.exitCode;
}

}  // namespace wd
