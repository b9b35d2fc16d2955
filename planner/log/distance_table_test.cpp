/*
 * Checks the distance table on short hand-made fix lists, covering the to-navaid column, the
 * total, the long-stretch leg number with its message, and the cap on lines.
 */
#include "planner/log/distance_table.h"

#include <gtest/gtest.h>

namespace wd {
namespace {

const std::string kVorA = "$AAA1365AAA 84400000 9000001dT    2";
const std::string kVorB = "$BBB1365BBB 84410000 9000001dT    3";
const std::string kPosition = "<XRAYS   # 2...xlatlon403000 90000010002";

TEST(DistanceTable, DistancesToTheNextVorAndTheTotal) {
  // The fixes stand at 0, 5, 25, 60 and 67 nm; from the navaid at 60 the column counts to the last
  // fix, 67 - 60 = 7.
  DistanceTable t = computeDistanceTable({kPosition, ">  5360---", kVorA, "> 20360---", kPosition, "> 35360---",
                                          kVorB, ">  7360---", kPosition, "'<<<-End->>>"});
  EXPECT_EQ(t.toDme, (std::vector<int>{5, 55, 35, 7, 0}));
  EXPECT_EQ(t.total, 67);
  EXPECT_EQ(t.longVorLeg, 0);
}

TEST(DistanceTable, LongVorToVorStretchIsNamedByItsLastLeg) {
  // 600 + 500 nm between AAA and BBB over an intersection: leg 2 ends it.
  DistanceTable t = computeDistanceTable({kVorA, ">600090---", kPosition, ">500090---", kVorB});
  EXPECT_EQ(t.longVorLeg, 2);
  EXPECT_EQ(longVorLegText(t.longVorLeg), "# 2  VOR-VOR>999nm");
  EXPECT_EQ(t.toDme, (std::vector<int>{1100, 500, 0}));
}

TEST(DistanceTable, EmptyListAndAtMost181Distances) {
  EXPECT_EQ(computeDistanceTable({"'<<<-End->>>"}).total, 0);
  std::vector<std::string> list;
  for (int i = 0; i < 200; ++i) {
    list.push_back(kPosition);
    list.push_back(">  1360---");
  }
  DistanceTable t = computeDistanceTable(list);
  EXPECT_EQ(t.toDme.size(), kMaxDistanceTable);
  // The 200th leg has no fix after it, so 199 legs of 1 nm count.
  EXPECT_EQ(t.total, 199);
}

}  // namespace
}  // namespace wd
