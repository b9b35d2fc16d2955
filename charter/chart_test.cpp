// CHARTER on the sample station: the files read by programs the project did
// not write, the route line through each fix's projected point, the desk's
// screen and keys, and the charts of no plan, a one-leg plan and a route
// that leaves the alert grid.
#include "charter/charter.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <regex>
#include <sstream>

#include "charter/chart_data.h"
#include "charter/chart_frame.h"
#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/alert_grid.h"
#include "plan/outside_tool_testing.h"
#include "planner/plan.h"
#include "planner/planner_testing.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"

// Fontconfig keeps its caches for the life of the process, on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace wd {
namespace {

namespace fs = std::filesystem;

#ifdef WINGDESK_SAMPLE_DIR

class Chart : public testing::SampleStationSuite {
 protected:
  void SetUp() override {
    SampleStationSuite::SetUp();
    unsetenv("WINGDESK_CHART_PRINTER");
  }

  void planned(const std::vector<std::string>& lines) {
    RunResult r = plan(lines);
    ASSERT_TRUE(station->exists("PLANOMNI")) << r.dump();
  }

  // A run at the desk is cut off after a minute of waiting, the screen as
  // it showed.
  RunResult chart(const std::string& tail, const std::string& keys = "") {
    ConsoleRun run;
    run.tail = tail;
    run.keys = keys;
    run.timeLimit = 60;
    return runConsole(charterMain, *station, run);
  }

  std::string out(const char* name) const { return (fs::path(station->dir()) / "out" / name).string(); }
};

// The vertices of the SVG's route line: the path stroked 2.6 wide.
std::vector<std::pair<double, double>> routePath(const std::string& svg) {
  std::vector<std::pair<double, double>> out;
  size_t width = svg.find("stroke-width:2.6");
  if (width == std::string::npos) return out;
  size_t start = svg.rfind("<path", width), end = svg.find('>', width);
  if (start == std::string::npos || end == std::string::npos) return out;
  std::string element = svg.substr(start, end - start);
  size_t d = element.find(" d=\"");
  if (d == std::string::npos) return out;
  std::istringstream in(element.substr(d + 4, element.find('"', d + 4) - d - 4));
  std::string word;
  while (in >> word) {
    if (word == "M" || word == "L") continue;
    double x = std::stod(word), y = 0;
    in >> y;
    out.push_back({x, y});
  }
  return out;
}

// The spherical Lambert cone of 33 and 45 N, origin 39 N, written out.
std::pair<double, double> lambert(double lat, double lon, double centralMeridian) {
  const double rad = std::numbers::pi / 180, R = 3440.065;
  auto t = [](double phi) { return std::tan(std::numbers::pi / 4 + phi / 2); };
  double n = std::log(std::cos(33 * rad) / std::cos(45 * rad)) / std::log(t(45 * rad) / t(33 * rad));
  double F = std::cos(33 * rad) * std::pow(t(33 * rad), n) / n;
  double rho = R * F / std::pow(t(lat * rad), n), rho0 = R * F / std::pow(t(39 * rad), n);
  double theta = n * (lon - centralMeridian) * rad;
  return {rho * std::sin(theta), rho0 - rho * std::cos(theta)};
}

TEST_F(Chart, SvgRouteLinePassesThroughEachFixsProjectedPoint) {
  planned({"%KORD", "JOT", "V8", "V6", "SNY", "%KDEN"});
  fs::create_directories(fs::path(station->dir()) / "out");
  RunResult r = chart("--out out");
  ASSERT_EQ(r.exitCode, 0) << r.error;
  setStationDir(station->dir());
  ChartData d = loadChartData("12-21-2026");
  ChartFrame f = chartFrame(d.extent);
  std::vector<std::pair<double, double>> line = routePath(station->read("out/CHART.SVG"));
  ASSERT_EQ(line.size(), d.plan.fixes.size());
  ASSERT_GT(line.size(), 20u);
  for (size_t i = 0; i < line.size(); ++i) {
    const PlanFix& fix = d.plan.fixes[i];
    auto [x, y] = lambert(fix.latitude / 3600, -fix.longitude / 3600, f.cone.centralMeridian);
    EXPECT_NEAR(line[i].first, f.pageX + (x - f.middleX) * f.scale, 0.01) << fix.ident;
    EXPECT_NEAR(line[i].second, f.pageY - (y - f.middleY) * f.scale, 0.01) << fix.ident;
  }
  // The ends on the map, the central meridian the route's middle.
  EXPECT_GT(line.front().first, kMapArea.x);
  EXPECT_LT(line.back().first, kMapArea.x + kMapArea.width);
}

// The other airways come from the station's airway files, their navaids
// where nav.dat puts them (Joliet, 41.546 N 88.318 W, on V8).
TEST_F(Chart, OtherAirwaysAroundTheRoute) {
  planned({"ORD", "JOT"});
  setStationDir(station->dir());
  ChartData d = loadChartData("12-21-2026");
  bool v8AtJoliet = false;
  for (const AirwayLine& a : d.airways)
    for (const GeoPoint& p : a.points)
      v8AtJoliet = v8AtJoliet || (a.name == "V8" && std::fabs(p.latitude - 41.5464) < 0.001 &&
                                  std::fabs(p.longitude + 88.3183) < 0.001);
  EXPECT_TRUE(v8AtJoliet);
  EXPECT_GT(d.airways.size(), 10u);
}

TEST_F(Chart, OutsideProgramsReadTheFiles) {
  planned({"%KORD", "JOT", "V8", "V6", "SNY", "%KDEN"});
  fs::create_directories(fs::path(station->dir()) / "out");
  ASSERT_EQ(chart("--out out").exitCode, 0);
  testing::ToolRun svg = testing::runOutsideTool({"rsvg-convert", "-o", out("svg.png"), out("CHART.SVG")});
  EXPECT_EQ(svg.status, 0) << svg.out;
  EXPECT_GT(fs::file_size(out("svg.png")), 10000u);
  testing::ToolRun pdf = testing::runOutsideTool({"pdfinfo", out("CHART.PDF")});
  EXPECT_EQ(pdf.status, 0) << pdf.out;
  EXPECT_TRUE(std::regex_search(pdf.out, std::regex("Pages: +1\n"))) << pdf.out;
  EXPECT_NE(pdf.out.find("792 x 612 pts"), std::string::npos) << pdf.out;
  // cairo's own PNG reader, which the chart's writer does not use.
  cairo_surface_t* png = cairo_image_surface_create_from_png(out("CHART.PNG").c_str());
  EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 1188);
  EXPECT_EQ(cairo_image_surface_get_height(png), 918);
  cairo_surface_destroy(png);
}

TEST_F(Chart, OneLegPlanAndNoPlan) {
  planned({"ORD", "JOT"});
  fs::create_directories(fs::path(station->dir()) / "out");
  ASSERT_EQ(chart("--out out").exitCode, 0);
  EXPECT_EQ(routePath(station->read("out/CHART.SVG")).size(), 2u);

  TestStation empty;
  ConsoleRun run;
  run.tail = "--out .";
  RunResult none = runConsole(charterMain, empty, run);
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.error.find("no flight plan"), std::string::npos) << none.error;
  EXPECT_FALSE(empty.exists("CHART.PDF"));
  // At the desk: said, and back to the station after a key.
  empty.installProgram("ZAROR");
  run.tail = "";
  run.keys = "{wait 1}x";
  RunResult desk = runConsole(charterMain, empty, run);
  EXPECT_EQ(desk.end, RunEnd::kReplaced);
  EXPECT_EQ(desk.replacedBy, "ZAROR");
  bool said = false;
  for (int row = 1; row <= 25; ++row) said = said || desk.row(row).find("No flight plan") != std::string::npos;
  setStationDir(station->dir());
  EXPECT_FALSE(said) << "the screen after the key is the shell's";
}

TEST_F(Chart, DeskScreenShowsTheRouteAndTakesItsKeys) {
  planned({"%KORD", "JOT", "V8", "V6", "SNY", "%KDEN"});
  station->remove("CHART.PDF");
  RunResult shown = chart("", "{wait 1}");
  EXPECT_EQ(shown.end, RunEnd::kTimeLimit) << shown.dump();
  EXPECT_TRUE(station->exists("CHART.PDF"));
  EXPECT_TRUE(station->exists("CHART.PNG"));
  EXPECT_TRUE(station->exists("CHART.SVG"));
  std::string map;
  for (int row = 3; row <= 22; ++row) map += shown.rowBytes(row) + "\n";
  for (const char* id : {"KORD", "KDEN", "JOT", "IOW", "SNY"}) EXPECT_NE(map.find(id), std::string::npos) << id << "\n" << shown.dump();
  EXPECT_NE(shown.row(1).find("KORD-KDEN"), std::string::npos);
  EXPECT_NE(shown.row(25).find("[P] Profile"), std::string::npos);
  // KORD lies east of KDEN: north up, its identifier right of Denver's.
  EXPECT_GT(map.find("KORD") % 81, map.find("KDEN") % 81);

  RunResult profile = chart("", "{wait 1}P{wait 1}");
  EXPECT_NE(profile.row(1).find("vertical profile"), std::string::npos) << profile.dump();
  RunResult print = chart("", "{wait 1}D{wait 1}");
  EXPECT_NE(print.row(25).find("No chart printer"), std::string::npos) << print.row(25);
  RunResult left = chart("", "{wait 1}{Esc}");
  EXPECT_EQ(chart("", "").replacedBy, "");
  ConsoleRun idle;
  idle.timeLimit = 700;
  EXPECT_EQ(runConsole(charterMain, *station, idle).replacedBy, "ZAROR");  // ten idle minutes
  EXPECT_EQ(left.end, RunEnd::kReplaced);
  EXPECT_EQ(left.replacedBy, "ZAROR");
}

TEST_F(Chart, PrinterCommandTakesThePdf) {
  planned({"ORD", "JOT"});
  std::string printed = (fs::path(station->dir()) / "printed.pdf").string();
  setenv("WINGDESK_CHART_PRINTER", ("tee " + printed).c_str(), 1);
  RunResult r = chart("", "{wait 1}D{wait 1}");
  EXPECT_NE(r.row(25).find("Chart sent to the printer"), std::string::npos) << r.row(25);
  EXPECT_EQ(station->read("printed.pdf"), station->read("CHART.PDF"));
  setenv("WINGDESK_CHART_PRINTER", "false", 1);
  r = chart("", "{wait 1}D{wait 1}");
  EXPECT_NE(r.row(25).find("printer failed"), std::string::npos) << r.row(25);
}

// A terrain grid of one degree square (41-41 N, 88-88 W) under a route that
// runs out of it westward: cells come only from inside the grid, and the
// chart of the whole route is drawn.
TEST_F(Chart, RouteAcrossTheGridsEdge) {
  GridHeader h;
  h.lowLatitude = h.highLatitude = 41;
  h.lowLongitude = h.highLongitude = 88;
  std::string grid = gridHeaderBytes(h) + std::string(static_cast<size_t>(gridLastRecord(h) - 100), '\x1e');
  station->write("ALERT/TOPO.DB", grid);
  planned({"ORD", "IOW"});
  setStationDir(station->dir());
  ChartData d = loadChartData("12-21-2026");
  ASSERT_FALSE(d.terrain.empty());
  for (const GridCell& c : d.terrain) {
    EXPECT_GE(c.south, 41);
    EXPECT_LE(c.south + c.side, 42.0 + 1e-9);
    EXPECT_GE(c.west, -89.0 - 1e-9);
    EXPECT_LE(c.west + c.side, -88.0 + 1e-9);
    EXPECT_EQ(c.value, 10);
  }
  // The planner's alert for the leg: the grid's 1000 ft, which the chart
  // writes beside the leg and the profile shades.
  ASSERT_EQ(d.plan.fixes.size(), 2u);
  EXPECT_EQ(d.plan.fixes[1].terrain, 10);
  // The route leaves the grid: its extent reaches past it.
  EXPECT_LT(d.extent.west, -91.0);
  fs::create_directories(fs::path(station->dir()) / "out");
  EXPECT_EQ(chart("--out out").exitCode, 0);
  EXPECT_EQ(routePath(station->read("out/CHART.SVG")).size(), 2u);
  station->remove("ALERT/TOPO.DB");
}

#endif

}  // namespace
}  // namespace wd
