// Test support for route entry: a planner station on the Chicago database.
#pragma once

#include <string>
#include <vector>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "planner/navdb/chicago_test_fixture.h"
#include "planner/planner_testing.h"

namespace wd::testing {

// A station the planner starts on: its settings files and the programs it
// may start, with the Chicago database.
inline void writePlannerStation(const TestStation& st) {
  writePlannerSettings(st);
  for (const char* p : {"ZAROR", "VIVAVEVO"}) st.installProgram(p);
  setStationDir(st.dir());
  writeChicagoDatabase();
}

}  // namespace wd::testing
