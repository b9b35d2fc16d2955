// Test support for the planner: the settings files it reads at start-up.
#pragma once

#include <string>

#include "common/console_harness.h"

namespace wd::testing {

struct PlannerSettings {
  const char* station = "LOGAN FBO";           // the station name in VARIABLE.ING
  const char* pilot = "Ann Lee,CFI123,N123AB";  // ID.ING: name, certificate, tail number
  const char* form = "ORD-MDW,Ann Lee,CFI123,N123AB,ORD,MDW,,, 8000 ,1.5,120,,5000,f14,12000";  // FAAFORM
};

// VARIABLE.ING, ID.ING and FAAFORM as the shell leaves them for the planner.
inline void writePlannerSettings(const TestStation& st, const PlannerSettings& s = {}) {
  st.write("VARIABLE.ING", std::string("5,0,12\r\n12-19-2026,06-30-2026,08:00:00,x,") + s.station + ",K1,note7\r\n");
  st.write("ID.ING", std::string(s.pilot) + "\r\n");
  st.write("FAAFORM", std::string(s.form) + ",\x9f\r\n");
}

}  // namespace wd::testing
