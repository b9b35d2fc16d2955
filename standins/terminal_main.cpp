// One terminal-program stand-in; WD_STANDIN names which.
#include "common/program_main.h"
#include "standins/terminal_program.h"

namespace {

int entry(const std::string& commandTail) {
  // M.EXE is split off because it reads no dial record; the names left share one main that needs
  // one.
  if (std::string(WD_STANDIN) == "M.EXE") return wd::manualWindsMain(commandTail);
  return wd::terminalStandInMain(WD_STANDIN, commandTail);
}

}  // namespace

int main(int argc, char** argv) { return wd::runProgramMain(entry, argc, argv); }
