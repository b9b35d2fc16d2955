// The terrain grid ALERT\TOPO.DB converted from elevation tiles the operator
// supplies: SRTM .hgt tiles (1 or 3 arc-seconds, big-endian 16-bit metres,
// named after their south-west corner, N39W105.hgt) and rasters described by
// an ESRI .hdr file (GTOPO30 .DEM tiles, GLOBE tiles with their .hdr). Each
// cell holds the highest elevation of the samples on it, in hundreds of
// feet rounded up; a cell no sample reached stays "no data".
#pragma once

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "navdb/alert_grid.h"

namespace wd::navimport {

// Samples in rows from north to south and columns from west to east;
// positions in arc-seconds, north and WEST positive.
struct ElevationRaster {
  long firstLatitude = 0;  // of row 0
  long firstWest = 0;      // of column 0
  long step = 0;           // between rows and between columns
  long rows = 0, cols = 0;
  std::vector<int16_t> metres;  // rows x cols
  bool hasNoData = false;
  int16_t noData = 0;
};

// An SRTM tile; the name gives its corner, the size its spacing. Throws
// std::runtime_error for a name or a size that is not a tile, or a tile of
// the southern or eastern hemisphere.
ElevationRaster readHgtTile(const std::string& path);
ElevationRaster hgtTile(const std::string& fileName, const std::string& bytes);

// A raster with its .hdr beside it (same name, extension .hdr or .HDR, or
// the name + ".hdr"). 16-bit samples in either byte order, one band.
ElevationRaster readHdrRaster(const std::string& path);
ElevationRaster hdrRaster(const std::string& header, const std::string& bytes);

// The highest sample of every cell, in feet.
struct TerrainCells {
  GridHeader header;
  std::vector<int> highestFeet;  // per record - 1; INT_MIN: no sample
  long samples = 0;              // samples that fell on the grid
};
TerrainCells emptyTerrain(const GridHeader& header);

// Adds every sample that is not void and lies on the grid to the cells it
// touches (a sample on a cell edge belongs to the cells on both sides).
void addRaster(TerrainCells& cells, const ElevationRaster& raster);

std::string terrainGridFile(const TerrainCells& cells);

}  // namespace wd::navimport
