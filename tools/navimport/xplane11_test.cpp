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

}  // namespace
}  // namespace wd::navimport
