/*
 * Turns a station's filed plan into the text of one device format and writes it to a file or the
 * given stream. Option words are checked first, so a bad command line returns 2 before the station
 * directory is set. That directory must be set before readFiledPlan(), which takes none as an
 * argument.
 */
#include "tools/planexport/planexport_cli.h"

#include <fstream>
#include <ostream>

#include "common/errors.h"
#include "common/station_path.h"
#include "plan/plan_exports.h"

namespace wd {
namespace {

constexpr const char* kUsage = "usage: planexport --format gpx|kml|fpl|fms [--station DIR] [--out FILE]\n";

}  // namespace

int runPlanExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string format, station, file;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string* value = a == "--format" ? &format : a == "--station" ? &station : a == "--out" ? &file : nullptr;
    if (a == "-h" || a == "--help") {
      out << kUsage;
      return 0;
    }
    // Catches both an unknown word and an option with no value after it.
    if (value == nullptr || i + 1 == args.size()) {
      err << kUsage;
      return 2;
    }
    *value = args[++i];
  }
  ExportFormat f{};
  if (!parseExportFormat(format, f)) {
    err << "planexport: --format must be gpx, kml, fpl or fms\n" << kUsage;
    return 2;
  }
  setStationDir(station.empty() ? stationDirFromEnvironment() : station);
  std::string text;
  try {
    text = exportText(readFiledPlan(), f, stationDataCycle());
  } catch (const RuntimeError& e) {
    err << "planexport: no last plan in " << stationDir() << ": " << e.what() << "\n";
    return 1;
  }
  if (file.empty()) {
    out << text;
    return out.good() ? 0 : 1;
  }
  // Opened only once the text is complete, so a failed read leaves an existing file untouched.
  std::ofstream o(file, std::ios::binary);
  o << text;
  // Closing before the check lets a failed final flush count as an error.
  o.close();
  if (!o) {
    err << "planexport: cannot write " << file << "\n";
    return 1;
  }
  return 0;
}

}  // namespace wd
