/*
 * Hands the standard streams to runPrintview and exits with its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/printview/printview_cli.h"

int main(int argc, char** argv) {
  // Must precede any input or output on these streams.
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  return wd::runPrintview(args, std::cin, std::cout, std::cerr);
}
