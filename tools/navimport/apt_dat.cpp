#include "tools/navimport/xplane.h"
#include "tools/navimport/xplane_lines.h"

namespace wd::navimport {

// An airport is its header row and the rows up to the next header; only the
// runway ends and helipads matter here, every other row is passed over.
ParsedFile<AirportRow> parseAptDat(std::string_view bytes) {
  ParsedFile<AirportRow> file;
  file.report.name = "apt.dat";
  bool open = false;
  auto problem = [&](long number, const char* reason) { file.report.problems.push_back({number, reason}); };
  readDataLines(bytes, file.report, file.head, [&](std::string_view line, long number) {
    std::string_view c[20], rest;
    size_t n = splitColumns(line, c, 20, &rest);
    int code = 0;
    if (!toInt(c[0], code)) {
      problem(number, "unknown row code");
      return;
    }
    if (code == 1 || code == 16 || code == 17) {
      open = false;
      n = splitColumns(line, c, 5, &rest);
      AirportRow a;
      a.code = code;
      if (n < 5 || !toInt(c[1], a.elevation)) {
        problem(number, n < 5 ? "too few columns" : "bad elevation");
        return;
      }
      a.ident = std::string(c[4]);
      a.name = std::string(rest);
      a.line = number;
      a.lines.push_back(line);
      file.rows.push_back(std::move(a));
      ++file.report.rows;
      open = true;
      return;
    }
    if (code != 100 && code != 101 && code != 102) return;
    if (!open) {
      problem(number, "runway or helipad outside an airport");
      return;
    }
    AirportRow& a = file.rows.back();
    Point p1, p2;
    if (code == 100) {
      if (n < 20) return problem(number, "too few columns");
      if (!toPoint(c[9], c[10], p1) || !toPoint(c[18], c[19], p2)) return problem(number, "bad position");
      a.runwayMidpoints.push_back({(p1.lat + p2.lat) / 2, (p1.lon + p2.lon) / 2});
    } else if (code == 101) {
      if (n < 9) return problem(number, "too few columns");
      if (!toPoint(c[4], c[5], p1) || !toPoint(c[7], c[8], p2)) return problem(number, "bad position");
      a.runwayMidpoints.push_back({(p1.lat + p2.lat) / 2, (p1.lon + p2.lon) / 2});
    } else {
      if (n < 4) return problem(number, "too few columns");
      if (!toPoint(c[2], c[3], p1)) return problem(number, "bad position");
      a.helipads.push_back(p1);
    }
    a.lines.push_back(line);
  });
  return file;
}

}  // namespace wd::navimport
