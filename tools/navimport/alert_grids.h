// Building the alert grids ALERT\TOPO.DB and ALERT\TCA.DB: the cells of a
// rectangle and where each one lies.
#pragma once

#include <string>

#include "navdb/alert_grid.h"
#include "tools/navimport/region.h"

namespace wd::navimport {

// The grid rectangle of a region: the whole degrees it touches.
GridHeader gridOfRegion(const Region& region);

// A cell's edges in arc-seconds, north and west positive.
struct CellBox {
  long south = 0, north = 0;
  long east = 0, west = 0;
};
// The cell of a record (101 .. the last record); false for a record of no
// cell (the unused block before the first degree square).
bool cellOf(const GridHeader& header, long record, CellBox& box);

// A grid file: the header and one byte per cell, all "no data" (0x01).
std::string emptyGridFile(const GridHeader& header);

// Writes a grid file whole into the station's ALERT directory.
void writeGridFile(const char* designPath, const std::string& bytes);

}  // namespace wd::navimport
