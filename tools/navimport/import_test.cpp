/*
 * Imports navigation data into a test station directory and reads it back through the planner's
 * own readers, so writer and readers are checked against each other. The fixture points the
 * station directory at its own test station before a test body runs, and importer and readers then
 * meet only through the files there. Small texts in the four source formats, each with one
 * malformed line, cover reporting, region cuts and the extract. A shared round-trip helper repeats
 * the comparison over whole data directories, and the last test looks at fixes that only the
 * airway file places.
 */
#include "tools/navimport/import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "common/station_state.h"
#include "common/text_file.h"
#include "navdb/airway_keys.h"
#include "navdb/airport.h"
#include "navdb/navaid_list.h"
#include "navdb/navaid_records.h"
#include "navdb/navdb_paths.h"
#include "navdb/xsctn_record.h"
#include "tools/navimport/airports.h"
#include "navdb/xsctn_scan_testing.h"
#include "tools/navimport/data_cycle.h"
#include "tools/navimport/intersections.h"
#include "tools/navimport/navaids.h"
#include "tools/navimport/station_files.h"

namespace wd::navimport {
namespace {

using testing::findFixText;

// BAD fails on its frequency "abcde". IRK parses but has an east longitude, so the region leaves
// it out. The code 12 row is the DME half of ORD and must not become a second navaid.
const std::string kNav =
    "I\r\n"
    "810 Version - data cycle 2013.10, build 20131334, metadata NavXP810.\r\n"
    "\r\n"
    "2  39.38783333 -087.39769444      0   245  50    0.0 HU   YINNO NDB\r\n"
    "3  41.98766667 -087.90488889    650 11390  40    2.0 ORD  CHICAGO O'HARE IN VOR-DME\r\n"
    "12  41.98767222 -087.90488611    650 11390  40    0.0 ORD  CHICAGO O'HARE IN VOR-DME\r\n"
    "3  39.27944444 -094.73222222    784 11260 130    7.0 MKC  KANSAS CITY VORTAC\r\n"
    "3  41.98766667 -087.90488889    650 abcde  40    2.0 BAD  MALFORMED VOR\r\n"  // line 8
    "3  52.27000000  104.38833300   1626 11230 130   -2.0 IRK  IRKUTSK VOR-DME\r\n"
    "99\r\n";

// PAPPX lacks its longitude, so its row has two columns where the 600 layout needs three.
const std::string kFix =
    "I\r\n"
    "600 Version - data cycle 2013.10, build 20131334, metadata FixXP700.\r\n"
    "\r\n"
    " 41.406667 -088.029722 BACEN\r\n"
    " 41.419167 -087.724722 DENNT\r\n"
    " 42.269972 -087.607203 PAPPI\r\n"
    " 42.2 PAPPX\r\n"  // line 7
    " 39.5 -094.5 ZZ\r\n"
    "99\r\n";

// The short BDF row ends before the second position and is reported. The IRK row is well formed,
// but both its ends lie outside the region.
const std::string kAwy =
    "I\r\n"
    "640 Version - data cycle 2013.10, build 20131334, metadata AwyXP700.\r\n"
    "\r\n"
    "BDF  41.159722 -089.587861 JOT  41.546 -088.318 2 180 450 J60\r\n"
    "BDF  41.159722 -089.587861 JOT\r\n"  // line 5
    "IRK  52.27 104.38 XYZ 53.0 105.0 2 180 450 B123\r\n"
    "99\r\n";

// The 14R runway row breaks off after its first latitude. KORD keeps two whole runways and KMKC
// has one, which the position and midpoint checks below depend on.
const std::string kApt =
    "I\r\n"
    "1000 Version - data cycle 2013.10, build 20131335, metadata AptXP1000.\r\n"
    "\r\n"
    "1      668 1 0 KORD CHICAGO OHARE INTL\r\n"
    "100   45.72   1   0 0.00 1 3 0 10   41.96899478 -087.93153178    0.00   60.96 3  2 1 0 28   41.96906900 "
    "-087.88372800    0.00   67.06 3  2 1 0\r\n"
    "100   45.72   1   0 0.00 1 3 0 04R  41.95332800 -087.89941900    0.00   60.96 3  8 1 0 22L  41.96992200 "
    "-087.87974400    0.00   60.96 3  8 1 0\r\n"
    "110 2 0.25 150.29 A2 Taxiway\r\n"
    "100   45.72   1   0 0.00 1 3 0 14R  41.99043540\r\n"  // line 8
    "\r\n"
    "1      759 1 0 KMKC Charles B Wheeler Downtown\r\n"
    "100   46.02   2   0 0.00 0 2 0 01   39.11495521 -094.59527133    0.00  114.00 3  0 0 1 19   39.13370679 "
    "-094.58985068   60.96    0.00 3  6 0 0\r\n"
    "99\r\n";

// South, north, then the two longitudes counted in degrees west, so -87.9 in the data lies between
// 80 and 100.
const Region kRegion{30, 45, 80, 100};

// Whole arc-seconds of a DDMMSS / DDDMMSS text.
long secondsOf(std::string_view dms) {
  long v = static_cast<long>(val(dms));
  // For 415755 this is 41 * 3600 + 57 * 60 + 55 = 151075.
  return v / 10000 * 3600 + v / 100 % 100 * 60 + v % 100;
}

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override { setStationDir(st.dir()); }
  TestStation st;
};

TEST_F(ImportTest, ThePlannersReadersFindWhatWasImported) {
  NavData data = parseNavData(kNav, kFix, kAwy, kApt);
  ImportReport report = importNavData(data, kRegion);

  // Malformed lines are reported with their numbers, and the rest imported.
  std::map<std::string, std::vector<long>> malformed;
  for (const FileReport& f : report.files)
    for (const Problem& p : f.problems) malformed[f.name].push_back(p.line);
  // The whole map is compared, so an extra problem in any of the files fails the test as well as a
  // missing one.
  EXPECT_EQ(malformed, (std::map<std::string, std::vector<long>>{
                           {"nav.dat", {8}}, {"fix.dat", {7}}, {"awy.dat", {5}}, {"apt.dat", {8}}}));

  NavaidList list = readNavaidList();
  // Slot 0, seven placeholder lines, the navaids HU, MKC and ORD, and the closing "~~~".
  EXPECT_EQ(list.ids.size(), 1u + 7 + 3 + 1);
  EXPECT_EQ(list.ids[8], "HU");
  EXPECT_EQ(list.ids.back(), "~~~");
  EXPECT_EQ(list.count, list.navaids());

  NavaidFind ord = findNavaid(list, "ORD");
  ASSERT_TRUE(ord.found);
  NavaidData d = readNavaid(list, ord);
  EXPECT_EQ(frequencyDisplay(d.navaidText), "113.90");
  // 113.90 MHz pairs with channel 86: 70 + (11390 - 11230) / 10.
  EXPECT_EQ(d.navaid.dmeChannel, 86);
  EXPECT_EQ(d.navaidText.substr(10, 3), " 86");
  // 41.98766667 degrees is 41 59'15.6'', which is rounded to the nearest second, not cut.
  EXPECT_EQ(latitudeDisplay(d.navaidText), "41 59'16''");
  EXPECT_EQ(longitudeDisplay(d.navaidText), "087 54'18''");
  EXPECT_EQ(d.latitude, 41 * 3600 + 59 * 60 + 16);
  EXPECT_EQ(d.longitude, 87 * 3600 + 54 * 60 + 18);
  EXPECT_EQ(d.navaidText.substr(26, 3), "d  ");
  EXPECT_EQ(variationText(d.station), " 2E");
  EXPECT_EQ(d.station.elevation, 650);

  NavaidFind hu = findNavaid(list, "HU");
  EXPECT_EQ(hu.index, 8);                                                  // the first real navaid sits at line 8
  // The code is 24 and the last digit 5; shown the way a VHF frequency is, 1 024 5 reads 102.45.
  EXPECT_EQ(frequencyDisplay(readNavaid(list, hu).navaidText), "102.45");  // 245 kHz
  EXPECT_EQ(readNavaid(list, hu).station.variation, 2);                    // ORD is the nearest VOR

  NavaidFind none = findNavaid(list, "IRK");
  EXPECT_FALSE(none.found);
  // A search that fails still gives an index, that of the list's last line, so callers must test
  // found first.
  EXPECT_EQ(none.index, list.lastLine());

  // The broken 14R row adds no midpoint, so the position expected below comes from the two whole
  // runways alone.
  AirportFind kord = findAirport("KORD");
  ASSERT_TRUE(kord.available);
  ASSERT_GT(kord.index, 0);
  // The mean of the two runway midpoints: 41.9653 N, 87.8986 W.
  EXPECT_EQ(kord.positionText, "415755  875355");
  EXPECT_EQ(kord.record.elevation, 668);
  // The name comes back from its record with trailing padding, hence the trim.
  EXPECT_EQ(trimRight(kord.record.name), "CHICAGO OHARE INTL");
  EXPECT_GT(findAirport("KMKC").index, 0);

  std::string index = st.read("XSCTN/XSCTN.V"), raf = st.read("XSCTN/XSCTN.RAF");
  // Cycle 2013.10 is stored as YYNN at the start of the index, ahead of the fixes.
  EXPECT_EQ(index.substr(0, 5), "1310 ");
  std::string pappi = findFixText(index, raf, "PAPPI");
  // Six characters of latitude, seven of longitude and three more, which are blank when the fix is
  // given by position.
  ASSERT_EQ(pappi.size(), 16u);
  EXPECT_EQ(pappi.substr(13), "   ");  // a position fix
  // 42.269972 * 3600 rounds to 152172 seconds, stored as 421612.
  EXPECT_EQ(secondsOf(pappi.substr(0, 6)), std::lround(42.269972 * 3600));
  EXPECT_EQ(secondsOf(pappi.substr(6, 7)), std::lround(87.607203 * 3600));
  EXPECT_NE(findFixText(index, raf, "ZZ"), "");
  EXPECT_EQ(findFixText(index, raf, "PAPPX"), "");

  // J60 inside the region becomes an airway; the segment in Asia lies outside.
  EXPECT_EQ(report.kept["airways (Jet)"], 1);
  EXPECT_EQ(report.passed["awy.dat"]["airway segments with an end outside the region"], 1);
  EXPECT_EQ(findAirwayEntry(readAirwayKeyList(), "J60"), 1);
}

TEST_F(ImportTest, ExtractKeepsTheRegionInTheSameFormats) {
  NavData data = parseNavData(kNav, kFix, kAwy, kApt);
  std::string out = st.dir() + "/extract";
  // The box holds MKC, the fix ZZ and KMKC, but no end of an airway segment.
  extractNavData(data, Region{39, 40, 94, 95}, out);  // around Kansas City
  NavData again = readNavData(out);
  // No problems means the malformed lines were not copied, ended that the closing "99" was
  // written, and the cycle that the head lines survived.
  for (const FileReport* r : {&again.nav.report, &again.fix.report, &again.awy.report, &again.apt.report}) {
    EXPECT_TRUE(r->problems.empty()) << r->name;
    EXPECT_TRUE(r->ended) << r->name;
    EXPECT_EQ(r->cycle, "2013.10") << r->name;
  }
  ASSERT_EQ(again.nav.rows.size(), 1u);
  EXPECT_EQ(again.nav.rows[0].ident, "MKC");
  ASSERT_EQ(again.fix.rows.size(), 1u);
  EXPECT_EQ(again.fix.rows[0].name(), "ZZ");
  // With no segment kept the file still has its head and end lines, so it reads back as a whole
  // file without rows.
  EXPECT_TRUE(again.awy.rows.empty());
  ASSERT_EQ(again.apt.rows.size(), 1u);
  EXPECT_EQ(again.apt.rows[0].ident, "KMKC");
  EXPECT_EQ(again.apt.rows[0].runwayMidpoints.size(), 1u);
}

TEST_F(ImportTest, StationFilesAreWhatTheProgramsRead) {
  StationSetup s{"FBO NORTH", cycleEffectiveDate("2013.10"), 6, "12-20-2026", "10:15:00"};
  writeStationFiles(s);
  StationSettings v = readSettings();
  EXPECT_EQ(v.text[1], "09-19-2013");
  EXPECT_EQ(v.text[4], "FBO NORTH");
  EXPECT_EQ(v.text[0], "12-20-2026");
  EXPECT_EQ(readZuluOffset(), 6);
  EXPECT_EQ(readIdFile().name, "GUEST");
  LastRun run = readLastRun();
  EXPECT_EQ(run.navDataDate, "09-19-2013");
  // 10:15:00 is 10 * 3600 + 15 * 60 = 36900 seconds after midnight.
  EXPECT_EQ(run.endSeconds, 36900);
  TextInput faa("FAAFORM");
  std::vector<std::string> fields;
  for (int i = 0; i < 16; ++i) fields.push_back(faa.readField());
  EXPECT_EQ(fields[10], "120");
  EXPECT_EQ(fields[12], "3000");
  EXPECT_EQ(fields[14], "12000");
  EXPECT_EQ(fields[15], "\x9f");

  // A second run keeps the operator's settings and takes the new date.
  st.write("ZULU.BAS", " 5 \r\n");
  // Field 5 stands for a setting the operator changed, and the offset was just set to 5. The
  // second setup asks for offset 7, which must not replace it.
  setSettingsField(v, 5, "KEEP");
  writeSettings(v, "12-20-2026", "10:15:00");
  writeStationFiles({"", "01-02-2020", 7, "12-21-2026", "11:00:00"});
  v = readSettings();
  EXPECT_EQ(v.text[1], "01-02-2020");
  EXPECT_EQ(v.text[4], "FBO NORTH");
  EXPECT_EQ(v.text[5], "KEEP");
  EXPECT_EQ(readZuluOffset(), 5);

  EXPECT_THROW(writeStationFiles({"A, B", "01-02-2020", 7, "12-21-2026", "11:00:00"}), RuntimeError);
}

// Importer, station files and the planner's readers: every navaid, airport
// and intersection of the region is found where the data puts it, to the
// nearest arc-second.
void expectRoundTrip(const std::string& dataDir, const Region& region, long minNavaids, long minAirports,
                     long minFixes) {
  NavData data = readNavData(dataDir);
  // Passing data as an lvalue picks the overload that leaves the rows alone. With std::move they
  // would be freed, and the comparisons below would have nothing to compare with.
  importNavData(data, region);

  // The files hold unsigned arc-seconds, so the sign of a west longitude is dropped first. Half a
  // second is the largest error that rounding to whole seconds can make.
  auto near = [](double stored, double degrees) { return std::fabs(stored - std::fabs(degrees) * 3600) <= 0.5; };

  NavaidList list = readNavaidList();
  // One identifier may have several rows, such as a VOR and its DME or two distant stations, so a
  // match with any of them is accepted.
  std::multimap<std::string, const NavRow*> navRows;
  for (const NavRow& r : data.nav.rows) navRows.emplace(r.ident, &r);
  long navaids = 0;
  // Starts after the placeholder lines and stops before the closing line, neither of which has a
  // row in the data.
  for (int k = kPlaceholders + 1; k < list.lastLine(); ++k) {
    const std::string& id = list.ids[static_cast<size_t>(k)];
    NavaidFind f = findNavaid(list, id);
    ASSERT_TRUE(f.found) << id;
    // Finding the identifier at its own line also shows that no earlier or later duplicate answers
    // for it.
    ASSERT_EQ(f.index, k) << id;
    NavaidData d = readNavaid(list, f);
    bool matched = false;
    auto [lo, hi] = navRows.equal_range(id);
    for (auto it = lo; it != hi; ++it)
      matched |= near(d.latitude, it->second->lat) && near(d.longitude, it->second->lon);
    EXPECT_TRUE(matched) << id;
    ++navaids;
  }
  // Without a minimum, an import that wrote no navaids would pass, since the loop would never run.
  EXPECT_GE(navaids, minNavaids);

  std::map<std::string, Point> airportAt;
  for (const AirportRow& a : data.apt.rows) {
    Point p;
    // emplace keeps the first position when an identifier occurs twice.
    if (airportPosition(a, p) && contains(region, p.lat, p.lon)) airportAt.emplace(a.ident, p);
  }
  TextInput ids(kAirportIds);
  long airports = 0;
  // Lines are counted from 1, and the index findAirport returns has to be the line the identifier
  // stands on.
  for (int line = 1; !ids.eof(); ++line) {
    std::string id = ids.readLine();
    AirportFind f = findAirport(id);
    ASSERT_EQ(f.index, line) << id;
    EXPECT_TRUE(near(airportLatitude(f.record), airportAt[id].lat)) << id;
    EXPECT_TRUE(near(airportLongitude(f.record), airportAt[id].lon)) << id;
    ++airports;
  }
  EXPECT_GE(airports, minAirports);

  std::string index = readWholeFile(kXsctnIndex), raf = readWholeFile(kXsctnData);
  std::multimap<std::string, const FixRow*> fixRows;
  // Only names of at most five capitals and digits are expected back; rows with other names are
  // not compared.
  for (const FixRow& r : data.fix.rows)
    if (contains(region, r.lat, r.lon) && r.name().size() <= 5 &&
        r.name().find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string::npos)
      fixRows.emplace(std::string(r.name()), &r);
  long fixes = 0;
  // upper_bound steps to the next distinct name, so a name with several rows is looked up once and
  // checked against all of them.
  for (auto it = fixRows.begin(); it != fixRows.end(); it = fixRows.upper_bound(it->first)) {
    std::string text = findFixText(index, raf, it->first);
    ASSERT_EQ(text.size(), 16u) << it->first;
    bool matched = false;
    auto [lo, hi] = fixRows.equal_range(it->first);
    for (auto r = lo; r != hi; ++r)
      matched |= near(static_cast<double>(secondsOf(text.substr(0, 6))), r->second->lat) &&
                 near(static_cast<double>(secondsOf(text.substr(6, 7))), r->second->lon);
    EXPECT_TRUE(matched) << it->first;
    ++fixes;
  }
  EXPECT_GE(fixes, minFixes);
}

#ifdef WINGDESK_SAMPLE_DIR
TEST_F(ImportTest, SampleRoundTripsToTheArcSecond) {
  // The box takes in the whole northern and western quarter of the globe; the numbers are lower
  // bounds, not exact counts.
  expectRoundTrip(WINGDESK_SAMPLE_DIR, Region{0, 90, 0, 180}, 700, 3000, 15000);
}
#endif

// The same over the contiguous United States of the full data, when it has
// been fetched (scripts/fetch-navdata) into $WINGDESK_NAVDATA.
TEST_F(ImportTest, FullDataRoundTripsToTheArcSecond) {
  const char* dir = std::getenv("WINGDESK_NAVDATA");
  if (!dir) GTEST_SKIP() << "WINGDESK_NAVDATA names no fetched data";
  expectRoundTrip(dir, Region{24, 50, 66, 125}, 2000, 15000, 60000);
}

TEST(PositionFixText, LatLonTextOfWholeSeconds) {
  EXPECT_EQ(positionFixText(41 * 3600 + 5 * 60 + 7, 87 * 3600 + 45 * 60 + 30), "410507 874530   ");
  // Degrees are padded with blanks but minutes and seconds with zeros, so 5 degrees north gives "
  // 50000".
  EXPECT_EQ(positionFixText(5 * 3600, 105 * 3600 + 59), " 500001050059   ");
  // The limits are 90 and 180 degrees in seconds. Neither step shares a factor with 60, so the
  // samples run through all sixty values of the seconds instead of repeating a few.
  for (long lat = 0; lat <= 324000; lat += 997)
    for (long lon = lat % 3; lon <= 648000; lon += 7919) {
      char want[96];
      std::snprintf(want, sizeof want, "%2ld%02ld%02ld%3ld%02ld%02ld   ", lat / 3600, lat / 60 % 60, lat % 60,
                    lon / 3600, lon / 60 % 60, lon % 60);
      ASSERT_EQ(positionFixText(lat, lon), want) << lat << " " << lon;
    }
}

// Every end of a sample airway segment inside the box resolves to the
// position awy.dat gives it, whether or not fix.dat lists it (PROPS, on V6
// between DSM and SINGR, is one it lacks).
TEST_F(ImportTest, AirwayFixesTheFixFileLacksAreIntersections) {
  const Region box{31, 43, 86, 106};
  ImportReport report = importNavData(readNavData(WINGDESK_SAMPLE_DIR), box);
  // An exact count for this sample and this box; changing either one changes it.
  EXPECT_EQ(report.kept["intersections from the airway data alone"], 43);
  std::string index = st.read("XSCTN/XSCTN.V"), raf = st.read("XSCTN/XSCTN.RAF");
  std::string pr = findFixText(index, raf, "PROPS");
  ASSERT_EQ(pr.size(), 16u);
  EXPECT_EQ(secondsOf(pr.substr(0, 6)), std::lround(41.455959 * 3600));
  EXPECT_EQ(secondsOf(pr.substr(6, 7)), std::lround(93.259000 * 3600));

  // The sample files are split here with plain streams, not the importer's reader, so a fault in
  // that reader cannot hide itself by affecting both sides.
  std::map<std::string, long> navIdents;
  std::string line;
  {
    std::ifstream nav(std::string(WINGDESK_SAMPLE_DIR) + "/nav.dat");
    while (std::getline(nav, line)) {
      std::istringstream c(line);
      std::string code, lat, lon, elev, freq, range, extra, ident;
      if (c >> code >> lat >> lon >> elev >> freq >> range >> extra >> ident) navIdents[ident] = 1;
    }
  }
  std::map<std::string, long> fixNames;
  {
    std::ifstream fix(std::string(WINGDESK_SAMPLE_DIR) + "/fix.dat");
    while (std::getline(fix, line)) {
      std::istringstream c(line);
      std::string lat, lon, name;
      if (c >> lat >> lon >> name) fixNames[name] = 1;
    }
  }
  std::ifstream awy(std::string(WINGDESK_SAMPLE_DIR) + "/awy.dat");
  long checked = 0, lacking = 0;
  while (std::getline(awy, line)) {
    std::istringstream c(line);
    std::string a, b, names;
    double alat, alon, blat, blon;
    int level, base, top;
    // Head lines, the blank line and the closing "99" fail one of these conversions and are passed
    // over.
    if (!(c >> a >> alat >> alon >> b >> blat >> blon >> level >> base >> top >> names)) continue;
    if (!contains(box, alat, alon) || !contains(box, blat, blon)) continue;
    // A result of 0 means the first character is Q or T; segments whose names begin so are not
    // checked.
    if (names.find_first_of("QT") == 0) continue;
    for (auto [name, lat, lon] : {std::tuple{a, alat, alon}, std::tuple{b, blat, blon}}) {
      // An end that shares its identifier with a navaid is not looked up as an intersection.
      if (navIdents.count(name)) continue;
      std::string text = findFixText(index, raf, name);
      ASSERT_EQ(text.size(), 16u) << name;
      ++checked;
      if (fixNames.count(name)) continue;  // fix.dat's position is the one kept
      ++lacking;
      EXPECT_NEAR(static_cast<double>(secondsOf(text.substr(0, 6))), lat * 3600, 0.5) << name;
      // West longitudes are negative in awy.dat and unsigned in the fix text, hence the minus
      // sign.
      EXPECT_NEAR(static_cast<double>(secondsOf(text.substr(6, 7))), -lon * 3600, 0.5) << name;
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_GT(lacking, 43);  // segment ends, each fix counted once per end
}

}  // namespace
}  // namespace wd::navimport
