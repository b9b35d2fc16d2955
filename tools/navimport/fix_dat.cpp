#include "tools/navimport/region.h"
#include "tools/navimport/xplane.h"
#include "tools/navimport/xplane_lines.h"

namespace wd::navimport {
namespace {

int fixLayout(int v) { return (v > 0 && v < 1100) || v == 1100 || v == 1101 || v == 1200 ? v : 0; }

// lat lon name; from 1101 on lat lon name terminal region, then the
// waypoint type and (1200) a spoken name, which are not read.
const char* fixRow(std::string_view line, int layout, FixRow& row) {
    const bool regions = layout >= 1100;
    const size_t want = regions ? 5 : 3;
    std::string_view c[5], rest;
    size_t n = splitColumns(line, c, want, &rest);
    if (n < want) return "too few columns";
    if (!regions && !rest.empty()) return "too many columns";
    Point p;
    if (!toPoint(c[0], c[1], p)) return "bad position";
    row.lat = p.lat;
    row.lon = p.lon;
    if (regions)
      row.setColumns(c[2], c[3], c[4]);
    else
      row.setColumns(c[2]);
    return nullptr;
}

}  // namespace

ParsedFile<FixRow> parseFixDat(std::string_view bytes) { return parseRows<FixRow>(bytes, "fix.dat", fixLayout, fixRow); }

// The 1100 airway rows are placed from fix rows anywhere, so those files keep
// every row.
ParsedFile<FixRow> readFixDat(const std::string& path, const Region* region, size_t chunk) {
  bool cut = false;
  return readRows<FixRow>(path, chunk, "fix.dat", fixLayout, fixRow, [&](const FixRow& f) {
    cut = region && f.terminal().empty();
    return !cut || contains(*region, f.lat, f.lon);
  });
}

}  // namespace wd::navimport
