#include "common/program_main.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "common/clock.h"
#include "common/console.h"
#include "common/cp437.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/printer.h"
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

int runProgramMain(ProgramEntry entry, int argc, char** argv, ProgramOptions options) {
  std::string dir = stationDirFromEnvironment();
  char resolved[4096];
  if (::chdir(dir.c_str()) != 0 || !::getcwd(resolved, sizeof resolved)) {
    std::fprintf(stderr, "%s: cannot use the station directory %s: %s\n", argv[0], dir.c_str(),
                 std::strerror(errno));
    return 1;
  }
  setStationDir(resolved);
  setPrinterCommandFromEnvironment();

  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }

  int code = 0;
  std::string error;
  try {
    installConsole(makeTerminalBackend(), std::make_unique<RealClock>());
    code = entry(tail);
  } catch (const ProgramExit& e) {
    code = e.code;
    error = e.reason;
  } catch (const ProgramReplaced& r) {
    endConsole();
    execReplacement(r.path, r.tail);
    std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0], r.path.c_str(), std::strerror(errno));
    return 1;
  } catch (const RuntimeError& e) {
    error = e.what();
    code = 1;
  }
  endConsole();
  if (options.leaveScreen) printLastScreen();
  if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
  return code;
}

}  // namespace wd
