// What an import read, kept and left out, for the operator.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/navimport/xplane.h"

namespace wd::navimport {

struct ImportReport {
  std::vector<FileReport> files;  // malformed lines live here
  // Rows that parsed but were not imported, by file name: the line, and
  // why as a kind of reason ("duplicate identifier") and the particulars.
  struct Dropped {
    long line = 0;
    std::string reason, detail;
  };
  std::map<std::string, std::vector<Dropped>> dropped;
  // Rows imported with a value changed to fit its field.
  std::map<std::string, std::vector<Problem>> notes;
  // Rows passed over because the station keeps no such kind (ILS parts, the
  // DME halves of VOR-DMEs), or because they lie outside the region: counts
  // by file and reason.
  std::map<std::string, std::map<std::string, long>> passed;
  // What was written, by kind ("VOR", "NDB", "airports", "intersections").
  std::map<std::string, long> kept;

  void drop(const std::string& file, long line, std::string reason, std::string detail) {
    dropped[file].push_back({line, std::move(reason), std::move(detail)});
  }
  void pass(const std::string& file, const std::string& reason) { ++passed[file][reason]; }
};

}  // namespace wd::navimport
