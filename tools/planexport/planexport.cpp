/*
 * Runs the planexport command on the standard streams; its result becomes the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/planexport/planexport_cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return wd::runPlanExport(args, std::cout, std::cerr);
}
