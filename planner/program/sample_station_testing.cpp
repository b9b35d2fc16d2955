/*
 * Builds a station directory from the sample navigation data and drives the planner on it with
 * scripted keys. The suite makes one station for its tests; SetUp rewrites the settings and
 * TearDown clears the global plan, so tests share the imported data but start without a plan.
 */
#include "planner/program/sample_station_testing.h"

#include "common/station_path.h"
#include "planner/plan.h"
#include "planner/planner_testing.h"
#include "planner/program/vivavevo.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"

namespace wd::testing {

void makeSampleStation(const TestStation& st, const char* sampleDir) {
  // Set first, because the import below is given no directory.
  setStationDir(st.dir());
  navimport::importNavData(navimport::readNavData(sampleDir), navimport::Region{0, 90, 0, 180});
  writePlannerSettings(st, {.station = "SAMPLE FBO", .form = "X,Ann Lee,CFI123,N123AB,,,,, 0 ,0,120,,5000,f14,12000"});
  st.installProgram("ZAROR");
}

TestStation* SampleStationSuite::station = nullptr;

void SampleStationSuite::SetUpTestSuite() {
  station = new TestStation;
  makeSampleStation(*station, WINGDESK_SAMPLE_DIR);
  station->installProgram("VIVAVEVO");
}

void SampleStationSuite::TearDownTestSuite() {
  delete station;
  station = nullptr;
}

void SampleStationSuite::SetUp() {
  setStationDir(station->dir());
  writePlannerSettings(*station, {.station = "SAMPLE FBO"});
}

void SampleStationSuite::TearDown() { g_plan = Plan{}; }

RunResult SampleStationSuite::plan(const std::vector<std::string>& lines) { return planTypedRoute(*station, lines); }

RunResult planTypedRoute(const TestStation& st, const std::vector<std::string>& lines) {
  std::string keys = "K{wait 1}";
  // Enter goes only between lines, as End closes the last one: lines A and B give K{wait
  // 1}A{Enter}B, then {End}.
  for (size_t i = 0; i < lines.size(); ++i) keys += (i ? "{Enter}" : "") + lines[i];
  ConsoleRun run;
  run.keys = keys + "{End}{wait 10} {wait 2}{Esc}{wait 1}";
  run.timeLimit = 300;
  return runConsole(vivavevoMain, st, run);
}

}  // namespace wd::testing
