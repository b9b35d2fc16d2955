// The alert grid compilers: the airspace grid from the Class B list and the
// terrain grid from synthetic elevation tiles.
#include "tools/navimport/alert_grids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tools/navimport/airports.h"
#include "tools/navimport/airspace_grid.h"
#include "tools/navimport/navdata.h"
#include "tools/navimport/terrain_grid.h"

namespace wd::navimport {
namespace {

// Arc-seconds of an angle, as CellBox holds them: at(38, 50) is 139800.
long at(int deg, int min, int sec = 0) { return deg * 3600L + min * 60 + sec; }

// 38-41 N, 88-91 W.
GridHeader testGrid() { return {.lowLatitude = 38, .highLatitude = 41, .lowLongitude = 88, .highLongitude = 91}; }

// The byte of the cell whose south-east corner is given.
char cellByte(const std::string& file, const GridHeader& h, long south, long east) {
  // 300 is half of a 10' cell, so the lookup uses the centre and never an edge that two cells
  // share.
  long record = gridRecord(h, static_cast<double>(south + 300), static_cast<double>(east + 300));
  // Record 0 means the point is outside the grid. '\0' matches no byte expected below, so such a
  // case fails instead of reading before the string.
  return record == 0 ? '\0' : file[static_cast<size_t>(record - 1)];
}

TEST(AlertGrids, EveryCellRecordKnowsItsBox) {
  GridHeader h = testGrid();
  CellBox box;
  ASSERT_FALSE(cellOf(h, 136 - 1, box));  // the unused block
  ASSERT_TRUE(cellOf(h, 136, box));
  EXPECT_EQ(box.south, at(38, 50));
  EXPECT_EQ(box.north, at(39, 0));
  EXPECT_EQ(box.east, at(88, 50));
  EXPECT_EQ(box.west, at(89, 0));
  // cellOf and gridRecord have to be inverses: the centre of each record's box must lead back to
  // the same record.
  for (long r = 136; r <= gridLastRecord(h); ++r) {
    ASSERT_TRUE(cellOf(h, r, box));
    ASSERT_EQ(gridRecord(h, static_cast<double>(box.south + box.north) / 2, static_cast<double>(box.east + box.west) / 2), r);
  }
  EXPECT_FALSE(cellOf(h, gridLastRecord(h) + 1, box));
  EXPECT_EQ(emptyGridFile(h).size(), static_cast<size_t>(gridLastRecord(h)));
}

// A file that cannot be opened gives an empty string here, so a wrong path shows up in the
// caller's check of the list, not at this point.
std::string shippedFacts() {
  std::ifstream in(WINGDESK_CLASS_B_FACTS, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(AlertGrids, ClassBListAgreesWithTheSourceData) {
  std::vector<ClassBAirport> list = parseClassBFacts(shippedFacts());
  ASSERT_GE(list.size(), 30u);
  NavData d = readNavData(WINGDESK_SAMPLE_DIR);
  // Counts the pairs compared, because the loop would also pass if no identifier matched.
  int compared = 0;
  for (const AirportRow& row : d.apt.rows) {
    for (const ClassBAirport& a : list) {
      Point p;
      if (row.ident != a.ident || !airportPosition(row, p)) continue;
      // The list holds west longitudes as positive and the airport rows as negative, hence the
      // sign change.
      EXPECT_LT(distanceNm(a.lat, -a.lon, p.lat, p.lon), 2.0) << a.ident;
      ++compared;
    }
  }
  EXPECT_GE(compared, 5);  // KORD, KMDW's neighbour and the others of the sample's region
  EXPECT_THROW(parseClassBFacts("KORD 41.9 north\n"), std::runtime_error);
  // Comment and blank lines are skipped, the area name keeps its inner space and the carriage
  // return is dropped.
  EXPECT_EQ(parseClassBFacts("# none\n\nKXYZ 40 90 SOME AREA\r\n").front().area, "SOME AREA");
}

// The airport stands on a corner of four cells, and a cell counts by its nearest point, not its
// centre. The north-east cell at 40 20 N, 89 30 W shows this: its nearest corner is 20' north and
// 20' of longitude (15 nm) east, 25 nm away, while its centre is about 31 nm away and would miss
// the limit.
TEST(AlertGrids, AirspaceCellsWithinThirtyMilesOfTheAirport) {
  GridHeader h = testGrid();
  std::string file = compileAirspaceGrid({{"KXYZ", 40, 90, "TEST"}}, h);
  ASSERT_EQ(file.size(), static_cast<size_t>(gridLastRecord(h)));
  EXPECT_EQ(file.substr(0, 100), gridHeaderBytes(h));
  struct Case {
    long south, east;
    char code;
    const char* why;
  } cases[] = {
      {at(39, 50), at(89, 50), 'B', "the airport's own cell"},
      {at(40, 20), at(89, 50), 'B', "20 nm north"},
      {at(40, 40), at(89, 50), '\x01', "40 nm north"},
      {at(39, 50), at(89, 20), 'B', "30' of longitude east: 23 nm"},
      {at(39, 50), at(89, 10), '\x01', "40' east: 30.6 nm"},
      {at(40, 20), at(89, 30), 'B', "north-east, nearest corner 25 nm"},
      {at(40, 20), at(89, 20), '\x01', "north-east, nearest corner 30.5 nm"},
      {at(39, 0), at(90, 30), '\x01', "far south-west"},
  };
  for (const Case& c : cases) EXPECT_EQ(cellByte(file, h, c.south, c.east), c.code) << c.why;
}

// An SRTM tile at 3 arc-seconds, every sample `metres`.
std::string hgtBytes(int16_t metres) {
  std::string bytes;
  // 1201 samples a side are 3600 / 3 plus one, since both edges of the degree are sampled.
  for (long i = 0; i < 1201L * 1201; ++i) {
    // High byte first: 100 m is stored as 00 64 and the void value -32768 as 80 00.
    bytes += static_cast<char>(static_cast<uint16_t>(metres) >> 8);
    bytes += static_cast<char>(metres & 0xff);
  }
  return bytes;
}
// Row 0 is the north edge and column 0 the west edge. In the tile below, row 600 is 30' south of
// 41 N and column 300 is 15' east of 90 W.
void setSample(std::string& bytes, long row, long col, int16_t metres) {
  size_t i = static_cast<size_t>(row * 1201 + col) * 2;
  bytes[i] = static_cast<char>(static_cast<uint16_t>(metres) >> 8);
  bytes[i + 1] = static_cast<char>(metres & 0xff);
}

TEST(AlertGrids, TerrainFromAnSrtmTile) {
  // N40W090: 40-41 N, 89-90 W. 100 m everywhere (329 ft, 4 hundreds, byte
  // 24); a 3000 m peak (9843 ft, 99, byte 119) on the edge 40 30 N at
  // 89 45 W; the cell 40 00-40 10 N, 89 00-89 10 W left void.
  std::string bytes = hgtBytes(100);
  setSample(bytes, 600, 300, 3000);
  // Both bounds are included because a sample on an edge counts for the cells on either side. If
  // row 1000, on 40 10 N, stayed at 100 m, the void cell would get byte 24 instead of 1.
  for (long row = 1000; row <= 1200; ++row)
    for (long col = 1000; col <= 1200; ++col) setSample(bytes, row, col, -32768);
  GridHeader h = testGrid();
  // Cells begin without a height, addRaster merges the samples in, and terrainGridFile writes the
  // highest of each cell as hundreds of feet rounded up, plus 20. One 3000 m sample therefore
  // outweighs all the 100 m ones around it.
  TerrainCells cells = emptyTerrain(h);
  addRaster(cells, hgtTile("n40w090.hgt", bytes));
  std::string file = terrainGridFile(cells);
  EXPECT_EQ(file.substr(0, 100), gridHeaderBytes(h));
  struct Case {
    long south, east;
    int byte;
    const char* why;
  } cases[] = {
      {at(40, 20), at(89, 40), 119, "the peak, south of its edge"},
      {at(40, 30), at(89, 40), 119, "the peak, north of its edge"},
      {at(40, 40), at(89, 40), 24, "beside the peak"},
      {at(40, 0), at(89, 0), 1, "the void cell"},
      {at(40, 10), at(89, 0), 24, "north of the void cell"},
      {at(39, 50), at(89, 50), 24, "south of the tile, touched by its edge row"},
      {at(39, 40), at(89, 50), 1, "south of the tile"},
      {at(40, 50), at(90, 50), 1, "west of the tile"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<uint8_t>(cellByte(file, h, c.south, c.east)), c.byte) << c.why;

  // The tile's corner comes from its name, in either letter case. Data one sample short, a name
  // without coordinates, and south or east tiles are each refused.
  EXPECT_THROW(hgtTile("N40W090.hgt", bytes.substr(2)), std::runtime_error);
  EXPECT_THROW(hgtTile("tile.hgt", bytes), std::runtime_error);
  EXPECT_THROW(hgtTile("S10W090.hgt", bytes), std::runtime_error);
  EXPECT_THROW(hgtTile("N40E010.hgt", bytes), std::runtime_error);
}

TEST(AlertGrids, TerrainFromAGtopoRasterInEitherByteOrder) {
  // 1 degree of 30" samples from 41 N, 90 W; 500 m, one 2000 m sample at
  // 40 54 45 N, 89 54 45 W (6562 ft, 66, byte 86), one NODATA sample.
  for (char order : {'M', 'I'}) {
    // The literal is made a std::string first so that + appends the order character; on a bare
    // literal it would move the pointer.
    std::string header = std::string("BYTEORDER      ") + order +
                         "\nLAYOUT BIL\nNROWS 120\nNCOLS 120\nNBANDS 1\nNBITS 16\n"
                         "ULXMAP -89.99583333333333\nULYMAP 40.99583333333333\n"
                         "XDIM 0.00833333333333\nYDIM 0.00833333333333\nNODATA -9999\n";
    std::string bytes;
    for (int i = 0; i < 120 * 120; ++i) {
      // Index 10 * 120 + 10 is row 10, column 10, whose centre lies 10.5 samples, or 5' 15", in
      // from the north and west edges.
      int16_t v = i == 10 * 120 + 10 ? 2000 : i == 119 * 120 + 119 ? -9999 : 500;
      auto hi = static_cast<char>(static_cast<uint16_t>(v) >> 8), lo = static_cast<char>(v & 0xff);
      bytes += order == 'M' ? std::string{hi, lo} : std::string{lo, hi};
    }
    GridHeader h = testGrid();
    TerrainCells cells = emptyTerrain(h);
    addRaster(cells, hdrRaster(header, bytes));
    std::string file = terrainGridFile(cells);
    EXPECT_EQ(static_cast<uint8_t>(cellByte(file, h, at(40, 50), at(89, 50))), 86) << order;
    // 500 m is 1641 ft, rounded up to 17 hundreds, and 20 is added as for the other tile.
    EXPECT_EQ(static_cast<uint8_t>(cellByte(file, h, at(40, 40), at(89, 50))), 17 + 20) << order;  // 1641 ft
    // ULXMAP and ULYMAP are the centre of the first sample, 15" inside the degree. The last row
    // thus lies at 40 00 15 N and, unlike an SRTM edge row, leaves the cell to the south without
    // data.
    EXPECT_EQ(static_cast<uint8_t>(cellByte(file, h, at(39, 50), at(89, 50))), 1) << order;
    EXPECT_THROW(hdrRaster(header, bytes.substr(1)), std::runtime_error);
    // The huge size has to be refused with a runtime_error; a bad_alloc or length_error from
    // trying to hold that many samples would fail the test.
    EXPECT_THROW(hdrRaster("NROWS 1e12\nNCOLS 1e12\nXDIM 1\nYDIM 1\nULXMAP 0\nULYMAP 0\n", bytes), std::runtime_error);
  }
}

}  // namespace
}  // namespace wd::navimport
