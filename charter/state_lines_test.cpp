// STATES.DB and the us-atlas topology it is compiled from.
#include "charter/state_lines.h"

#include <gtest/gtest.h>

namespace wd {
namespace {

TEST(StateLines, QuantisedArcsAreDeltaDecoded) {
  // Two arcs of a quantised topology: positions are running sums of the
  // deltas, scaled and translated; the geometries' own "arcs" are indexes.
  const char* json =
      R"({"type":"Topology","bbox":[-125,24,-66,50],"transform":{"scale":[0.5,0.25],"translate":[-100,40]},)"
      R"("objects":{"states":{"type":"GeometryCollection","geometries":[{"type":"Polygon","arcs":[[0,1]]}]}},)"
      R"("arcs":[[[0,0],[2,4],[-1,-1]],[[10,8],[0,-4]]]})";
  auto arcs = topoJsonArcs(json);
  ASSERT_EQ(arcs.size(), 2u);
  ASSERT_EQ(arcs[0].size(), 3u);
  EXPECT_DOUBLE_EQ(arcs[0][1].longitude, -99);
  EXPECT_DOUBLE_EQ(arcs[0][1].latitude, 41);
  EXPECT_DOUBLE_EQ(arcs[0][2].longitude, -99.5);
  EXPECT_DOUBLE_EQ(arcs[0][2].latitude, 40.75);
  EXPECT_DOUBLE_EQ(arcs[1][1].latitude, 41);
  EXPECT_TRUE(topoJsonArcs(R"({"type":"FeatureCollection"})").empty());
}

TEST(StateLines, FileKeepsTheLinesInsideTheExtent) {
  std::vector<std::vector<GeoPoint>> lines = {{{41, -88}, {42, -89}}, {{10, 10}, {11, 11}}};
  std::string file = stateLinesText(lines);
  auto read = readStateLines(file, {40, 43, -90, -87});
  ASSERT_EQ(read.size(), 1u);
  EXPECT_DOUBLE_EQ(read[0][1].longitude, -89);
  // A cut file gives the whole lines before the cut.
  EXPECT_EQ(readStateLines(file.substr(0, file.rfind("11.00000 11.00000")), {0, 50, -90, 20}).size(), 1u);
}

}  // namespace
}  // namespace wd
