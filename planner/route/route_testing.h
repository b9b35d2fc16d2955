// Test support for route entry: a planner station on the Chicago database.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/chicago_test_fixture.h"
#include "planner/planner_testing.h"
#include "planner/program/vivavevo.h"

namespace wd::testing {

// A station the planner starts on: its settings files and the programs it
// may start, with the Chicago database.
inline void writePlannerStation(const TestStation& st) {
  writePlannerSettings(st);
  for (const char* p : {"ZAROR", "VIVAVEVO"}) st.installProgram(p);
  setStationDir(st.dir());
  writeChicagoDatabase();
}

// The planner on `st` with these keys; a run that ends at the menu is stopped
// by `tail` before the idle menu starts ZAROR.
inline RunResult runPlanner(const TestStation& st, std::string keys, std::string tail = {}) {
  ConsoleRun r;
  r.keys = std::move(keys);
  r.tail = std::move(tail);
  r.timeLimit = 300;
  return runConsole(vivavevoMain, st, std::move(r));
}

}  // namespace wd::testing
