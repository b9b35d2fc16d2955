// CHARTER: at the desk on the terminal; "--out DIR" renders without one.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "charter/charter.h"
#include "common/clock.h"
#include "common/program_main.h"
#include "common/program_run.h"
#include "common/station_path.h"
#include "common/terminal_absent.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--out") == 0) {
    std::string dir = wd::stationDirFromEnvironment();
    // The station directory becomes the working directory before the program runs, and failure
    // ends here with status 1.
    if (::chdir(dir.c_str()) != 0) {
      std::fprintf(stderr, "CHARTER: cannot use the station directory %s\n", dir.c_str());
      return 1;
    }
    wd::setStationDir(dir);
    std::string tail;
    // The tail keeps "--out" itself, because charterMain looks for it as the first word.
    for (int i = 1; i < argc; ++i) tail += (i > 1 ? " " : "") + std::string(argv[i]);
    wd::ProgramOutcome out = wd::runProgram(wd::charterMain, tail, wd::makeAbsentTerminalBackend(-1),
                                            std::make_unique<wd::RealClock>());
    // With no screen to show it on, the error text goes to standard error, and the exit code
    // passes through to the caller.
    if (!out.error.empty()) std::fprintf(stderr, "%s\n", out.error.c_str());
    return out.exitCode;
  }
  return wd::runProgramMain(wd::charterMain, argc, argv);
}
