// The alert grids ALERT\TOPO.DB (terrain) and ALERT\TCA.DB (airspace): one
// byte per record over a rectangle of whole degrees, each degree square cut
// into side x side cells. Records 1-5 are the header, 6-100 unused, the
// cells follow from record 101.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wd {

inline constexpr int kGridHeaderRecords = 100;
inline constexpr uint8_t kGridNoData = 0x01;
inline constexpr int kGridSide = 6;  // 10-minute cells
inline constexpr int kHighestTerrain = 235;  // hundreds of feet a byte can hold

struct GridHeader {
  int cellsPerDegree = kGridSide * kGridSide;  // record 1, a square number
  int side = kGridSide;                        // its root, rounded
  int lowLatitude = 0, highLatitude = 0;       // whole degrees north, both included
  int lowLongitude = 0, highLongitude = 0;     // whole degrees west, both included

  int longitudeDegrees() const { return highLongitude - lowLongitude + 1; }
  int latitudeDegrees() const { return highLatitude - lowLatitude + 1; }
};

// The header of a grid file's bytes; false when it is not a grid (too short,
// no square of at least one cell, an empty rectangle, or fewer cell bytes
// than the rectangle needs).
bool readGridHeader(std::string_view file, GridHeader& header);

// Why the bytes of a grid file that is not empty are no grid the writer
// makes (no usable header, or other than the header's cells: a record
// repeated or lost shifts every cell after it); empty when they are one.
std::string gridDamage(std::string_view file);

// The first 100 bytes of a grid file with this header.
std::string gridHeaderBytes(const GridHeader& header);

// The record of the cell holding a position (arc-seconds, north and west
// positive): degree square block = nLon x (Dlat - low) + (Dlon - low + 1),
// row counted from the square's north edge, column from its west edge,
// record = (side x block + row) x side + column + 100. 0 outside the
// rectangle.
long gridRecord(const GridHeader& header, double latitude, double longitude);

// The last record a grid with this header has.
long gridLastRecord(const GridHeader& header);

// A terrain byte in hundreds of feet: b + 63 for b <= 20, else b - 20.
int decodeTerrain(uint8_t byte);
// Hundreds of feet (1 .. 235; less is stored as 1, more as 235) as a byte.
uint8_t encodeTerrain(int hundreds);

// True when ALERT\TOPO.DB or ALERT\TCA.DB holds a usable grid.
bool alertGridsUsable();

}  // namespace wd
