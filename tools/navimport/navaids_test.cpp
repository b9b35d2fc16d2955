/*
 * Checks the importer on small hand-made inputs: frequency codes and DME pairing, name cleaning,
 * and whole runs of buildNavaids and buildAirports. The whole runs give each row a line number and
 * a case to stand for, then compare both the resulting list and the report's kept, passed and
 * dropped entries. nav() builds the navaid rows and entry() looks a result up by identifier. Each
 * BuildNavaids test starts with a fresh report from the fixture.
 */
#include "tools/navimport/navaids.h"

#include <gtest/gtest.h>

#include "tools/navimport/airports.h"
#include "tools/navimport/frequency.h"
#include "tools/navimport/station_text.h"

namespace wd::navimport {
namespace {

TEST(Frequency, CodesAndLastDigits) {
  struct Case {
    int tenKhz, code;
    // The code is the number without its last digit, less 1000, and that digit is kept apart:
    // 11365 gives 1136 - 1000 = 136 and '5'.
    char digit;
  } vhf[] = {{11390, 139, '0'}, {10800, 80, '0'}, {11795, 179, '5'}, {11365, 136, '5'}};
  for (const Case& c : vhf) {
    ASSERT_TRUE(vhfFrequencyCode(c.tenKhz)) << c.tenKhz;
    EXPECT_EQ(vhfFrequencyCode(c.tenKhz)->code, c.code);
    EXPECT_EQ(vhfFrequencyCode(c.tenKhz)->digit, c.digit);
  }
  // 10795 and 11800 lie one 50 kHz step outside the accepted 10800 and 11795, and 11392 is off
  // that grid. 13330 has no code although it pairs with channel 60 in the next test.
  for (int off : {10795, 11800, 11392, 13330}) EXPECT_FALSE(vhfFrequencyCode(off)) << off;
  // An NDB's kHz fill the four digits: 396 kHz is code 39, digit 6.
  EXPECT_EQ(ndbFrequencyCode(396)->code, 39);
  EXPECT_EQ(ndbFrequencyCode(396)->digit, '6');
  EXPECT_EQ(ndbFrequencyCode(1750)->code, 175);
  EXPECT_EQ(ndbFrequencyCode(190)->code, 19);
  EXPECT_FALSE(ndbFrequencyCode(9));  // would be code 0
  EXPECT_FALSE(ndbFrequencyCode(2560));
}

TEST(Frequency, StandardDmePairing) {
  // From 10800 to 11225 the channel is 17 plus the whole 100 kHz steps above 10800: 11225 gives 17
  // + 42 = 59. From 11230 it is 27 plus the steps, 27 + 43 = 70; the numbers 60 to 69 in between
  // belong to 13330 to 13425. 10805 shares channel 17 with 10800. A result of 0 means no channel,
  // for a value off the grid (11226) or outside the bands (12000).
  struct Case {
    int tenKhz, channel;
  } cases[] = {{10800, 17}, {10805, 17}, {10810, 18}, {11225, 59}, {11230, 70}, {11390, 86}, {11795, 126},
               {13330, 60}, {13425, 69}, {13440, 1},  {13595, 16}, {11226, 0},  {12000, 0}};
  for (const Case& c : cases) EXPECT_EQ(pairedChannel(c.tenKhz), c.channel) << c.tenKhz;
}

TEST(NavaidNames, KindWordRemovedAndCut) {
  // The kind word goes first, then the cut: "CHICAGO O'" is 10 characters, as is the uncut
  // "KIRKSVILLE".
  EXPECT_EQ(navaidName("CHICAGO O'HARE IN VOR-DME"), "CHICAGO O'");
  EXPECT_EQ(navaidName("DENVER VOR-DME"), "DENVER");
  EXPECT_EQ(navaidName("YINNO NDB"), "YINNO");
  EXPECT_EQ(navaidName("KIRKSVILLE VORTAC"), "KIRKSVILLE");
  EXPECT_EQ(navaidName("GRANITE NDB-DME"), "GRANITE");
  EXPECT_EQ(navaidName("VOR"), "");
  EXPECT_EQ(navaidName("RADVOR"), "RADVOR");                 // a word ending like a kind is kept
  EXPECT_EQ(stationText("Z\xc3\xbcrich", 10), "Z\x81rich");  // UTF-8 ü
  // The literal is split after \xfc because the "c" that follows is a hex digit and would be read
  // as part of the escape.
  EXPECT_EQ(stationText("Zweibr\xfc"
                        "cken",
                        6),
            "Zweibr");
  EXPECT_EQ(stationText("Br\xfc"
                        "ck",
                        10),
            "Br\x81"
            "ck");  // Latin-1 ü
  // Control characters, here a tab and DEL, come out as "?".
  EXPECT_EQ(stationText("a\tb\x7f", 10), "a?b?");
}

// freq is in tens of kHz for codes 3 and 13 and in kHz for code 2; extra is the variation of a VOR
// row. The elevation is 650 unless a test changes it afterwards.
NavRow nav(int code, double lat, double lon, int freq, double extra, const char* ident, const char* name, long line) {
  NavRow r;
  r.code = code;
  r.lat = lat;
  r.lon = lon;
  r.elevation = 650;
  r.frequency = freq;
  r.extra = extra;
  r.ident = ident;
  r.name = name;
  r.line = line;
  return r;
}

// Points into db, which has to outlive the result; null when the identifier is not in the list.
const NavaidEntry* entry(const NavaidDatabase& db, const std::string& ident) {
  for (const NavaidEntry& e : db.navaids)
    if (e.ident == ident) return &e;
  return nullptr;
}

class BuildNavaids : public ::testing::Test {
 protected:
  // Region counts west longitudes as positive while the rows have them negative, so -87.9 lies
  // between 80 and 100.
  Region region{30, 45, 80, 100};  // centre 37.5 N, 90 W
  ImportReport report;
};

TEST_F(BuildNavaids, KindsDmeMergesAndDuplicates) {
  std::vector<NavRow> rows = {
      nav(3, 41.98766667, -87.90488889, 11390, 2.0, "ORD", "CHICAGO O'HARE IN VOR-DME", 1),
      nav(12, 41.98767222, -87.90488611, 11390, 0.0, "ORD", "CHICAGO O'HARE IN VOR-DME", 2),
      nav(3, 41.159722, -89.587861, 11470, 0.0, "BDF", "BRADFORD VOR", 3),
      nav(13, 41.16, -89.59, 11470, 0.0, "BDF", "BRADFORD TACAN", 4),  // makes it a VORTAC
      nav(2, 38.1237, -97.927, 404, 0.0, "HU", "SALTT NDB", 5),
      nav(2, 39.3878, -87.3977, 245, 0.0, "HU", "YINNO NDB", 6),  // nearer the centre: kept
      nav(2, 40.0, -90.0, 338, 0.0, "GR", "GRANITE NDB-DME", 7),
      nav(13, 40.0, -90.0, 11100, 0.0, "GR", "GRANITE NDB-DME", 8),
      nav(2, 42.0386, -80.2554, 349, 0.0, "ERI", "ESMER NDB", 9),
      nav(3, 42.0174, -80.2927, 10940, -6.0, "ERI", "ERIE VORTAC", 10),  // the VOR wins
      nav(13, 36.0, -95.0, 10980, 0.0, "NEL", "LAKEHURST TACAN", 11),
      nav(13, 36.5, -95.5, 11100, 0.0, "XYZ", "LONE DME", 12),
      nav(4, 41.9, -87.9, 10990, 175.2, "IORD", "OHARE ILS", 13),
      nav(3, 52.27, 104.38, 11230, -2.0, "IRK", "IRKUTSK VOR-DME", 14),  // outside the region
      nav(2, 39.0, -90.0, 2600, 0.0, "LF", "LOW FREQ NDB", 15),          // no code
      nav(2, 39.0, -90.0, 300, 0.0, "LONG", "LONG ID NDB", 16),
  };
  NavaidDatabase db = buildNavaids(rows, region, report);

  // Placeholders, the navaids in identifier order, the sentinel.
  std::vector<std::string> ids;
  for (const NavaidEntry& e : db.navaids) ids.push_back(e.ident);
  EXPECT_EQ(ids, (std::vector<std::string>{"*1", "*2", "*3", "*4", "*5", "*6", "*7", "BDF", "ERI", "GR", "HU", "NEL",
                                           "ORD", "XYZ", "~~~"}));
  // Reserved lines: unresolved, no DME; only the sentinel ends a scan.
  for (size_t i : {size_t{0}, size_t{3}, size_t{6}, ids.size() - 1}) {
    EXPECT_EQ(db.navaids[i].navaid.freqCode, i + 1 == ids.size() ? 0 : 1);
    EXPECT_EQ(db.navaids[i].navaid.dmeChannel, 0);
    EXPECT_EQ(db.navaids[i].navaid.lonDeg, 0);
  }
  for (size_t i = kPlaceholders; i + 1 < ids.size(); ++i) EXPECT_NE(db.navaids[i].navaid.freqCode, 0);

  const NavaidEntry* ord = entry(db, "ORD");
  ASSERT_TRUE(ord);
  EXPECT_EQ(ord->navaid.freqCode, 139);
  EXPECT_EQ(ord->navaid.freqDigit, '0');
  EXPECT_EQ(ord->navaid.dmeChannel, 86);
  EXPECT_EQ(ord->navaid.comm, "d");
  EXPECT_EQ(ord->navaid.fss, "");
  // Compared in seconds, which also shows the rounding: 41.98766667 * 3600 = 151155.6 becomes
  // 151156.
  EXPECT_EQ(ord->navaid.latDeg * 3600 + ord->navaid.latMin * 60 + ord->navaid.latSec, 151156);  // 41 59 16
  EXPECT_EQ(ord->navaid.lonDeg * 3600 + ord->navaid.lonMin * 60 + ord->navaid.lonSec, 316458);  // 87 54 18
  EXPECT_EQ(ord->station.variation, 2);
  EXPECT_EQ(ord->station.variationSide, 'E');
  EXPECT_EQ(ord->station.elevation, 650);
  EXPECT_EQ(ord->station.name, "CHICAGO O'");
  EXPECT_EQ(ord->station.state, "");

  EXPECT_EQ(entry(db, "BDF")->navaid.comm, "V");
  // 11470 is 67 steps of 100 kHz above 10800, so the channel is 27 + 67 = 94.
  EXPECT_EQ(entry(db, "BDF")->navaid.dmeChannel, 94);
  EXPECT_EQ(entry(db, "HU")->station.name, "YINNO");
  EXPECT_EQ(entry(db, "HU")->navaid.freqCode, 24);
  EXPECT_EQ(entry(db, "HU")->navaid.dmeChannel, 0);
  EXPECT_EQ(entry(db, "HU")->navaid.comm, "N");
  const NavaidEntry* gr = entry(db, "GR");
  EXPECT_EQ(gr->navaid.comm, "Ne");
  EXPECT_EQ(gr->navaid.freqCode, 33);                      // 338 kHz
  EXPECT_EQ(gr->navaid.dmeChannel, pairedChannel(11100));  // from the DME row
  EXPECT_EQ(entry(db, "ERI")->navaid.comm, "V");
  // The variation of -6 is stored without its sign, so the side is what shows west.
  EXPECT_EQ(entry(db, "ERI")->station.variationSide, 'W');
  EXPECT_EQ(entry(db, "NEL")->navaid.comm, "T");
  EXPECT_EQ(entry(db, "XYZ")->navaid.comm, "d");

  // Variation of stations without their own: the nearest VOR's. HU (YINNO,
  // 39.4 N 87.4 W) is nearest to BDF's 0; GR (40 N 90 W) too.
  EXPECT_EQ(entry(db, "GR")->station.variation, 0);
  EXPECT_EQ(entry(db, "XYZ")->station.variation, 0);

  // Everything left out is accounted for, with its line.
  std::map<long, std::string> dropped;
  // Keyed by line, so the comparison does not depend on the order of the drops: encode's refusals
  // (15, 16) are reported before the duplicates (5, 9).
  for (const auto& d : report.dropped["nav.dat"]) dropped[d.line] = d.reason;
  EXPECT_EQ(dropped, (std::map<long, std::string>{{5, "duplicate identifier"},
                                                  {9, "duplicate identifier"},
                                                  {15, "frequency has no code"},
                                                  {16, "identifier does not fit"}}));
  EXPECT_EQ(report.passed["nav.dat"]["outside the region"], 1);
  EXPECT_EQ(report.passed["nav.dat"]["ILS part or marker (row codes 4 to 9)"], 1);
  EXPECT_EQ(report.passed["nav.dat"]["DME of a VOR-DME, VORTAC or ILS (row code 12)"], 1);
  // BDF counts through its merged TACAN and ERI by its name. GR is an NDB-DME, which leaves HU as
  // the single NDB.
  EXPECT_EQ(report.kept["VORTAC"], 2);
  EXPECT_EQ(report.kept["NDB"], 1);
}

TEST_F(BuildNavaids, VariationOfTheNearestVorAndElevationsThatDoNotFit) {
  std::vector<NavRow> rows = {
      nav(3, 39.8125, -104.66, 11790, 8.4, "DEN", "DENVER VOR-DME", 1),
      nav(3, 41.37, -98.35, 11480, 7.0, "OBH", "WOLBACH VORTAC", 2),
      nav(3, 39.44, -106.89, 11300, 12.0, "DBL", "RED TABLE VOR-DME", 3),
      nav(2, 39.9, -104.0, 300, 0.0, "AB", "NEAR DENVER NDB", 4),
      nav(2, 41.0, -98.0, 300, 0.0, "CD", "NEAR WOLBACH NDB", 5),
  };
  rows[2].elevation = 11800;
  // Reaches to 110 W because DEN, DBL and AB lie between 104 and 107 W, outside the fixture's
  // region.
  NavaidDatabase db = buildNavaids(rows, Region{30, 45, 80, 110}, report);
  EXPECT_EQ(entry(db, "DEN")->station.variation, 8);
  // AB is about 30 nm from DEN, whose 8.4 rounds to 8.
  EXPECT_EQ(entry(db, "AB")->station.variation, 8);
  EXPECT_EQ(entry(db, "CD")->station.variation, 7);
  EXPECT_EQ(entry(db, "DBL")->station.elevation, 9999);
  ASSERT_EQ(report.notes["nav.dat"].size(), 1u);
  EXPECT_EQ(report.notes["nav.dat"][0].line, 3);
}

TEST(BuildAirports, PositionFromRunwaysIdentifiersAndDuplicates) {
  auto airport = [](int code, const char* id, const char* name, std::vector<Point> rwys, std::vector<Point> pads,
                    long line) {
    AirportRow a;
    a.code = code;
    a.ident = id;
    a.name = name;
    a.elevation = 668;
    a.runwayMidpoints = std::move(rwys);
    a.helipads = std::move(pads);
    a.line = line;
    return a;
  };
  // Row 2 has helipads alone, so they give its position. Row 7 is nearer the centre than row 8 yet
  // loses the identifier to it, as the kind of airport counts before the distance.
  std::vector<AirportRow> rows = {
      airport(1, "KORD", "CHICAGO OHARE INTL", {{41.9, -87.9}, {42.0, -87.8}}, {{10, 10}}, 1),
      airport(17, "3IL4", "[H] A hospital with a long long name", {}, {{41.8, -87.6}}, 2),
      airport(1, "XX-01", "Too long", {{41, -88}}, {}, 3),
      airport(1, "K1", "Too short", {{41, -88}}, {}, 4),
      airport(1, "KOLD", "[X] Closed field", {{41, -88}}, {}, 5),
      airport(1, "KNOP", "No runways", {}, {}, 6),
      airport(17, "KDUP", "Heliport", {}, {{40, -90}}, 7),
      airport(1, "KDUP", "Field", {{44, -99}}, {}, 8),  // a land airport before a heliport
      airport(1, "LFPG", "Paris", {{49, 2.5}}, {}, 9),
  };
  ImportReport report;
  std::vector<AirportEntry> out = buildAirports(rows, Region{30, 45, 80, 100}, report);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].ident, "3IL4");
  // Cut from 36 characters to 26. The "[H]" stays in the name, whereas "[X]" marks a closed field
  // that is passed over.
  EXPECT_EQ(out[0].record.name, "[H] A hospital with a long");
  EXPECT_EQ(out[1].ident, "KDUP");
  // 44 shows that the field was kept and not the heliport at 40 N.
  EXPECT_EQ(out[1].record.latDeg, 44);
  EXPECT_EQ(out[2].ident, "KORD");
  // The mean of the runway midpoints: 41.95 N 87.85 W, helipads ignored.
  EXPECT_EQ(out[2].record.latDeg, 41);
  // 0.95 * 60 = 57 minutes, and 0.85 * 60 = 51 for the longitude; the helipad at 10, 10 would pull
  // the mean far off.
  EXPECT_EQ(out[2].record.latMin, 57);
  EXPECT_EQ(out[2].record.latSec, 0);
  EXPECT_EQ(out[2].record.lonDeg, 87);
  EXPECT_EQ(out[2].record.lonMin, 51);
  EXPECT_EQ(out[2].record.elevation, 668);
  std::map<long, std::string> dropped;
  for (const auto& d : report.dropped["apt.dat"]) dropped[d.line] = d.reason;
  EXPECT_EQ(dropped, (std::map<long, std::string>{{3, "identifier does not fit"},
                                                  {4, "identifier does not fit"},
                                                  {6, "no runway or helipad"},
                                                  {7, "duplicate identifier"}}));
  // Closed and distant airports are counted under a reason, without the line number that the drops
  // above carry.
  EXPECT_EQ(report.passed["apt.dat"]["closed (name starts \"[X]\")"], 1);
  EXPECT_EQ(report.passed["apt.dat"]["outside the region"], 1);
}

}  // namespace
}  // namespace wd::navimport
