// Test support: the bundled sample station as the planner finds it after a
// sign-in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console_harness.h"

namespace wd::testing {

// The whole sample data set imported, the settings of SAMPLE FBO, and the
// shell that menu Esc goes back to; the station directory is set to it.
void makeSampleStation(const TestStation& st, const char* sampleDir);

// A suite of whole-planner tests on one sample station, made once for the
// suite with the planner installed: each test starts from the settings of
// SAMPLE FBO and leaves no plan behind.
class SampleStationSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Menu K with these route lines on the suite's station.
  RunResult plan(const std::vector<std::string>& lines);

  static TestStation* station;
};

// Menu K with these route lines (End after the last), the plan's listing
// passed with a key, and Esc back to the menu.
RunResult planTypedRoute(const TestStation& st, const std::vector<std::string>& lines);

}  // namespace wd::testing
