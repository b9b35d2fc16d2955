// The router's matrix compiled from a hand-made awy.dat and read back through
// the planner's readers: every cell holds the airway drawn between its two
// VORs, or nothing.
#include "tools/navimport/router_compiler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_path.h"
#include "navdb/router_files.h"
#include "navdb/tlu.h"
#include "tools/navimport/airway_test_fixture.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"

namespace wd::navimport {
namespace {

const std::string kNav =
    airwayTestNavDat("2  41.50000000 -089.50000000    650   356  25    0.0 NN   NDB ONLY\n");

// V1 runs AAA-ALPHA-BBB-CCC (ALPHA an intersection), V2 shares BBB-CCC and
// goes on to DDD, V4 shares CCC-DDD and branches at DDD to EEE and FFF;
// V23A has a letter and J5 is high level. NN is no VOR.
const std::string kAwy =
    "I\n640 Version - data cycle 2013.10\n\n"
    "BBB    41.000000 -089.000000 ALPHA  41.000000 -089.600000 1 030 180 V1\n"
    "AAA    41.000000 -090.000000 ALPHA  41.000000 -089.600000 1 030 180 V1\n"
    "CCC    41.000000 -088.000000 BBB    41.000000 -089.000000 1 040 180 V1-V2\n"
    "CCC    41.000000 -088.000000 DDD    42.000000 -088.000000 1 050 180 V4-V2\n"
    "DDD    42.000000 -088.000000 EEE    43.000000 -088.000000 1 060 180 V4\n"
    "DDD    42.000000 -088.000000 FFF    42.000000 -087.000000 1 045 180 V4\n"
    "AAA    41.000000 -090.000000 FFF    42.000000 -087.000000 1 030 180 V23A\n"
    "NN     41.500000 -089.500000 AAA    41.000000 -090.000000 1 030 180 V9\n"
    "AAA    41.000000 -090.000000 EEE    43.000000 -088.000000 2 180 450 J5\n"
    "99\n";

class RouterCompilerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setStationDir(st.dir());
    importAirwayTestData(kNav, kAwy);
  }

  // Every non-empty cell of the type as "ROW-COLUMN" -> airway number text.
  std::map<std::string, std::string> cells(char type) {
    RouterList rows = readRouterRows(type), columns = readRouterColumns(type);
    int k = readRouterOffset(type);
    RecordFile matrix(routerMatrixPath(type), 2, RecordFile::Access::kReadOnly);
    std::map<std::string, std::string> out;
    for (int r = 1; r <= rows.count; ++r)
      for (int c = 1; c <= columns.count; ++c) {
        std::string w = cellAirway(matrix, routerCellRecord(r + 1, c + 1, columns.count), k);
        if (!w.empty()) out[rows.ids[static_cast<size_t>(r)] + "-" + columns.ids[static_cast<size_t>(c)]] = w;
      }
    return out;
  }

  TestStation st;
};

TEST_F(RouterCompilerTest, CellsHoldTheAirwaysDrawn) {
  // Intersections skipped; the lowest of two airways on one pair.
  std::map<std::string, std::string> expected{
      {"AAA-BBB", "1"}, {"BBB-AAA", "1"}, {"BBB-CCC", "1"}, {"CCC-BBB", "1"}, {"CCC-DDD", "2"},
      {"DDD-CCC", "2"}, {"DDD-EEE", "4"}, {"EEE-DDD", "4"}, {"DDD-FFF", "4"}, {"FFF-DDD", "4"}};
  EXPECT_EQ(cells('V'), expected);
  EXPECT_EQ(cells('J'), (std::map<std::string, std::string>{{"AAA-EEE", "5"}, {"EEE-AAA", "5"}}));
}

TEST_F(RouterCompilerTest, RowsRunSouthToNorthAndColumnsWestToEast) {
  RouterList rows = readRouterRows('V'), columns = readRouterColumns('V');
  EXPECT_EQ(rows.ids, (std::vector<std::string>{"", "AAA", "BBB", "CCC", "DDD", "FFF", "EEE", "END"}));
  EXPECT_EQ(columns.ids, (std::vector<std::string>{"", "AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "END"}));
  // The router finds a VOR at TLU index + 1.
  EXPECT_EQ(tlu(0, "DDD", rows.ids, 1, rows.count) + 1, 5);
}

TEST_F(RouterCompilerTest, DirectionSignsAndTheOffsetFromTheOtherTypesFile) {
  // Victor reads K from JROUTE.###, Jet from VROUTE.###.
  EXPECT_TRUE(fileExists("\\WINGDESK.DIR\\OMNI\\JROUTE.###"));
  EXPECT_TRUE(fileExists("\\WINGDESK.DIR\\OMNI\\VROUTE.###"));
  int k = readRouterOffset('V');
  RouterList columns = readRouterColumns('V');
  RecordFile matrix(routerMatrixPath('V'), 2, RecordFile::Access::kReadOnly);
  // AAA is row 1 and column 1; BBB row 2 and column 2.
  int16_t forward = getInt16(matrix.read(routerCellRecord(2, 3, columns.count)), 0);
  int16_t back = getInt16(matrix.read(routerCellRecord(3, 2, columns.count)), 0);
  EXPECT_EQ(forward, -back);
  EXPECT_EQ(std::abs(forward), 1 + k);
  EXPECT_NE(forward, kEmptyCell);
}

}  // namespace
}  // namespace wd::navimport
