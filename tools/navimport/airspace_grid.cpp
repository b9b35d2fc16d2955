/*
 * Reads the list of Class B airports and marks their veils on an empty grid. Each cell is compared
 * with the airports in turn until one is near enough, first by a cheap latitude test and then by
 * the distance to the cell's nearest point.
 */
#include "tools/navimport/airspace_grid.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/navimport/alert_grids.h"
#include "tools/navimport/region.h"

namespace wd::navimport {
namespace {

// Nautical miles from an airport to the nearest point of a cell.
double distanceToCell(const ClassBAirport& a, const CellBox& box) {
  // An airport inside the box clamps to itself and is at distance 0. West is positive here, so
  // east is the lower bound; distanceNm gets the longitudes with the sign turned.
  double lat = std::clamp(a.lat * 3600, static_cast<double>(box.south), static_cast<double>(box.north)) / 3600;
  double lon = std::clamp(a.lon * 3600, static_cast<double>(box.east), static_cast<double>(box.west)) / 3600;
  return distanceNm(a.lat, -a.lon, lat, -lon);
}

}  // namespace

std::vector<ClassBAirport> parseClassBFacts(const std::string& text) {
  std::vector<ClassBAirport> out;
  std::istringstream in(text);
  std::string line;
  // Counts skipped lines too, so the number in the error is the one an editor shows.
  for (long n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    ClassBAirport a;
    if (!(fields >> a.ident >> a.lat >> a.lon) || a.lat < 0 || a.lat > 90 || a.lon < 0 || a.lon > 180)
      throw std::runtime_error("Class B facts line " + std::to_string(n) + " does not read: " + line);
    // Takes the rest of the line, so an area may hold spaces; a missing one stays empty.
    std::getline(fields >> std::ws, a.area);
    out.push_back(a);
  }
  return out;
}

std::string compileAirspaceGrid(const std::vector<ClassBAirport>& airports, const GridHeader& header) {
  std::string file = emptyGridFile(header);
  // 30 nm is half a degree of latitude; the extra 1/side is there because the test measures from
  // the cell's middle, not its edge.
  const double reachDegrees = kVeilRadiusNm / 60 + 1.0 / header.side;
  for (long record = kGridHeaderRecords + 1; record <= gridLastRecord(header); ++record) {
    CellBox box;
    if (!cellOf(header, record, box)) continue;
    double midLat = static_cast<double>(box.south + box.north) / 7200;
    for (const ClassBAirport& a : airports) {
      if (std::abs(a.lat - midLat) > reachDegrees) continue;
      if (distanceToCell(a, box) <= kVeilRadiusNm) {
        // Records count from 1, bytes from 0.
        file[static_cast<size_t>(record - 1)] = kClassBCode;
        break;
      }
    }
  }
  return file;
}

}  // namespace wd::navimport
