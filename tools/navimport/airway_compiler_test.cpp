// The airway compiler on a hand-made awy.dat whose chains, gap, shared
// segments and branch are known, read back through the planner's readers.
#include "tools/navimport/airway_compiler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/airway_keys.h"
#include "navdb/airway_reader.h"
#include "navdb/airway_stream.h"
#include "tools/navimport/airway_test_fixture.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"

namespace wd::navimport {
namespace {

const std::string kNav = airwayTestNavDat();

// Rows out of order and against the flight direction; V1-V2 shares a
// segment; V3 has a gap; V4 branches at DDD; Q and T routes cannot be typed.
const std::string kAwy =
    "I\n640 Version - data cycle 2013.10\n\n"
    "BBB    41.000000 -089.000000 ALPHA  41.000000 -089.600000 1 030 180 V1\n"
    "AAA    41.000000 -090.000000 ALPHA  41.000000 -089.600000 1 030 180 V1\n"
    "CCC    41.000000 -088.000000 BBB    41.000000 -089.000000 1 040 180 V1-V2\n"
    "CCC    41.000000 -088.000000 DDD    42.000000 -088.000000 1 050 180 V2-V4\n"
    "AAA    41.000000 -090.000000 BBB    41.000000 -089.000000 1 035 180 V3\n"
    "DDD    42.000000 -088.000000 EEE    43.000000 -088.000000 1 060 180 V3-V4\n"
    "DDD    42.000000 -088.000000 FFF    42.000000 -087.000000 1 045 180 V4\n"
    "AAA    41.000000 -090.000000 EEE    43.000000 -088.000000 2 180 450 J5-Q101\n"
    "AAA    41.000000 -090.000000 CCC    41.000000 -088.000000 1 030 180 T200\n"
    "AAA    41.000000 -090.000000 FAR    20.000000 -088.000000 1 030 180 V1\n"
    "99\n";

struct Fix {
  double lat, lon;  // degrees, east positive
  double variation;  // east positive
};

const std::map<std::string, Fix> kFixes{
    {"AAA", {41, -90, -2}}, {"BBB", {41, -89, -2}}, {"CCC", {41, -88, 3}}, {"DDD", {42, -88, 3}},
    {"EEE", {43, -88, 3}},  {"FFF", {42, -87, 3}},  {"ALPHA", {41, -89.6, 0}}};

// Haversine on the sphere of 1852 m per minute, and the initial true course.
void sphere(const Fix& a, const Fix& b, double& nm, double& course) {
  const double rad = std::numbers::pi / 180;
  double f1 = a.lat * rad, f2 = b.lat * rad, dl = (b.lon - a.lon) * rad;
  double h = std::pow(std::sin((f2 - f1) / 2), 2) + std::cos(f1) * std::cos(f2) * std::pow(std::sin(dl / 2), 2);
  nm = 2 * std::asin(std::sqrt(h)) / rad * 60;
  course = std::fmod(std::atan2(std::sin(dl) * std::cos(f2),
                                std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl)) /
                             rad +
                         360,
                     360);
}

class AirwayCompilerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setStationDir(st.dir());
    report = importAirwayTestData(kNav, kAwy);
  }

  // The tokens of an airway, every entry of its key read and split.
  std::vector<std::string> tokens(const std::string& name) {
    AirwayKeyList keys = readAirwayKeyList();
    AirwayTokens t(1000);
    for (int e = findAirwayEntry(keys, name); e != 0; e = findAirwayEntry(keys, name, e + 1)) {
      t.t += t.place[static_cast<size_t>(t.t)].empty() ? 0 : 1;
      splitStream(loadEntry("VICTORX.", kAirwayRecordLength, e), t);
      if (!keys.continues(e)) break;
    }
    std::vector<std::string> out;
    for (int p = 1; p <= t.t; ++p)
      if (t.place[static_cast<size_t>(p)] != " ") out.push_back(t.place[static_cast<size_t>(p)]);
    return out;
  }

  // Fixes only: "$AAA", "<ALPHA".
  std::vector<std::string> fixes(const std::string& name) {
    std::vector<std::string> out;
    for (const std::string& t : tokens(name))
      if (t[0] == '$' || t[0] == '<' || t[0] == '\'') out.push_back(t[0] == '<' ? left(t, 6) : t);
    return out;
  }

  TestStation st;
  ImportReport report;
};

TEST_F(AirwayCompilerTest, DesignatorsChainIntoTheirPieces) {
  EXPECT_EQ(fixes("V1"), (std::vector<std::string>{"$AAA", "<ALPHA", "$BBB", "$CCC"}));
  EXPECT_EQ(fixes("V2"), (std::vector<std::string>{"$BBB", "$CCC", "$DDD"}));
  // The gap: a second entry that starts with the crossover mark.
  EXPECT_EQ(fixes("V3"), (std::vector<std::string>{"$AAA", "$BBB", "'\xfb", "$DDD", "$EEE"}));
  // The branch: the trunk straight on, the spur a piece of its own.
  EXPECT_EQ(fixes("V4"), (std::vector<std::string>{"$CCC", "$DDD", "$EEE", "'\xfb", "$DDD", "$FFF"}));
  EXPECT_EQ(fixes("J5"), (std::vector<std::string>{"$AAA", "$EEE"}));
  bool branchReported = false;
  for (const Problem& p : report.notes["awy.dat"]) branchReported |= p.reason == "V4 branches at DDD: split into pieces";
  EXPECT_TRUE(branchReported);

  AirwayKeyList keys = readAirwayKeyList();
  // The RNAV routes: Q with the Jet keys, T with the Victor keys.
  EXPECT_EQ(fixes("Q101"), (std::vector<std::string>{"$AAA", "$EEE"}));
  EXPECT_EQ(fixes("T200"), (std::vector<std::string>{"$AAA", "$CCC"}));
  EXPECT_GT(findAirwayEntry(keys, "Q101"), keys.victorLast);
  EXPECT_LE(findAirwayEntry(keys, "T200"), keys.victorLast);
  EXPECT_EQ(report.kept["airways (Q)"], 1);
  EXPECT_EQ(report.kept["airways (T)"], 1);
  EXPECT_EQ(report.passed["awy.dat"]["airway segments with an end outside the region"], 1);
  // V1-V2, V2-V4, V3-V4 and J5-Q101 are each flown the same way by both airways.
  EXPECT_EQ(report.kept["airway shared pieces (COMBO)"], 4);
}

TEST_F(AirwayCompilerTest, LegsCarryDistanceMagneticCourseAndMea) {
  // V1: AAA, ALPHA, BBB, CCC with the MEAs of the base column.
  std::vector<std::string> t = tokens("V1");
  std::vector<std::string> path{"AAA", "ALPHA", "BBB", "CCC"};
  std::vector<int> mea{30, 30, 40};
  std::vector<std::string> legs, values;
  for (const std::string& s : t) {
    if (s[0] == '>') legs.push_back(s);
    if (s[0] == ']') values.push_back(s);
  }
  ASSERT_EQ(legs.size(), 3u);
  for (size_t i = 0; i < legs.size(); ++i) {
    const Fix& a = kFixes.at(path[i]);
    double nm, course;
    sphere(a, kFixes.at(path[i + 1]), nm, course);
    // ">" + distance x 1000 + course, then "---".
    std::string number = legs[i].substr(1, legs[i].size() - 4);
    EXPECT_EQ(legs[i].substr(legs[i].size() - 3), "---");
    int v = std::stoi(number);
    EXPECT_NEAR(static_cast<double>(v / 1000), nm, 0.51) << path[i];
    // Magnetic with the leg's start navaid's variation, or the next one's.
    double variation = path[i] == "ALPHA" ? kFixes.at("BBB").variation : a.variation;
    EXPECT_NEAR(static_cast<double>(v % 1000), course - variation, 1.01) << path[i];
    EXPECT_EQ(values[i], "]" + std::to_string(mea[i])) << path[i];
  }
  // ALPHA from the nearest VOR of V1: AAA's 092 magnetic radial (090 true, 2 W).
  EXPECT_EQ(t[3].substr(0, 6), "<ALPHA");
  EXPECT_EQ(t[3].substr(6), "092AAA");
}

// The contiguous United States of the full data (scripts/fetch-navdata,
// $WINGDESK_NAVDATA) and of the sample fit the pointer range of the .V files.
TEST(AirwayRecords, TheRegionFitsThePointerRange) {
  struct Case {
    const char* dir;
    Region region;
  } cases[] = {{WINGDESK_SAMPLE_DIR, Region{0, 90, 0, 180}},
               {std::getenv("WINGDESK_NAVDATA"), Region{24, 50, 66, 125}}};
  for (const Case& c : cases) {
    if (!c.dir) continue;
    TestStation st;
    setStationDir(st.dir());
    ImportReport r = importNavData(readNavData(c.dir), c.region);
    EXPECT_GT(r.kept["VICTORX.RAF records"], 0) << c.dir;
    EXPECT_LE(r.kept["VICTORX.RAF records"], kMaxAirwayRecord) << c.dir;
    EXPECT_LE(r.kept["COMBO.RAF records"], kMaxAirwayRecord) << c.dir;
  }
}

}  // namespace
}  // namespace wd::navimport
