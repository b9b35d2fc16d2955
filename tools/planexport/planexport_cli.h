// The planexport command: one of the device files of a station's last plan.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace wd {

// args are the words after the program name: --format gpx|kml|fpl|fms, and
// optionally --station DIR (else WINGDESK_DIR) and --out FILE (else standard
// output). Returns 0 done, 1 no plan or a file that could not be read or
// written, 2 a bad command line.
int runPlanExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace wd
