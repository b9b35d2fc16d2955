#include "tools/navimport/region.h"
#include "tools/navimport/xplane.h"
#include "tools/navimport/xplane_lines.h"

namespace wd::navimport {
namespace {

int awyLayout(int v) { return (v > 0 && v < 1100) || v == 1100 ? v : 0; }

bool fixKind(std::string_view s, int& kind) {
  return toInt(s, kind) && (kind == kAirwayNdb || kind == kAirwayVhf || kind == kAirwayFix);
}

// 640: from lat lon to lat lon level base top names.
const char* oldRow(std::string_view line, AirwayRow& row) {
  std::string_view c[9], names;
  size_t n = splitColumns(line, c, 9, &names);
  if (n < 9 || names.empty()) return "too few columns";
  if (!toPoint(c[1], c[2], row.fromPos) || !toPoint(c[4], c[5], row.toPos)) return "bad position";
  if (!toInt(c[6], row.level) || (row.level != 1 && row.level != 2) || !toInt(c[7], row.base) || !toInt(c[8], row.top))
    return "bad level or altitude";
  row.from = std::string(c[0]);
  row.to = std::string(c[3]);
  row.names = std::string(names);
  return nullptr;
}

// 1100: from region kind to region kind direction level base top names.
const char* newRow(std::string_view line, AirwayRow& row) {
  std::string_view c[10], names;
  size_t n = splitColumns(line, c, 10, &names);
  if (n < 10 || names.empty()) return "too few columns";
  if (!fixKind(c[2], row.fromKind) || !fixKind(c[5], row.toKind)) return "bad fix kind";
  if (c[6].size() != 1 || (c[6][0] != 'N' && c[6][0] != 'F' && c[6][0] != 'B')) return "bad direction";
  if (!toInt(c[7], row.level) || (row.level != 1 && row.level != 2) || !toInt(c[8], row.base) || !toInt(c[9], row.top))
    return "bad level or altitude";
  row.from = std::string(c[0]);
  row.fromRegion = std::string(c[1]);
  row.to = std::string(c[3]);
  row.toRegion = std::string(c[4]);
  row.direction = c[6][0];
  row.names = std::string(names);
  return nullptr;
}

// The names (joined by "-") run to the line end, as some hold a blank
// ("MT E").
const char* awyRow(std::string_view line, int layout, AirwayRow& row) {
  return layout >= 1100 ? newRow(line, row) : oldRow(line, row);
}

}  // namespace

ParsedFile<AirwayRow> parseAwyDat(std::string_view bytes) {
  return parseRows<AirwayRow>(bytes, "awy.dat", awyLayout, awyRow);
}

// A 640 row with an end inside the region: the airway fixes of the region
// come from rows with one end outside too.
ParsedFile<AirwayRow> readAwyDat(const std::string& path, const Region* region, size_t chunk) {
  return readRows<AirwayRow>(path, chunk, "awy.dat", awyLayout, awyRow, [&](const AirwayRow& r) {
    return !region || r.fromKind != 0 || contains(*region, r.fromPos.lat, r.fromPos.lon) ||
           contains(*region, r.toPos.lat, r.toPos.lon);
  });
}

}  // namespace wd::navimport
