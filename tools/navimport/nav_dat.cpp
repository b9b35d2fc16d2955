#include "tools/navimport/region.h"
#include "tools/navimport/xplane.h"
#include "tools/navimport/xplane_lines.h"

namespace wd::navimport {
namespace {

int navLayout(int v) { return (v > 0 && v < 1100) || v == 1100 || v == 1150 || v == 1200 ? v : 0; }

// code lat lon elevation frequency range extra ident [terminal region] name;
// from 1100 on, codes 14 to 16 are approach path points and GLS stations,
// whose columns are not read.
const char* navRow(std::string_view line, int layout, NavRow& row) {
    const bool regions = layout >= 1100;
    const size_t want = regions ? 10 : 8;
    std::string_view c[10], name;
    size_t n = splitColumns(line, c, want, &name);
    if (!toInt(c[0], row.code) || row.code < 2 || row.code > (regions ? 16 : 13) || row.code == 10 || row.code == 11)
      return "unknown row code";
    if (row.code >= 14) return nullptr;
    if (n < want) return "too few columns";
    Point p;
    if (!toPoint(c[1], c[2], p)) return "bad position";
    if (!toInt(c[3], row.elevation) || !toInt(c[4], row.frequency) || !toInt(c[5], row.range) ||
        !toDouble(c[6], row.extra))
      return "bad number";
    row.lat = p.lat;
    row.lon = p.lon;
    row.ident = std::string(c[7]);
    if (regions) {
      row.terminal = std::string(c[8]);
      row.region = std::string(c[9]);
    }
    row.name = std::string(name);
    return nullptr;
}

}  // namespace

ParsedFile<NavRow> parseNavDat(std::string_view bytes) { return parseRows<NavRow>(bytes, "nav.dat", navLayout, navRow); }

std::vector<VorPlace> vorPlaces(const std::vector<NavRow>& rows) {
  std::vector<VorPlace> out;
  for (const NavRow& r : rows)
    if (r.code == 3) out.push_back({r.lat, r.lon, r.extra});
  return out;
}

ParsedFile<NavRow> readNavDat(const std::string& path, const Region* region, std::vector<VorPlace>& vors, size_t chunk) {
  std::map<int, long> unkept;
  ParsedFile<NavRow> file = readRows<NavRow>(path, chunk, "nav.dat", navLayout, navRow, [&](const NavRow& r) {
    if (r.code == 3) vors.push_back({r.lat, r.lon, r.extra});
    // The 1100 rows name their region; an airway row may name any of them.
    if (!region || !r.region.empty()) return true;
    if (r.code != 2 && r.code != 3 && r.code != 13) {
      ++unkept[r.code];
      return false;
    }
    return nearRegion(*region, r.lat, r.lon, kNavCutMarginNm);
  });
  // The reader counts every row left out as outside; these are kinds.
  for (auto [code, n] : unkept) file.report.outside -= n;
  file.report.unkeptCodes = std::move(unkept);
  return file;
}

}  // namespace wd::navimport
