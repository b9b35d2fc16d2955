/*
 * Checks the cell arithmetic, the terrain bytes and the refusal of broken grid files against one
 * sample rectangle of 12 by 20 degrees. The expected records are worked out by hand rather than
 * taken from the code, so a change in row, column or block order shows up here.
 */
#include "navdb/alert_grid.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/station_path.h"

namespace wd {
namespace {

double at(int deg, int min, int sec = 0) { return deg * 3600.0 + min * 60 + sec; }

// The sample station's rectangle: 31-42 N, 86-105 W, 10-minute cells.
GridHeader sampleRectangle() {
  return {.lowLatitude = 31, .highLatitude = 42, .lowLongitude = 86, .highLongitude = 105};
}

TEST(AlertGrid, CellRecordsAtTheEdgesOfTheRectangle) {
  GridHeader h = sampleRectangle();
  struct Case {
    double lat, lon;
    // For 41 05 N 87 25 W the block is 20 * 10 + 2 = 202 and the row 5; 25 minutes fall in band 2,
    // which is column 3.
    long record;
  } cases[] = {
      // Block 1 (31 N, 86 W): its north-west cell, the lowest record.
      {at(31, 55), at(86, 55), 136},
      // Its south-east cell: row 5, column 5.
      {at(31, 5), at(86, 5), (6 * 1 + 5) * 6 + 5 + 100},
      {at(31, 0), at(86, 0), 171},
      // 41 05 is the southern band (row 5), 41 55 the northern (row 0).
      {at(41, 5), at(87, 25), (6 * (20 * 10 + 2) + 5) * 6 + 3 + 100},
      {at(41, 55), at(87, 25), (6 * (20 * 10 + 2) + 0) * 6 + 3 + 100},
      // The last block (42 N, 105 W), its south-east cell: the last record.
      {at(42, 5), at(105, 5), 8775},
      {at(42, 59, 59), at(105, 59, 59), (6 * 240 + 0) * 6 + 0 + 100},
      // Outside the rectangle.
      {at(30, 59, 59), at(90, 0), 0},
      {at(43, 0), at(90, 0), 0},
      {at(35, 0), at(85, 59, 59), 0},
      {at(35, 0), at(106, 0), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(gridRecord(h, c.lat, c.lon), c.record) << c.lat << " " << c.lon;
  EXPECT_EQ(gridLastRecord(h), 8775);
}

TEST(AlertGrid, TerrainBytes) {
  struct Case {
    // 20 and 21 stand on either side of the switch between the two decoding rules.
    int byte, hundreds;
  } cases[] = {{0, 63}, {10, 73}, {20, 83}, {21, 1}, {84, 64}, {255, 235}};
  for (const Case& c : cases) EXPECT_EQ(decodeTerrain(static_cast<uint8_t>(c.byte)), c.hundreds) << c.byte;
  for (int h = 1; h <= kHighestTerrain; ++h) {
    ASSERT_NE(encodeTerrain(h), kGridNoData);
    ASSERT_EQ(decodeTerrain(encodeTerrain(h)), h);
  }
  // Heights outside 1 to 235 do not come back as they went in, but as the nearest height that can
  // be stored.
  EXPECT_EQ(decodeTerrain(encodeTerrain(-3)), 1);
  EXPECT_EQ(decodeTerrain(encodeTerrain(300)), 235);
}

TEST(AlertGrid, HeaderRoundTripsAndBrokenFilesAreNoGrids) {
  GridHeader h = sampleRectangle();
  // 100 header bytes and 8675 cell bytes make exactly the 8775 records the header calls for, so
  // losing one byte must fail.
  std::string file = gridHeaderBytes(h) + std::string(static_cast<size_t>(gridLastRecord(h) - 100), '\x01');
  EXPECT_EQ(file.substr(0, 5), std::string("\x24\x1f\x2a\x56\x69", 5));
  GridHeader read;
  ASSERT_TRUE(readGridHeader(file, read));
  EXPECT_EQ(read.side, 6);
  EXPECT_EQ(read.lowLatitude, 31);
  EXPECT_EQ(read.highLongitude, 105);

  EXPECT_FALSE(readGridHeader(file.substr(0, file.size() - 1), read));  // cut short
  EXPECT_FALSE(readGridHeader(file.substr(0, 50), read));
  std::string noCells = file;
  noCells[0] = 0;
  EXPECT_FALSE(readGridHeader(noCells, read));
  std::string upsideDown = file;
  // Puts the low latitude at 43, above the high one of 42.
  upsideDown[1] = 43;
  EXPECT_FALSE(readGridHeader(upsideDown, read));

  TestStation st;
  setStationDir(st.dir());
  EXPECT_FALSE(alertGridsUsable());
  // The header is whole, but 4000 bytes are too few for its cells.
  st.write("ALERT/TCA.DB", file.substr(0, 4000));
  EXPECT_FALSE(alertGridsUsable());
  // One good grid is enough although TCA.DB is still cut short, and the lower-case name must be
  // found too.
  st.write("ALERT/topo.db", file);
  EXPECT_TRUE(alertGridsUsable());
}

}  // namespace
}  // namespace wd
