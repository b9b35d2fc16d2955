#include "planner/program/sample_station_testing.h"

#include "common/station_path.h"
#include "planner/plan.h"
#include "planner/planner_testing.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"

namespace wd::testing {

void makeSampleStation(const TestStation& st, const char* sampleDir) {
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

}  // namespace wd::testing
