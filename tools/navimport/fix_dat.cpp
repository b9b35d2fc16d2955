#include "tools/navimport/xplane.h"
#include "tools/navimport/xplane_lines.h"

namespace wd::navimport {

// lat lon name
ParsedFile<FixRow> parseFixDat(std::string_view bytes) {
  ParsedFile<FixRow> file;
  file.report.name = "fix.dat";
  readDataLines(bytes, file.report, file.head, [&](std::string_view line, long number) {
    std::string_view c[3], rest;
    size_t n = splitColumns(line, c, 3, &rest);
    Point p;
    if (n < 3 || !rest.empty()) {
      file.report.problems.push_back({number, n < 3 ? "too few columns" : "too many columns"});
      return;
    }
    if (!toPoint(c[0], c[1], p)) {
      file.report.problems.push_back({number, "bad position"});
      return;
    }
    file.rows.push_back({p.lat, p.lon, std::string(c[2]), number, line});
    ++file.report.rows;
  });
  return file;
}

}  // namespace wd::navimport
