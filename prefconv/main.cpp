#include "common/program_main.h"
#include "prefconv/prefconv.h"

int main(int argc, char** argv) {
  wd::ProgramOptions options;
  options.leaveScreen = true;  // run by hand: the counts stay on the terminal
  return wd::runProgramMain(wd::prefconvMain, argc, argv, options);
}
