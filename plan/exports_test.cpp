// The device formats beside their readers: escaping, each fix once, the
// FMS ends and vias, the data cycle, and the export directory's all or none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "common/cp437.h"
#include "plan/fms.h"
#include "plan/fpl.h"
#include "plan/gpx.h"
#include "plan/kml.h"
#include "plan/plan_exports.h"
#include "plan/xml_text.h"

namespace wd {
namespace {

namespace fs = std::filesystem;

PlanFix fix(const char* ident, PlanFixKind kind, double latDeg, double lonDegWest, const char* airway = "") {
  PlanFix f;
  f.ident = ident;
  f.kind = kind;
  f.latitude = latDeg * 3600;
  f.longitude = lonDegWest * 3600;
  f.airway = airway;
  return f;
}

FiledPlan sample() {
  FiledPlan p;
  p.fixes = {fix("KORD", PlanFixKind::kAirport, 41.982778, 87.906389),
             fix("JOT", PlanFixKind::kVortac, 41.546389, 88.318333),
             fix("A&B<\"C'>", PlanFixKind::kIntersection, 41.5, 89.0, "V8"),
             fix("A&B<\"C'>", PlanFixKind::kIntersection, 41.5, 89.0, "V8"),  // repeated: written once
             fix("4130N09000W", PlanFixKind::kLatLon, 41.5, 90.0),
             fix("DSM270025", PlanFixKind::kDmeFix, 41.4, 94.2),
             fix("KDEN", PlanFixKind::kAirport, 39.861667, 104.673056)};
  return p;
}

TEST(DeviceFormats, EachReaderGetsBackEveryFixOnceWithItsPosition) {
  FiledPlan plan = sample();
  std::vector<RoutePoint> points = routePoints(plan);
  ASSERT_EQ(points.size(), 6u);
  std::vector<ReadPoint> gpx = readGpx(gpxFile(points)), kml = readKml(kmlFile(points));
  FplPlan fpl = readFpl(fplFile(points));
  FmsPlan fms = readFms(fmsFile(points, "1310"));
  for (const auto* got : {&gpx, &kml, &fpl.route, &fms.points}) {
    ASSERT_EQ(got->size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR((*got)[i].latitude, points[i].latitude, 1e-6) << i;
      EXPECT_NEAR((*got)[i].longitude, points[i].longitude, 1e-6) << i;
    }
  }
  // Free text keeps the name, escaped and read back; a unit's identifier is
  // letters and digits.
  EXPECT_EQ(gpx[2].ident, "A&B<\"C'>");
  EXPECT_EQ(kml[2].ident, "A&B<\"C'>");
  EXPECT_EQ(gpx[2].type, "INT");
  EXPECT_NE(gpxFile(points).find("<name>A&amp;B&lt;&quot;C&apos;&gt;</name>"), std::string::npos);
  EXPECT_EQ(fpl.route[2].ident, "ABC");
  EXPECT_EQ(fpl.table.size(), 6u);
  EXPECT_EQ(fpl.route[3].type, "USER WAYPOINT");
  EXPECT_EQ(fpl.route[1].type, "VOR");
  EXPECT_EQ(fplIdentifier("k-den/2 long name"), "KDEN2LONGNAM");
}

TEST(DeviceFormats, FmsNamesItsEndsAndTheAirwaysFlown) {
  std::vector<RoutePoint> points = routePoints(sample());
  FmsPlan fms = readFms(fmsFile(points, "1310"));
  EXPECT_EQ(fms.cycle, "1310");
  EXPECT_EQ(fms.departure, "ADEP KORD");
  EXPECT_EQ(fms.destination, "ADES KDEN");
  EXPECT_EQ(fms.declared, 6);
  std::vector<std::string> want = {"1 ADEP", "3 DRCT", "11 V8", "28 DRCT", "28 DRCT", "1 ADES"};
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(fms.points[i].type + " " + fms.points[i].via, want[i]) << i;
  // A route between two navaids has no airport ends.
  std::vector<RoutePoint> middle(points.begin() + 1, points.end() - 1);
  fms = readFms(fmsFile(middle, "1310"));
  EXPECT_EQ(fms.departure, "DEP JOT");
  EXPECT_EQ(fms.destination, "DES DSM270025");
  EXPECT_EQ(fms.points.front().via, "DRCT");
}

TEST(DeviceFormats, DataCycleOfADate) {
  struct Case {
    const char* date;
    const char* cycle;
  } cases[] = {{"09-19-2013", "1310"}, {"01-10-2013", "1301"}, {"01-09-2013", "1213"}, {"01-02-2020", "2001"},
               {"12-31-2020", "2014"}, {"12-30-2020", "2013"}, {"not a date", "0000"}, {"02-30-2021", "0000"}};
  for (const Case& c : cases) EXPECT_EQ(airacCycle(c.date), c.cycle) << c.date;
}

// The coordinates are printf's "%.6f" to the byte, halves and all: the
// files written before it was made faster are the same.
TEST(DeviceFormats, DegreesAreTheFixedSixDigitsOfPrintf) {
  std::vector<double> values = {0.0, -0.0, 41.982778, -87.906389, 0.0000005, 0.0000015, -0.0000025, 1.2345675,
                                179.9999995, -180.0, 89.99999949999999, 1e-300, 123456789.123456789};
  std::mt19937_64 random(20261221);
  std::uniform_real_distribution<double> degrees(-180, 180);
  for (int i = 0; i < 20000; ++i) values.push_back(degrees(random));
  // Arc-seconds over 3600, as the route points make them.
  for (int s = -648000; s <= 648000; s += 997) values.push_back(s / 3600.0);
  // Exact halves of the sixth place (k/128) round to even; binary
  // fractions finer than it, and the ends of the integer conversion.
  for (int k = -3000; k <= 3000; ++k) {
    values.push_back(k / 128.0);
    values.push_back(std::ldexp(k, -20));
    values.push_back(std::ldexp(k, -27));
  }
  for (int e : {-1080, -75, -74, -73, -30, 51, 52, 53, 54, 70})
    for (double m : {1.0, -1.0, 1.5, 0.9999999999999999, -1.7}) values.push_back(std::ldexp(m, e));
  values.push_back(std::nan(""));
  values.push_back(-HUGE_VAL);
  for (double v : values) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.6f", v);
    ASSERT_EQ(degreesText(v), expected) << v;
  }
}

// Every byte is its code page 437 glyph in UTF-8 (byte 0 a blank), and
// only the five XML specials become entities.
TEST(DeviceFormats, XmlTextOfEveryByte) {
  const std::map<char, std::string> entities = {
      {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"}};
  std::string all;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    auto entity = entities.find(byte[0]);
    const std::string want = entity != entities.end() ? entity->second : b == 0 ? " " : cp437ToUtf8(byte);
    EXPECT_EQ(xmlText(byte), want) << b;
    EXPECT_EQ(xmlUnescaped(xmlText(byte)), b == 0 ? " " : cp437ToUtf8(byte)) << b;
    all += byte;
  }
  std::string appended = "x";
  appendXmlText(appended, all);
  EXPECT_EQ(appended, "x" + xmlText(all));
}

TEST(DeviceFormats, ExportDirectoryGetsAllFourOrNone) {
  std::string pattern = (fs::temp_directory_path() / "planexport-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path dir = pattern;
  const std::string texts[4] = {"g", "k", "f", "m"};
  EXPECT_EQ(copyExports(dir.string(), "KORD-KDEN", texts), "");
  std::ifstream fms(dir / "KORD-KDEN.fms");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fms), {}), "m");

  // The third name taken by a directory: the first two are not left behind.
  fs::create_directories(dir / "KORD-KMCI.fpl" / "full");
  std::string why = copyExports(dir.string(), "KORD-KMCI", texts);
  EXPECT_NE(why.find("EXPORT: "), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "KORD-KMCI.gpx"));
  EXPECT_FALSE(fs::exists(dir / "KORD-KMCI.kml"));
  EXPECT_FALSE(fs::exists(dir / "KORD-KMCI.fms"));
  EXPECT_FALSE(fs::exists(dir / "KORD-KMCI.gpx.tmp"));
  EXPECT_EQ(copyExports((dir / "gone").string(), "X", texts), "EXPORT: no " + (dir / "gone").string());
  fs::remove_all(dir);
}

TEST(DeviceFormats, FormatWords) {
  ExportFormat f{};
  EXPECT_TRUE(parseExportFormat("GPX", f));
  EXPECT_EQ(f, ExportFormat::kGpx);
  EXPECT_TRUE(parseExportFormat("fms", f));
  EXPECT_EQ(std::string(exportStationFile(f)), "PLAN.FMS");
  EXPECT_FALSE(parseExportFormat("pdf", f));
  EXPECT_FALSE(parseExportFormat("", f));
}

}  // namespace
}  // namespace wd
