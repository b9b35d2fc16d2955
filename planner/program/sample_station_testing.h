// Test support: the bundled sample station as the planner finds it after a
// sign-in.
#pragma once

#include "common/console_harness.h"
#include "common/station_path.h"
#include "planner/planner_testing.h"
#include "planner/program/vivavevo.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"

namespace wd::testing {

// The whole sample data set imported, the settings of SAMPLE FBO, and the
// shell that menu Esc goes back to.
inline void makeSampleStation(const TestStation& st, const char* sampleDir) {
  setStationDir(st.dir());
  navimport::importNavData(navimport::readNavData(sampleDir), navimport::Region{0, 90, 0, 180});
  writePlannerSettings(st, {.station = "SAMPLE FBO", .form = "X,Ann Lee,CFI123,N123AB,,,,, 0 ,0,120,,5000,f14,12000"});
  st.installProgram("ZAROR");
}

// Menu K with these route lines (End after the last), the plan's listing
// passed with a key, and Esc back to the menu.
inline RunResult planTypedRoute(const TestStation& st, const std::vector<std::string>& lines) {
  std::string keys = "K{wait 1}";
  for (size_t i = 0; i < lines.size(); ++i) keys += (i ? "{Enter}" : "") + lines[i];
  ConsoleRun run;
  run.keys = keys + "{End}{wait 10} {wait 2}{Esc}{wait 1}";
  run.timeLimit = 300;
  return runConsole(vivavevoMain, st, run);
}

}  // namespace wd::testing
