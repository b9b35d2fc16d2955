// The printview command: a printed job to text, PDF and PNG.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace wd {

// args are the words after the program name. Returns the exit status:
// 0 done, 1 a file could not be read or written, 2 a bad command line.
int runPrintview(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace wd
