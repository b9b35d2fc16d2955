// Test support: a test suite on the sample station, imported once for the
// suite; every test starts with the settings of SAMPLE FBO and no plan in
// memory, and can plan typed routes at menu K.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/plan.h"
#include "planner/program/sample_station_testing.h"

namespace wd::testing {

class SampleStationSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    station = new TestStation;
    makeSampleStation(*station, WINGDESK_SAMPLE_DIR);
    station->installProgram("VIVAVEVO");
  }
  static void TearDownTestSuite() {
    delete station;
    station = nullptr;
  }
  void SetUp() override {
    setStationDir(station->dir());
    writePlannerSettings(*station, {.station = "SAMPLE FBO"});
  }
  void TearDown() override { g_plan = Plan{}; }

  RunResult plan(const std::vector<std::string>& lines) { return planTypedRoute(*station, lines); }

  inline static TestStation* station = nullptr;
};

}  // namespace wd::testing
