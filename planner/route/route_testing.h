// Test support for route entry: a planner station on the Chicago database.
#pragma once

#include <string>
#include <vector>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "planner/navdb/chicago_test_fixture.h"

namespace wd::testing {

// A station the planner starts on: its settings files and the programs it
// may start, with the Chicago database.
inline void writePlannerStation(const TestStation& st) {
  st.write("VARIABLE.ING", "5,0,12\r\n12-19-2026,06-30-2026,08:00:00,x,LOGAN FBO,K1,note7\r\n");
  st.write("ID.ING", "Ann Lee,CFI123,N123AB\r\n");
  st.write("FAAFORM", "ORD-MDW,Ann Lee,CFI123,N123AB,ORD,MDW,,, 8000 ,1.5,120,,5000,f14,12000,\x9f\r\n");
  for (const char* p : {"ZAROR", "VIVAVEVO"}) st.installProgram(p);
  setStationDir(st.dir());
  writeChicagoDatabase();
}

}  // namespace wd::testing
