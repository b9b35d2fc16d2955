/*
 * Lays a region out as whole degree squares, each split into side x side cells of one byte, and
 * turns a record number back into the box its cell covers. Records count from 1 and begin with the
 * header, so record n is byte n - 1 of the file.
 */
#include "tools/navimport/alert_grids.h"

#include <cmath>
#include <filesystem>

#include "common/station_files.h"
#include "common/station_path.h"

namespace wd::navimport {

GridHeader gridOfRegion(const Region& r) {
  GridHeader h;
  h.lowLatitude = static_cast<int>(std::floor(r.south));
  // A whole-degree edge opens no further square: 42.0 gives 41, as 41.5 does. max keeps one square
  // when north equals south.
  h.highLatitude = std::max(h.lowLatitude, static_cast<int>(std::ceil(r.north)) - 1);
  h.lowLongitude = static_cast<int>(std::floor(r.east));
  h.highLongitude = std::max(h.lowLongitude, static_cast<int>(std::ceil(r.west)) - 1);
  return h;
}

bool cellOf(const GridHeader& h, long record, CellBox& box) {
  const long s = h.side, cells = s * s, size = 3600 / s;
  long k = record - kGridHeaderRecords;
  long block = k / cells, rest = k % cells;
  // On false the box is left as it was.
  if (k < cells || record > gridLastRecord(h)) return false;
  long row = rest / s, col = rest % s;
  long latDegree = h.lowLatitude + (block - 1) / h.longitudeDegrees();
  long lonDegree = h.lowLongitude + (block - 1) % h.longitudeDegrees();
  // Rows run from the north and columns from the west, hence the reversal: with side 6, record 136
  // is block 1, rest 0, so its south edge is 50' above the degree.
  box.south = latDegree * 3600 + (s - 1 - row) * size;
  box.north = box.south + size;
  box.east = lonDegree * 3600 + (s - 1 - col) * size;
  box.west = box.east + size;
  return true;
}

std::string emptyGridFile(const GridHeader& h) {
  return gridHeaderBytes(h) + std::string(static_cast<size_t>(gridLastRecord(h) - kGridHeaderRecords),
                                          static_cast<char>(kGridNoData));
}

void writeGridFile(const char* designPath, const std::string& bytes) {
  std::filesystem::create_directories(realPath(kAlertDir));
  writeWholeFile(designPath, bytes);
}

}  // namespace wd::navimport
