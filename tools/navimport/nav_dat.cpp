#include "tools/navimport/xplane.h"
#include "tools/navimport/xplane_lines.h"

namespace wd::navimport {

// code lat lon elevation frequency range extra ident name
ParsedFile<NavRow> parseNavDat(std::string_view bytes) {
  ParsedFile<NavRow> file;
  file.report.name = "nav.dat";
  readDataLines(bytes, file.report, file.head, [&](std::string_view line, long number) {
    std::string_view c[8], name;
    size_t n = splitColumns(line, c, 8, &name);
    NavRow row;
    if (!toInt(c[0], row.code) || row.code < 2 || row.code > 13 || row.code == 10 || row.code == 11) {
      file.report.problems.push_back({number, "unknown row code"});
      return;
    }
    if (n < 8) {
      file.report.problems.push_back({number, "too few columns"});
      return;
    }
    Point p;
    if (!toPoint(c[1], c[2], p)) {
      file.report.problems.push_back({number, "bad position"});
      return;
    }
    if (!toInt(c[3], row.elevation) || !toInt(c[4], row.frequency) || !toInt(c[5], row.range) ||
        !toDouble(c[6], row.extra)) {
      file.report.problems.push_back({number, "bad number"});
      return;
    }
    row.lat = p.lat;
    row.lon = p.lon;
    row.ident = std::string(c[7]);
    row.name = std::string(name);
    row.line = number;
    row.text = line;
    file.rows.push_back(std::move(row));
    ++file.report.rows;
  });
  return file;
}

}  // namespace wd::navimport
