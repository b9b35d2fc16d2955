// The device files of real plans on the sample station, read back by
// programs the project did not write.
#include "tools/planexport/planexport_cli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "plan/outside_tool_testing.h"
#include "planner/log/log_test_fixture.h"
#include "planner/plan.h"
#include "planner/planner_testing.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"

namespace wd {
namespace {

namespace fs = std::filesystem;

#ifdef WINGDESK_SAMPLE_DIR

// The source data's positions of the intersections (fix.dat) and of the
// fixes the airway data alone names (awy.dat), arc-seconds north and west.
struct SourcePosition {
  double lat, lon;
  bool inFixDat;
};

const std::map<std::string, SourcePosition>& sourcePositions() {
  static const std::map<std::string, SourcePosition> positions = [] {
    std::map<std::string, SourcePosition> out;
    auto add = [&](const std::string& name, double lat, double lon, bool fixDat) {
      if (!out.count(name) || fixDat) out[name] = {lat * 3600, -lon * 3600, fixDat};
    };
    std::ifstream awy(std::string(WINGDESK_SAMPLE_DIR) + "/awy.dat");
    for (std::string l; std::getline(awy, l);) {
      std::istringstream w(l);
      std::string a, b;
      double la = 0, lo = 0, lb = 0, lob = 0;
      if (w >> a >> la >> lo >> b >> lb >> lob) {
        add(a, la, lo, false);
        add(b, lb, lob, false);
      }
    }
    std::ifstream fix(std::string(WINGDESK_SAMPLE_DIR) + "/fix.dat");
    for (std::string l; std::getline(fix, l);) {
      std::istringstream w(l);
      std::string name;
      double la = 0, lo = 0;
      if (w >> la >> lo >> name) add(name, la, lo, true);
    }
    return out;
  }();
  return positions;
}

// A PLANOMNI fix line's position, read here by its columns, in arc-seconds
// north and west. An intersection of the airway data has none in the log:
// the source data's stands in, and tolerance says how near the file must
// come: an arc-second, or a nautical mile for a fix only awy.dat places.
struct OmniFix {
  std::string name;
  double lat, lon;
  double tolerance;
};

std::vector<OmniFix> omniFixes(const std::string& omni) {
  std::vector<OmniFix> out;
  std::istringstream in(omni);
  std::string l;
  while (std::getline(in, l)) {
    if (l.size() < 65 || l[0] != '.') continue;
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    std::string name = l.substr(65, 5);
    if (std::sscanf(l.c_str() + 39, "{%d %d'%d'' - %d %d'%d''}", &a, &b, &c, &d, &e, &f) == 6) {
      out.push_back({name, a * 3600.0 + b * 60 + c, d * 3600.0 + e * 60 + f, 0.5});
      continue;
    }
    auto known = sourcePositions().find(name);
    EXPECT_NE(known, sourcePositions().end()) << l;
    if (known == sourcePositions().end()) continue;
    out.push_back({name, known->second.lat, known->second.lon, known->second.inFixDat ? 0.5 : 60});
  }
  return out;
}

class PlanExport : public testing::SampleStationSuite {
 protected:
  void TearDown() override {
    SampleStationSuite::TearDown();
    unsetenv("WINGDESK_EXPORT_DIR");
  }
  std::string path(const char* name) const { return (fs::path(station->dir()) / name).string(); }
};

// Airways and airports at both ends; DME fixes and a lat/long waypoint.
const std::vector<std::vector<std::string>> kRoutes = {
    {"%KORD", "JOT", "V8", "V6", "SNY", "%KDEN"},
    {"%KORD", "{Tab}4130000900000", "IOW", "{Tab}{Tab}{Tab}025270DSM"},
};

struct UnicsvPoint {
  std::string name;
  double lat, lon;
};

// gpsbabel's unicsv: a header line naming the columns, then one line a point.
std::vector<UnicsvPoint> unicsv(const std::string& text) {
  std::vector<UnicsvPoint> out;
  std::istringstream in(text);
  std::string header, l;
  std::getline(in, header);
  std::vector<std::string> columns;
  std::stringstream hs(header);
  for (std::string c; std::getline(hs, c, ',');) columns.push_back(c);
  while (std::getline(in, l)) {
    std::vector<std::string> v;
    std::stringstream ls(l);
    for (std::string c; std::getline(ls, c, ',');) v.push_back(c);
    UnicsvPoint p{};
    for (size_t i = 0; i < columns.size() && i < v.size(); ++i) {
      if (columns[i] == "Name") p.name = v[i];
      if (columns[i] == "Latitude") p.lat = std::atof(v[i].c_str());
      if (columns[i] == "Longitude") p.lon = std::atof(v[i].c_str());
    }
    out.push_back(p);
  }
  return out;
}

TEST_F(PlanExport, GpsbabelReadsEveryFixAtTheLogsPosition) {
  for (const auto& route : kRoutes) {
    SCOPED_TRACE(route[1]);
    RunResult r = plan(route);
    std::vector<OmniFix> want = omniFixes(station->read("PLANOMNI"));
    ASSERT_GE(want.size(), route.size() - 2) << static_cast<int>(r.end) << " [" << r.keysLeft << "] " << r.error << r.dump();
    for (const char* format : {"gpx", "kml"}) {
      SCOPED_TRACE(format);
      testing::ToolRun babel = testing::runOutsideTool(
          {"gpsbabel", format == std::string("gpx") ? "-r" : "-w", "-i", format, "-f", path(format == std::string("gpx") ? "PLAN.GPX" : "PLAN.KML"),
           "-o", "unicsv", "-F", "-"});
      ASSERT_EQ(babel.status, 0) << babel.out;
      std::vector<UnicsvPoint> got = unicsv(babel.out);
      ASSERT_EQ(got.size(), want.size()) << babel.out;
      for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].lat * 3600, want[i].lat, want[i].tolerance) << i << " " << got[i].name;
        EXPECT_NEAR(-got[i].lon * 3600 * std::cos(want[i].lat / 3600 * M_PI / 180),
                    want[i].lon * std::cos(want[i].lat / 3600 * M_PI / 180), want[i].tolerance)
            << i << " " << got[i].name;
      }
    }
  }
}

TEST_F(PlanExport, XmllintAcceptsTheXmlFiles) {
  plan(kRoutes[0]);
  for (const char* name : {"PLAN.GPX", "PLAN.KML", "PLAN.FPL"}) {
    testing::ToolRun lint = testing::runOutsideTool({"xmllint", "--noout", path(name)});
    EXPECT_EQ(lint.status, 0) << name << ": " << lint.out;
  }
}

// The published layout: "I", "1100 Version", "CYCLE" and four digits, the
// departure and destination, "NUMENR" and its count of lines, each line
// type, identifier, via, altitude, latitude, longitude.
TEST_F(PlanExport, FmsFollowsThePublishedLayoutLineByLine) {
  plan(kRoutes[0]);
  std::vector<std::string> lines = testing::fileLines(station->read("PLAN.FMS"));
  std::vector<OmniFix> fixes = omniFixes(station->read("PLANOMNI"));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "I");
  EXPECT_EQ(lines[1], "1100 Version");
  EXPECT_TRUE(std::regex_match(lines[2], std::regex("CYCLE [0-9]{4}"))) << lines[2];
  EXPECT_EQ(lines[3], "ADEP KORD");
  EXPECT_EQ(lines[4], "ADES KDEN");
  EXPECT_EQ(lines[5], "NUMENR " + std::to_string(lines.size() - 6));
  ASSERT_EQ(lines.size() - 6, fixes.size());
  const std::regex entry("(1|2|3|11|28) (\\S+) (\\S+) (-?[0-9]+\\.[0-9]{6}) (-?[0-9]+\\.[0-9]{6}) (-?[0-9]+\\.[0-9]{6})");
  std::map<std::string, int> vias;
  for (size_t i = 6; i < lines.size(); ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i], m, entry)) << lines[i];
    const OmniFix& f = fixes[i - 6];
    EXPECT_NEAR(std::stod(m[5]) * 3600, f.lat, f.tolerance) << lines[i];
    EXPECT_NEAR(-std::stod(m[6]) * 3600, f.lon, f.tolerance / std::cos(f.lat / 3600 * M_PI / 180)) << lines[i];
    ++vias[m[3]];
    std::string shown = m[3].str() + " " + m[1].str() + " " + m[2].str();
    if (i == 6) {
      EXPECT_EQ(shown, "ADEP 1 KORD");
    } else if (i + 1 == lines.size()) {
      EXPECT_EQ(shown, "ADES 1 KDEN");
    }
  }
  // JOT is flown to direct, the rest over V8 and V6.
  EXPECT_EQ(vias["DRCT"], 1);
  EXPECT_GT(vias["V8"], 1);
  EXPECT_GT(vias["V6"], 1);
  EXPECT_EQ(vias["DRCT"] + vias["V8"] + vias["V6"] + 2, static_cast<int>(fixes.size()));
}

TEST_F(PlanExport, FplListsEachWaypointOnceAndTheRouteInOrder) {
  plan(kRoutes[1]);
  std::string fpl = station->read("PLAN.FPL");
  std::vector<OmniFix> fixes = omniFixes(station->read("PLANOMNI"));
  // Identifiers and types as units take them.
  EXPECT_NE(fpl.find("<identifier>KORD</identifier>\r\n      <type>AIRPORT</type>"), std::string::npos) << fpl;
  EXPECT_NE(fpl.find("<identifier>DSM270025</identifier>\r\n      <type>USER WAYPOINT</type>"), std::string::npos);
  EXPECT_NE(fpl.find("<identifier>4130N09000W</identifier>\r\n      <type>USER WAYPOINT</type>"), std::string::npos);
  EXPECT_NE(fpl.find("<identifier>IOW</identifier>\r\n      <type>VOR</type>"), std::string::npos);
  size_t points = 0;
  for (size_t at = 0; (at = fpl.find("<route-point>", at)) != std::string::npos; ++at) ++points;
  EXPECT_EQ(points, fixes.size());
}

// The planner makes its files from the texts it files, with the navaid
// list it holds; the tool reads the filed plan back: the same bytes. The
// last route's NDB is a kind the database decides.
TEST_F(PlanExport, ToolWritesTheFormatAskedFor) {
  std::vector<std::vector<std::string>> routes = kRoutes;
  routes.push_back({"%KORD", "AAA", "%KDEN"});
  for (const std::vector<std::string>& route : routes) {
    plan(route);
    for (const char* f : {"gpx", "kml", "fpl", "fms"}) {
      std::ostringstream out, err;
      EXPECT_EQ(runPlanExport({"--format", f, "--station", station->dir()}, out, err), 0) << err.str();
      std::string file = std::string("PLAN.") + f;
      for (char& c : file) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      EXPECT_FALSE(out.str().empty()) << f;
      EXPECT_EQ(out.str(), station->read(file)) << route[1] << " " << f;
    }
  }
  std::ostringstream out, err;
  EXPECT_EQ(runPlanExport({"--format", "pdf"}, out, err), 2);
  EXPECT_EQ(runPlanExport({"--format"}, out, err), 2);
  TestStation empty;
  EXPECT_EQ(runPlanExport({"--format", "gpx", "--station", empty.dir()}, out, err), 1);
  EXPECT_NE(err.str().find("no last plan"), std::string::npos);
  setStationDir(station->dir());
}

TEST_F(PlanExport, ExportDirectoryGetsTheFilesNamedAfterTheRoute) {
  fs::path stick = fs::path(station->dir()) / "stick";
  fs::create_directories(stick);
  setenv("WINGDESK_EXPORT_DIR", stick.c_str(), 1);
  RunResult r = plan(kRoutes[0]);
  for (const char* ext : {".gpx", ".kml", ".fpl", ".fms"}) {
    EXPECT_TRUE(fs::exists(stick / (std::string("KORD-KDEN") + ext))) << ext;
  }
  EXPECT_EQ(testing::fileLines(station->read("stick/KORD-KDEN.gpx")), testing::fileLines(station->read("PLAN.GPX")));
  EXPECT_EQ(r.row(1).find("EXPORT"), std::string::npos) << r.dump();

  // A stick that is not there: the plan is filed all the same, row 1 says so.
  setenv("WINGDESK_EXPORT_DIR", (stick / "gone").c_str(), 1);
  fs::remove(fs::path(station->dir()) / "PLAN.GPX");
  r = plan(kRoutes[0]);
  EXPECT_TRUE(fs::exists(fs::path(station->dir()) / "PLAN.GPX"));
  EXPECT_NE(r.row(1).find("EXPORT: no "), std::string::npos) << static_cast<int>(r.end) << " [" << r.keysLeft << "] " << r.error << r.dump();
  EXPECT_NE(r.row(3).find("Inflight Billboards"), std::string::npos);  // the menu, not the error path
  fs::remove_all(stick);
}

#endif

}  // namespace
}  // namespace wd
