// The winds index: which navaid a bulletin site files under and which
// navaids take its winds, on small cases and on the sample station, and a
// whole filing of a bulletin for the sample's sites.
#include "tools/navimport/winds_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/navaid_list.h"
#include "shell/state/shell_state.h"
#include "shell/winds/winds_filing.h"
#include "shell/winds/winds_viewer.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"

namespace wd::navimport {
namespace {

// Great-circle distance on a sphere of 3440.065 nm, degrees west positive.
double greatCircleNm(double lat1, double lon1, double lat2, double lon2) {
  // Haversine formula, kept apart from the distanceNm that the index is built with, so the sample
  // tests don't check that function against itself. The factor r turns degrees into radians.
  const double r = M_PI / 180;
  double a = std::sin((lat2 - lat1) * r / 2), b = std::sin((lon2 - lon1) * r / 2);
  double h = a * a + std::cos(lat1 * r) * std::cos(lat2 * r) * b * b;
  return 2 * 3440.065 * std::asin(std::sqrt(h));
}

// Covers each outcome of buildWindsIndex on positions simple enough to work out by hand: own
// navaid, namesake too far away, substitute, dropped site, dependent and uncovered navaid.
TEST(WindsIndex, SitesAndDependents) {
  // One degree of latitude is 60 nm.
  std::vector<StationNavaid> navaids = {
      {8, "AAA", 40.0, 90.0, true},   // site AAA's own
      {9, "BBB", 42.0, 90.0, true},   // a navaid BBB 120 nm from site BBB
      {10, "CCC", 40.5, 92.0, false}, // an NDB near site CX
      {11, "DDD", 40.6, 92.0, true},  // the VOR near site CX
      {12, "EEE", 41.0, 90.0, true},  // 60 nm from AAA
      {13, "FFF", 40.0, 98.0, true},  // far from every site
      {14, "GGG", 40.7, 92.1, true},
  };
  // AAA lies 3 nm from its navaid and claims it. BBB is 120 nm from its namesake, past the 30 nm
  // limit. CX sits right on CCC, but that is an NDB, so it takes DDD at 6 nm rather than GGG at
  // about 13. ZZZ has nothing within 40 nm, and H51 has neither a navaid nor a position.
  std::vector<WindsSite> sites = {
      {"AAA", true, 40.05, 90.0}, {"BBB", true, 40.0, 90.0}, {"CX", true, 40.5, 92.0},
      {"ZZZ", true, 30.0, 70.0},  {"H51", false},
  };
  WindsIndex index = buildWindsIndex(sites, navaids);

  std::map<std::string, std::string> subst;
  for (const Substitution& s : index.substitutions) subst[s.ident] = s.replacement;
  // AAA and BBB are absent because a navaid bears their identifier; "xxx" marks a site whose line
  // is dropped.
  EXPECT_EQ(subst, (std::map<std::string, std::string>{{"CX", "DDD"}, {"ZZZ", "xxx"}, {"H51", "xxx"}}));
  ASSERT_EQ(index.stations.size(), 2u);
  EXPECT_EQ(index.stations[0].record, 8);
  // Navaid BBB is a dependent like others: 117 nm from site AAA against about 127 from CX. EEE is
  // 57 nm from AAA.
  EXPECT_EQ(index.stations[0].dependents, (std::vector<int>{9, 12}));
  EXPECT_EQ(index.stations[1].record, 11);
  EXPECT_EQ(index.stations[1].dependents, (std::vector<int>{10, 14}));
  // FFF is some 276 nm from CX, the nearer reporter, which is well past the 150 nm limit.
  EXPECT_EQ(index.uncovered, 1);
  EXPECT_EQ(index.dropped, 2);
  ASSERT_EQ(index.notes.size(), 1u);
  EXPECT_NE(index.notes[0].find("BBB lies 120 nm"), std::string::npos) << index.notes[0];
}

TEST(WindsSites, ListAndBulletinIdentifiers) {
  TestStation dir;
  // Mixes a comment, a blank line and both line endings; "- -" stands for an unknown position.
  dir.write("sites.txt", "# comment\nABQ 35.04 106.82\r\nH51 - -\n\n");
  auto list = readWindsSiteList(dir.path("sites.txt"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0].hasPosition);
  EXPECT_DOUBLE_EQ(list[0].lon, 106.82);
  EXPECT_FALSE(list[1].hasPosition);
  // In turn: a missing longitude, a fourth field, a lower-case identifier, a latitude past 90 and
  // an identifier given twice.
  for (const char* bad : {"ABQ 35.04\n", "ABQ 35 106 x\n", "abq 35 106\n", "ABQ 95 106\n", "ABQ 1 1\nABQ 2 2\n"}) {
    dir.write("bad.txt", bad);
    EXPECT_THROW(readWindsSiteList(dir.path("bad.txt")), std::runtime_error) << bad;
  }
  EXPECT_THROW(readWindsSiteList(dir.path("missing.txt")), std::runtime_error);
  // No site at all would compile an index that drops every bulletin line.
  for (const char* empty : {"", "# only a comment\n\n"}) {
    dir.write("empty.txt", empty);
    EXPECT_THROW(readWindsSiteList(dir.path("empty.txt")), std::runtime_error) << empty;
  }
  // In turn: an empty file, text without winds, and a winds line with no FT line before it.
  for (const char* notBulletin : {"", "VALID 201800Z\r\nNO WINDS TODAY\r\n", "ABQ 2915 3022+05\r\n"}) {
    dir.write("NOTFB.DAT", notBulletin);
    EXPECT_THROW(bulletinSiteIdents(dir.path("NOTFB.DAT")), std::runtime_error) << notBulletin;
  }

  dir.write("FBOW1.DAT",
            "VALID 201800Z\r\n"
            "ZZZ 2915 3022+05 3126+00 3231-05 3342-17 3450-29 345845 346052 346258\r\n"  // no layout yet
            "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\r\n"
            "ABQ 2915 3022+05 3126+00 3231-05 3342-17 3450-29 345845 346052 346258\r\n"
            "BRO 1420 1625+18 1930+12 2035+07 2245-06\r\n"
            "DEN 2915 3022\r\n"
            "FT   45000  53000\r\n"
            "ABQ 750945 760952\r\n"
            "YQT 750945 760952\r\n");
  // ZZZ stands before the first FT line and DEN has just two groups, so neither counts, while BRO
  // passes with five. ABQ appears in both sections but is listed once, and YQT is found though it
  // is in the second alone.
  EXPECT_EQ(bulletinSiteIdents(dir.path("FBOW1.DAT")), (std::vector<std::string>{"ABQ", "BRO", "YQT"}));
  // ABQ takes its position from the list; YQT isn't in it and is still returned, without a
  // position.
  auto sites = sitesOfBulletin({"ABQ", "YQT"}, list);
  ASSERT_EQ(sites.size(), 2u);
  EXPECT_TRUE(sites[0].hasPosition);
  EXPECT_EQ(sites[1].ident, "YQT");
  EXPECT_FALSE(sites[1].hasPosition);
}

// Imports the sample and builds its index once for the whole suite, since the tests share the
// station. A test that writes to the station changes it for those that run after it.
class SampleWindsIndex : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    station_ = new TestStation;
    // The import, readStationNavaids and writeWindsIndex work on the current station directory, so
    // it must be set before them, and the import must come before the navaids are read.
    setStationDir(station_->dir());
    importNavData(readNavData(WINGDESK_SAMPLE_DIR), Region{0, 90, 0, 180});
    sites_ = new std::vector<WindsSite>(readWindsSiteList(WINGDESK_WINDS_SITES));
    navaids_ = new std::vector<StationNavaid>(readStationNavaids());
    index_ = new WindsIndex(buildWindsIndex(*sites_, *navaids_));
    writeWindsIndex(*index_);
  }
  static void TearDownTestSuite() {
    delete index_;
    delete navaids_;
    delete sites_;
    delete station_;
  }
  // stationDir() is global to the process, so each test points it back at the shared station.
  void SetUp() override { setStationDir(station_->dir()); }

  static TestStation* station_;
  static std::vector<WindsSite>* sites_;
  static std::vector<StationNavaid>* navaids_;
  static WindsIndex* index_;
};
TestStation* SampleWindsIndex::station_;
std::vector<WindsSite>* SampleWindsIndex::sites_;
std::vector<StationNavaid>* SampleWindsIndex::navaids_;
WindsIndex* SampleWindsIndex::index_;

TEST_F(SampleWindsIndex, EverySiteOfTheRegionResolvesAndDependentsAreNearest) {
  NavaidList list = readNavaidList();
  std::map<int, const StationNavaid*> byLine;
  for (const StationNavaid& n : *navaids_) byLine[n.line] = &n;
  std::vector<std::string> subst = loadSubstitutions("\\WINGDESK.DIR\\SUBST.EXE");

  // Where each site files, found the way the filing finds it.
  std::map<int, const WindsSite*> reporters;
  int inside = 0;
  for (const WindsSite& s : *sites_) {
    // West is positive, so this box runs from 86 to 106 degrees west. Sites outside it may rightly
    // be dropped and aren't checked.
    if (!s.hasPosition || s.lat < 31 || s.lat > 43 || s.lon < 86 || s.lon > 106) continue;
    ++inside;
    // The list is asked first and the substitutions after it, so a site whose identifier is in the
    // list never reaches its substitute.
    NavaidFind find = findNavaid(list, s.ident);
    if (!find.found) {
      std::string replacement = substituteFor(subst, s.ident);
      ASSERT_NE(replacement, "") << s.ident;
      ASSERT_NE(replacement, "xxx") << s.ident;
      find = findNavaid(list, replacement);
    }
    ASSERT_TRUE(find.found) << s.ident;
    const StationNavaid& n = *byLine.at(find.index);
    EXPECT_LE(greatCircleNm(s.lat, s.lon, n.lat, n.lon), kSubstituteNm) << s.ident;
    // emplace returns false when the line is already taken, which would mean two sites writing one
    // record.
    EXPECT_TRUE(reporters.emplace(find.index, &s).second) << s.ident << " shares its navaid";
  }
  // Keeps the loop above from passing because the box held hardly a site.
  EXPECT_GT(inside, 30);

  std::vector<ReportingStation> index = loadReportingIndex();
  // Holds reporters and dependents together: a list line may occur once in the whole index, in
  // either role.
  std::set<int> seen;
  for (const ReportingStation& r : index) {
    EXPECT_TRUE(seen.insert(r.record).second);
    for (int d : r.dependents) EXPECT_TRUE(seen.insert(d).second) << "navaid line " << d << " twice";
    if (!reporters.count(r.record)) continue;  // a site outside the sample's box
    for (int d : r.dependents) {
      const StationNavaid& n = *byLine.at(d);
      const WindsSite& mine = *reporters.at(r.record);
      // Measured from the site's position, as the index does it, not from the navaid it files
      // under.
      double own = greatCircleNm(n.lat, n.lon, mine.lat, mine.lon);
      // The half mile allows for the two distance formulas not agreeing exactly; the comparison
      // below has the same slack.
      EXPECT_LE(own, kDependentNm + 0.5) << n.ident;
      for (const auto& [line, other] : reporters)
        EXPECT_LE(own, greatCircleNm(n.lat, n.lon, other->lat, other->lon) + 0.5)
            << n.ident << " is nearer " << other->ident << " than " << mine.ident;
    }
  }
  // Every navaid near a site takes winds from some site.
  for (const StationNavaid& n : *navaids_) {
    bool near = false;
    // One mile inside the limit, so that a navaid right at 150 nm can't fail the test through
    // rounding.
    for (const auto& [line, site] : reporters) near |= greatCircleNm(n.lat, n.lon, site->lat, site->lon) < kDependentNm - 1;
    EXPECT_TRUE(!near || seen.count(n.line)) << n.ident;
  }
}

TEST_F(SampleWindsIndex, StandardBulletinForTheSitesFillsEveryCoveredNavaid) {
  // Each site's own 12000 ft wind: direction and speed from its place in
  // the list.
  std::string capture = "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\r\n";
  std::map<std::string, std::string> wind12;
  int i = 0;
  for (const WindsSite& s : *sites_) {
    ++i;
    char group[8];
    // The first site gets "0211-05": 1 % 36 + 1 = 2 and 1 % 90 + 10 = 11. Directions stay within
    // 01 to 36 and speeds within 10 to 99, so each keeps two digits and the text fills group
    // exactly with its null.
    std::snprintf(group, sizeof group, "%02d%02d-05", i % 36 + 1, i % 90 + 10);
    // Pads the identifier to four columns, which needs one of at most four characters.
    capture += s.ident + std::string(4 - s.ident.size(), ' ') + "2915 3022+05 3126+00 " + group +
               " 3342-17 3450-29 345845 346052 346258\r\n";
    // The form expected in the table, nine characters long: "0211-05" becomes "020 11-05".
    wind12[s.ident] = std::string(group, 2) + "0 " + std::string(group + 2, 2) + "-05";
  }
  station_->write("FBOW1.DAT", capture);
  // Starts the filing without a table, so that each wind found later comes from this bulletin.
  station_->remove("WINDSALO");
  resetShellState();
  shell().navaidCount = static_cast<int16_t>(readNavaidCount());
  shell().windsFetched = true;
  shell().needsScrub = true;
  RunResult r = runConsole([](const std::string&) { fileWinds(); return 0; }, *station_, ConsoleRun{});
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;

  NavaidList list = readNavaidList();
  std::string table = station_->read("WINDSALO");
  // Records count from 1 and are 108 bytes long. Byte 36 begins the fifth nine-byte slot, where
  // the 12000 ft wind is expected.
  auto slot5 = [&](int record) { return table.substr(static_cast<size_t>(record - 1) * 108 + 36, 9); };
  std::map<int, std::string> siteOf;
  for (const auto& [id, w] : wind12) {
    NavaidFind f = findNavaid(list, id);
    if (f.found) siteOf[f.index] = id;
  }
  // Adds the navaids that stand in for a site, keyed by the substitute's line but naming the site,
  // since the wind was filed under the site's identifier.
  for (const Substitution& s : index_->substitutions) {
    if (s.replacement != "xxx") siteOf[findNavaid(list, s.replacement).index] = s.ident;
  }
  int filled = 0;
  for (const ReportingStation& st : loadReportingIndex()) {
    // Both at() calls throw when a reporter can't be traced back to a site of the bulletin, so
    // such a gap fails the test.
    std::string expect = wind12.at(siteOf.at(st.record));
    EXPECT_EQ(slot5(st.record), expect) << list.ids[static_cast<size_t>(st.record)];
    for (int d : st.dependents) {
      EXPECT_EQ(slot5(d), expect) << list.ids[static_cast<size_t>(d)];
      ++filled;
    }
  }
  // Ties the file that was loaded back to the count from the build: a dependent lost in writing or
  // reading would show here.
  EXPECT_EQ(filled, index_->dependents);
  EXPECT_EQ(shell().windsStatusText, "VENDOR winds rcvd 20 @ 10 lcl");

  // The viewer's first row is list line 8 with its site's 12000 ft wind in
  // the fourth low-level column.
  std::string expect8;
  for (const ReportingStation& st : loadReportingIndex())
    for (int d : st.dependents)
      if (d == 8 || st.record == 8) expect8 = wind12.at(siteOf.at(st.record));
  ASSERT_FALSE(expect8.empty());
  ConsoleRun keys;
  keys.keys = "{wait 1}L{wait 1}{Esc}";
  RunResult v = runConsole([](const std::string&) { viewWinds(); return 0; }, *station_, keys);
  std::string row = v.rowBytes(8);
  EXPECT_EQ(row.substr(2, 4), padRight(list.ids[8], 3) + "\xf0") << v.dump();
  // Columns are 12 wide and start at 6, so the fourth is at 6 + 36 = 42. The viewer spaces the
  // parts out: "020 11-05" is shown as "020  11 -05", 11 characters.
  EXPECT_EQ(row.substr(6 + 3 * 12, 11), expect8.substr(0, 3) + " " + expect8.substr(3, 3) + " " + expect8.substr(6))
      << v.dump();
}

}  // namespace
}  // namespace wd::navimport
