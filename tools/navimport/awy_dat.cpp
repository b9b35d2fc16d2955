#include "tools/navimport/xplane.h"
#include "tools/navimport/xplane_lines.h"

namespace wd::navimport {

// from lat lon to lat lon level base top names; the names (joined by "-")
// run to the line end, as some hold a blank ("MT E").
ParsedFile<AirwayRow> parseAwyDat(std::string_view bytes) {
  ParsedFile<AirwayRow> file;
  file.report.name = "awy.dat";
  readDataLines(bytes, file.report, file.head, [&](std::string_view line, long number) {
    std::string_view c[9], names;
    size_t n = splitColumns(line, c, 9, &names);
    if (n < 9 || names.empty()) {
      file.report.problems.push_back({number, "too few columns"});
      return;
    }
    AirwayRow row;
    if (!toPoint(c[1], c[2], row.fromPos) || !toPoint(c[4], c[5], row.toPos)) {
      file.report.problems.push_back({number, "bad position"});
      return;
    }
    if (!toInt(c[6], row.level) || (row.level != 1 && row.level != 2) || !toInt(c[7], row.base) ||
        !toInt(c[8], row.top)) {
      file.report.problems.push_back({number, "bad level or altitude"});
      return;
    }
    row.from = std::string(c[0]);
    row.to = std::string(c[3]);
    row.names = std::string(names);
    row.line = number;
    row.text = line;
    file.rows.push_back(std::move(row));
    ++file.report.rows;
  });
  return file;
}

}  // namespace wd::navimport
