// The X-Plane 11 and 12 layouts: the bundled sample written out in them by
// a converter of the test's own, from the published layouts, must give the
// same station byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "tools/navimport/import.h"
#include "tools/navimport/import_testing.h"
#include "navdb/airway_keys.h"
#include "navdb/xsctn_scan_testing.h"
#include "tools/navimport/data_cycle.h"
#include "tools/navimport/region.h"

namespace wd::navimport {
namespace {

const Region kAll{0, 90, 0, 180};

std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> out;
  std::istringstream in(bytes);
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

std::vector<std::string> columns(const std::string& line, size_t n, std::string* rest = nullptr) {
  std::istringstream in(line);
  std::vector<std::string> c;
  std::string w;
  while (c.size() < n && in >> w) c.push_back(w);
  if (rest) {
    std::getline(in, *rest);
    rest->erase(0, rest->find_first_not_of(' '));
  }
  return c;
}

double nmApart(double lat1, double lon1, double lat2, double lon2) {
  double dlat = (lat1 - lat2) * 60, dlon = (lon1 - lon2) * 60 * std::cos(lat1 * M_PI / 180);
  return std::hypot(dlat, dlon);
}

// Region codes: one per identifier and place, so that an airway's reference
// (identifier, region, kind) names exactly one row.
class Regions {
 public:
  // Rows of one identifier within sameNm share a region (a VOR and its DME).
  std::string of(const std::string& ident, double lat, double lon, double sameNm = 0) {
    std::vector<Place>& ps = places_[ident];
    for (const Place& p : ps)
      if (nmApart(lat, lon, p.lat, p.lon) <= sameNm) return p.region;
    const char* digits = "123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    size_t n = ps.size();
    std::string code = std::string(1, "KLMNPS"[n / 33 % 6]) + digits[n % 33];
    ps.push_back({lat, lon, code});
    return code;
  }

 private:
  struct Place {
    double lat, lon;
    std::string region;
  };
  std::map<std::string, std::vector<Place>> places_;
};

struct NavPlace {
  int code;
  double lat, lon;
  std::string region;
};

struct Layouts {
  const char* nav;  // "1100", "1150", "1200"
  const char* fix;  // "1101", "1200"
};

std::string head(const char* version, const char* what) {
  return std::string("I\n") + version + " Version - data cycle 1310, build 20131334, metadata " + what + version +
         ".\n\n";
}

// The sample in the newer layouts, into dir.
void convertSample(const TestStation& dir, const Layouts& v) {
  const std::string src = WINGDESK_SAMPLE_DIR;
  Regions regions;

  // earth_nav.dat: the region columns after the identifier; "VOR/DME" as
  // these layouts write it, and a DME row named after its station.
  std::string nav = head(v.nav, "NavXP");
  std::multimap<std::string, NavPlace> navaids;
  std::vector<std::string> in = linesOf(testing::readBytes(src + "/nav.dat"));
  for (size_t i = 2; i < in.size() && in[i] != "99"; ++i) {
    std::string name;
    std::vector<std::string> c = columns(in[i], 8, &name);
    if (c.size() < 8 || name.empty()) {
      if (!in[i].empty()) nav += in[i] + "\n";  // malformed in either layout
      continue;
    }
    int code = std::stoi(c[0]);
    double lat = std::stod(c[1]), lon = std::stod(c[2]);
    std::string region = regions.of(c[7], lat, lon, 0.5);
    if (name.size() > 8 && name.substr(name.size() - 8) == " VOR-DME") name.replace(name.size() - 7, 7, "VOR/DME");
    if (code == 12) name += " DME";
    nav += c[0] + " " + c[1] + " " + c[2] + " " + c[3] + " " + c[4] + " " + c[5] + " " + c[6] + " " + c[7] +
           " ENRT " + region + " " + name + "\n";
    if (code == 2 || code == 3 || code == 12 || code == 13) navaids.emplace(c[7], NavPlace{code, lat, lon, region});
  }
  // Rows the station has no place for, passed over.
  nav += "14 41.97 -87.90 0 61 0 268.0 R28A KORD K5 28C LPV\n";
  nav += "16 41.98 -87.93 0 0 0 90.0 W28A KORD K5 28C WAAS\n";
  nav += "99\n";

  std::string fix = head(v.fix, "FixXP");
  std::multimap<std::string, std::pair<std::string, std::string>> fixAt;  // name -> position text, region
  in = linesOf(testing::readBytes(src + "/fix.dat"));
  auto fixRow = [&](const std::string& lat, const std::string& lon, const std::string& name, const char* terminal,
                    const std::string& region) {
    fix += lat + " " + lon + " " + name + " " + terminal + " " + region + " 2105430";
    if (std::string(v.fix) == "1200") fix += " " + name + " INTERSECTION";
    fix += "\n";
    fixAt.emplace(name, std::pair{lat + " " + lon, region});
  };
  for (size_t i = 2; i < in.size() && in[i] != "99"; ++i) {
    std::vector<std::string> c = columns(in[i], 4);
    if (c.size() != 3) continue;
    fixRow(c[0], c[1], c[2], "ENRT", regions.of(c[2], std::stod(c[0]), std::stod(c[1])));
  }

  // earth_awy.dat: each end names its navaid (within 1 nm of the data's
  // position) or its fix; an airway fix at a place fix.dat does not list
  // becomes a terminal-area fix there, which a station passes over where an
  // en-route fix of the name exists.
  std::string awy = head("1100", "AwyXP");
  in = linesOf(testing::readBytes(src + "/awy.dat"));
  std::string extraFixes;
  auto end = [&](const std::string& id, const std::string& lat, const std::string& lon) {
    double la = std::stod(lat), lo = std::stod(lon);
    const NavPlace* best = nullptr;
    auto [lo1, hi1] = navaids.equal_range(id);
    for (auto it = lo1; it != hi1; ++it)
      if (nmApart(la, lo, it->second.lat, it->second.lon) <= 1 &&
          (!best || nmApart(la, lo, it->second.lat, it->second.lon) < nmApart(la, lo, best->lat, best->lon)))
        best = &it->second;
    if (best) return id + " " + best->region + (best->code == 2 ? " 2" : " 3");
    auto [f1, f2] = fixAt.equal_range(id);
    for (auto it = f1; it != f2; ++it)
      if (it->second.first == lat + " " + lon) return id + " " + it->second.second + " 11";
    std::string region = regions.of(id, la, lo);
    fixRow(lat, lon, id, "KAWY", region);
    return id + " " + region + " 11";
  };
  for (size_t i = 2; i < in.size() && in[i] != "99"; ++i) {
    std::string names;
    std::vector<std::string> c = columns(in[i], 9, &names);
    if (c.size() < 9 || names.empty()) continue;
    awy += end(c[0], c[1], c[2]) + " " + end(c[3], c[4], c[5]) + " N " + c[6] + " " + c[7] + " " + c[8] + " " + names +
           "\n";
  }
  awy += "99\n";
  fix += "99\n";

  // apt.dat: the identifiers again in metadata rows.
  std::string apt;
  in = linesOf(testing::readBytes(src + "/apt.dat"));
  for (size_t i = 0; i < in.size(); ++i) {
    const std::string& l = in[i];
    if (i == 1) {
      apt += "1100 Version - data cycle 1310, build 20131335, metadata AptXP1100.\n";
      continue;
    }
    apt += l + "\n";
    std::vector<std::string> c = columns(l, 5);
    if (c.size() == 5 && (c[0] == "1" || c[0] == "16" || c[0] == "17")) {
      const std::string& id = c[4];
      if (id.size() == 4 && id[0] == 'K') apt += "1302 icao_code " + id + "\n1302 faa_code " + id.substr(1) + "\n";
      else apt += "1302 faa_code " + id + "\n";
      apt += "1302 city\n";  // a key without a value
    }
  }

  dir.write("earth_nav.dat", nav);
  dir.write("earth_fix.dat", fix);
  dir.write("earth_awy.dat", awy);
  dir.write("apt.dat", apt);
}

class Xplane11 : public ::testing::TestWithParam<Layouts> {};

TEST_P(Xplane11, TheSampleInTheNewerLayoutsGivesTheSameStation) {
  TestStation original, converted, data;
  ImportReport was = importIntoStation(readNavData(WINGDESK_SAMPLE_DIR), kAll, original.dir());
  convertSample(data, GetParam());
  NavData d = readNavData(data.dir());
  EXPECT_EQ(d.nav.report.name, "earth_nav.dat");
  EXPECT_EQ(d.nav.report.cycle, "2013.10");
  EXPECT_EQ(d.awy.report.problems.size(), 0u);
  ImportReport now = importIntoStation(d, kAll, converted.dir());

  std::map<std::string, std::string> a = testing::filesUnder(original.dir()), b = testing::filesUnder(converted.dir());
  ASSERT_GT(a.size(), 20u);
  for (const auto& [name, bytes] : a) {
    auto it = b.find(name);
    ASSERT_NE(it, b.end()) << name;
    EXPECT_TRUE(it->second == bytes) << name << " differs";
  }
  EXPECT_EQ(a.size(), b.size());
  for (const char* kind : {"VOR", "VOR-DME", "VORTAC", "NDB", "airports"}) EXPECT_EQ(now.kept[kind], was.kept[kind]) << kind;
  // The airway fixes fix.dat lacks are fix rows of the converted data.
  const char* alone = "intersections from the airway data alone";
  EXPECT_GT(was.kept[alone], 200);
  EXPECT_EQ(now.kept[alone], 0);
  EXPECT_EQ(now.kept["intersections"], was.kept["intersections"] + was.kept[alone]);
  EXPECT_EQ(now.passed["nav.dat"]["approach path point or GLS station (row codes 14 to 16)"], 2);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Xplane11,
                         ::testing::Values(Layouts{"1100", "1101"}, Layouts{"1150", "1101"}, Layouts{"1200", "1200"}),
                         [](const ::testing::TestParamInfo<Layouts>& p) {
                           return std::string("nav") + p.param.nav + "fix" + p.param.fix;
                         });

// What only the newer layouts hold, in small hand-written files.
const std::string kNav11 =
    "I\n1150 Version - data cycle 2508, build 20250731, metadata NavXP1150.\n\n"
    "3  41.000000000 -090.000000000    650 11390 130    2.0 AAA ENRT K5 ALPHA VORTAC\n"
    "12 41.000000000 -090.000000000    650 11390 130    0.0 AAA ENRT K5 ALPHA VORTAC DME\n"
    "3  41.000000000 -088.000000000    650 11260 130    2.0 BBB ENRT K5 BRAVO VOR/DME\n"
    "3  42.000000000 -089.000000000    650 11230 130    2.0 CCC ENRT K5 CHARLIE VOR\n"
    "13 42.500000000 -089.500000000    650 11470 130    0.0 TTT ENRT K5 TANGO TACAN\n"
    "2  41.500000000 -089.500000000    650   338  50    0.0 NN  ENRT K5 NOVEMBER NDB\n"
    "4  41.96 -87.93 650 11010 18 270.0 IORD KORD K5 28C ILS-cat-III\n"
    "14 41.97 -87.90 0 61 0 268.0 R28A KORD K5 28C LPV\n"
    "15 41.97 -87.90 0 20001 0 0.0 KORD KORD K5 GLS\n"
    "16 41.98 -87.93 0 0 0 90.0 W28A KORD K5 28C WAAS\n"
    "99\n";
const std::string kFix11 =
    "I\n1200 Version - data cycle 2508, build 20250731, metadata FixXP1200.\n\n"
    " 41.500000000  -89.000000000 DELTA ENRT K5 4530263\n"
    " 41.300000000  -89.300000000 DELTA KORD K5 4530263 DELTA TERMINAL\n"
    " 41.600000000  -88.500000000 ECHO  KORD K5 4530263\n"
    " 41.700000000  -88.700000000 GOLF  ENRT K6 4530263\n"
    "99\n";
const std::string kAwy11 =
    "I\n1100 Version - data cycle 2508, build 20250731, metadata AwyXP1100.\n\n"
    "AAA K5 3 DELTA K5 11 N 1 30 180 T5\n"
    "DELTA K5 11 BBB K5 3 F 1 30 180 T5\n"
    "AAA K5 3 CCC K5 3 B 2 180 450 J7-Q7\n"
    "CCC K5 3 BBB K5 3 N 2 180 450 Q9\n"
    "AAA K5 3 GOLF K5 11 N 1 30 180 V11\n"  // GOLF is in region K6
    "AAA K5 3 BBB K5 4 N 1 30 180 V12\n"     // no fix kind 4
    "99\n";
const std::string kApt11 =
    "I\n1200 Version - data cycle 2508, build 20250731, metadata AptXP1200.\n\n"
    "1      668 0 0 KORD Chicago O'Hare Intl\n"
    "1302 city Chicago\n"
    "1302 faa_code ORD\n"
    "1302 icao_code KORD\n"
    "1302 datum_lat 41.978603\n"
    "1302 datum_lon -87.904842\n"
    "100 60.00 1 0 0.25 1 3 0 10L 41.96 -87.93 0 0 3 0 0 0 28R 41.96 -87.90 0 0 3 0 0 0\n"
    "\n"
    "1      700 0 0 X1C5 Bolingbrook's Clow Intl\n"
    "1302 faa_code 1C5\n"
    "100 20.00 1 0 0.25 1 3 0 18 41.70 -88.13 0 0 3 0 0 0 36 41.69 -88.13 0 0 3 0 0 0\n"
    "\n"
    "99\n";

const Region kIllinois{30, 45, 80, 100};

TEST(Xplane11Fixtures, RegionsTerminalFixesFaaCodesAndRowsPassedOver) {
  TestStation st;
  setStationDir(st.dir());
  NavData d = parseNavData(kNav11, kFix11, kAwy11, kApt11);
  EXPECT_EQ(d.nav.report.cycle, "2025.08");
  EXPECT_EQ(cycleEffectiveDate(d.nav.report.cycle), "08-07-2025");
  ASSERT_EQ(d.nav.rows[0].terminal, "ENRT");
  EXPECT_EQ(d.nav.rows[0].region, "K5");
  EXPECT_EQ(d.fix.rows[1].terminal(), "KORD");
  // GOLF of region K5 and a fix kind 4 are malformed airway rows.
  std::vector<long> bad;
  for (const Problem& p : d.awy.report.problems) bad.push_back(p.line);
  EXPECT_EQ(bad, (std::vector<long>{9, 8}));
  ASSERT_EQ(d.awy.rows.size(), 4u);
  EXPECT_DOUBLE_EQ(d.awy.rows[0].toPos.lat, 41.5);  // DELTA, the en-route one
  EXPECT_EQ(d.awy.rows[1].direction, 'F');

  ImportReport r = importNavData(d, kIllinois);
  EXPECT_EQ(r.passed["nav.dat"]["approach path point or GLS station (row codes 14 to 16)"], 3);
  EXPECT_EQ(r.passed["nav.dat"]["ILS part or marker (row codes 4 to 9)"], 1);
  EXPECT_EQ(r.kept["VORTAC"], 1);
  EXPECT_EQ(r.kept["VOR-DME"], 1);
  EXPECT_EQ(r.kept["VOR"], 1);
  EXPECT_EQ(r.kept["TACAN"], 1);
  EXPECT_EQ(r.kept["NDB"], 1);

  // One DELTA, the en-route one, though the terminal one lies nearer the
  // centre; ECHO, terminal only, is kept.
  std::string index = st.read("XSCTN/XSCTN.V"), raf = st.read("XSCTN/XSCTN.RAF");
  EXPECT_EQ(index.substr(0, 5), "2508 ");
  std::string delta = wd::testing::findFixText(index, raf, "DELTA");
  EXPECT_EQ(delta.substr(0, 13), "413000 890000");
  EXPECT_NE(wd::testing::findFixText(index, raf, "ECHO"), "");

  // The ICAO code keys the airport; without one, the FAA code does.
  std::string ids = st.read("AIRPORT/AIRPORT.ID");
  EXPECT_EQ(ids, "1C5\r\nKORD\r\n");
  // KORD at its reference point: 41 58 43 N, 87 54 17 W.
  std::string rrr = st.read("AIRPORT/AIRPORT.RRR");
  ASSERT_EQ(rrr.size(), 12u);
  EXPECT_EQ(rrr.substr(6, 6), std::string("\x2b\x3a\x29\x57\x36\x11", 6));

  // T5 with the Victor keys, Q9 with the Jet keys; Q7 gives way to J7.
  AirwayKeyList keys = readAirwayKeyList();
  EXPECT_NE(findAirwayEntry(keys, "T5"), 0);
  EXPECT_NE(findAirwayEntry(keys, "Q9"), 0);
  EXPECT_NE(findAirwayEntry(keys, "J7"), 0);
  EXPECT_EQ(r.kept["airways (Q)"], 1);
  EXPECT_EQ(r.kept["airways (T)"], 1);
  EXPECT_EQ(r.kept["airways (Jet)"], 1);
  EXPECT_EQ(r.passed["awy.dat"]["Q and T routes whose key a J or V airway holds"], 1);
}

TEST(Xplane11Fixtures, DamagedNewerLayoutsKeepTheOldStation) {
  TestStation station, data;
  importIntoStation(parseNavData(kNav11, kFix11, kAwy11, kApt11), kIllinois, station.dir());
  const std::map<std::string, std::string> before = testing::filesUnder(station.dir());
  struct Case {
    const char* what;
    std::string nav, fix, awy, apt;
  };
  const std::string cut = kAwy11.substr(0, kAwy11.size() / 2);
  const Case cases[] = {
      {"earth_awy.dat cut short", kNav11, kFix11, cut, kApt11},
      {"earth_nav.dat empty", "", kFix11, kAwy11, kApt11},
      {"earth_fix.dat of an unknown version", kNav11, "I\n1300 Version - data cycle 2508\n\n99\n", kAwy11, kApt11},
      {"apt.dat without its end line", kNav11, kFix11, kAwy11, kApt11.substr(0, kApt11.rfind("99"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto [name, bytes] : {std::pair{"earth_nav.dat", &c.nav}, std::pair{"earth_fix.dat", &c.fix},
                               std::pair{"earth_awy.dat", &c.awy}, std::pair{"apt.dat", &c.apt}})
      data.write(name, *bytes);
    EXPECT_THROW(importIntoStation(readNavData(data.dir()), kIllinois, station.dir()), std::runtime_error);
    EXPECT_EQ(testing::filesUnder(station.dir()), before);
  }
  // Both names of one file are refused rather than one picked.
  data.write("earth_awy.dat", kAwy11);
  data.write("awy.dat", kAwy11);
  EXPECT_THROW(readNavData(data.dir()), std::runtime_error);
}

// The cycle the station's navigation-data date comes from, read from the
// head of earth_nav.dat.
TEST(Xplane11Fixtures, TheCycleOfEarthNavDat) {
  TestStation data;
  data.write("earth_nav.dat", kNav11);
  EXPECT_EQ(navDatCycle(data.dir()), "2025.08");
  EXPECT_EQ(cycleEffectiveDate(navDatCycle(data.dir())), "08-07-2025");
  EXPECT_EQ(dataCycle("1100 Version - data cycle 1710, build 20170915"), "2017.10");
  EXPECT_EQ(cycleEffectiveDate("2017.10"), "09-14-2017");
}

// An extract of the converted sample reads back whole: every airway row
// with an end inside the box finds the fixes it names, inside or not.
TEST(Xplane11, AnExtractKeepsTheFixesItsAirwaysName) {
  TestStation data, out;
  convertSample(data, Layouts{"1100", "1101"});
  const Region box{38, 42, 88, 96};
  NavData all = readNavData(data.dir());
  ImportReport r = extractNavData(all, box, out.dir());
  NavData again = readNavData(out.dir());
  EXPECT_EQ(again.awy.report.problems.size(), 0u);
  EXPECT_EQ(again.awy.rows.size(), static_cast<size_t>(r.kept["awy.dat"]));
  EXPECT_LT(again.fix.rows.size() * 3, all.fix.rows.size());
}

}  // namespace
}  // namespace wd::navimport
