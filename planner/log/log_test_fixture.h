// Test helpers: resolved entry texts laid out by hand as route entry leaves
// them, a plan made of them, and a run of the log in the test console.
#pragma once

#include <string>
#include <vector>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "planner/log/geometry.h"
#include "planner/log/log_state.h"
#include "planner/log/navigation_log.h"
#include "navdb/navaid_records.h"
#include "navdb/navdb_test_fixture.h"
#include "navdb/navdb_writer.h"
#include "planner/plan.h"
#include "planner/run_state.h"

namespace wd::testing {

inline std::string rightIn(long v, size_t width) { return padLeft(std::to_string(v), width); }

// "$" + the navaid text + the OMNI.MAG record right-aligned in 5.
inline std::string navaidEntry(const NavaidEntry& n, long magRecord) {
  return "$" + navaidText(n.ident, n.navaid) + rightIn(magRecord, 5);
}

// "<" + "%KAAA" + "   #" + fix number (2) + "xxx xxxapt" + latitude (6) +
// longitude (7) + 5 blanks + airport index (5) + elevation (5).
inline std::string airportEntry(const std::string& typed, int fix, const std::string& lat6,
                                const std::string& lon7, long index, int elevation) {
  return "<" + padRight(typed, 5) + "   #" + rightIn(fix, 2) + "xxx xxxapt" + lat6 + lon7 + "     " +
         rightIn(index, 5) + rightIn(elevation, 5);
}

// "<-way-   #" + fix number (2) + "xxx xxxway" + the position + 5 blanks.
inline std::string waypointEntry(int fix, const std::string& position13) {
  return "<-way-   #" + rightIn(fix, 2) + "xxx xxxway" + position13 + "     ";
}

// "<" + name + "   #" + fix number + "...xlatlon" + position + 10000 + fix.
inline std::string intersectionEntry(const std::string& name, int fix, const std::string& position13) {
  return "<" + padRight(name, 5) + "   #" + rightIn(fix, 2) + "...xlatlon" + position13 + rightIn(10000 + fix, 5);
}

// "<-dme-" + radial + navaid + frequency text + "DMEfix" + position + the
// navaid's OMNI.MAG record (5) + 10000 + fix (5) + elevation (4) + dme (3).
inline std::string dmeRouteEntry(const std::string& radial, const std::string& navaid, const std::string& freq4,
                                 const std::string& position13, long magRecord, int fix, int elevation,
                                 const std::string& dme3) {
  return "<-dme-" + radial + navaid + freq4 + "DMEfix" + position13 + rightIn(magRecord, 5) +
         rightIn(10000 + fix, 5) + rightIn(elevation, 4) + dme3;
}

inline float arcsec(int deg, int min, int sec) { return static_cast<float>(deg * 3600 + min * 60 + sec); }

struct PlanFix {
  std::string typed;  // the line as typed
  std::string entry;  // its resolved text
  float lat = 0, lon = 0;
  std::string variation;
  std::string asEntered;
};

// A plan of the fixes in order, its legs computed in the mode given.
inline Plan makePlan(const std::vector<PlanFix>& fixes, int routeMode = kGreatCircle) {
  Plan p;
  p.fixCount = p.entryCount = static_cast<int>(fixes.size());
  for (size_t k = 0; k < fixes.size(); ++k) {
    size_t i = k + 1;
    p.typedLine[i] = fixes[k].typed;
    p.entry[i] = fixes[k].entry;
    p.latitude[i] = fixes[k].lat;
    p.longitude[i] = fixes[k].lon;
    p.variation[i] = fixes[k].variation;
    p.asEntered[i] = fixes[k].asEntered;
  }
  p.departureFixText = fixes.front().typed;
  p.destinationFixText = fixes.back().typed;
  computeLegs(p, routeMode, kSegmentLimit);
  return p;
}

// The run state a log reads: a signed-in pilot, the station name, the
// performance and the toggles of a fresh start (great circle, alerts,
// optimisation on, stored winds off).
inline void setLogRun(int ktas, int initialAltitudeHundreds) {
  resetPlannerRun();
  g_fuel = FuelState{};
  g_run.signIn = {"JANE PILOT", "CERT123", "N12345AB9"};
  g_run.settings.text[4] = "TEST FIELD";
  g_run.performance.trueAirspeed = static_cast<int16_t>(ktas);
  g_run.performance.trueAirspeedText = std::to_string(ktas);
  g_run.performance.initialAltitude = static_cast<int16_t>(initialAltitudeHundreds);
  g_run.performance.initialAltitudeText = std::to_string(initialAltitudeHundreds * 100);
  g_run.performance.maximumAltitudeText = "12000";
  g_run.performance.maximumAltitude = 120;
  g_run.performance.field14Text = "IFR";
  g_run.routeMode = kGreatCircle;
  g_run.alertMode = -1;
  g_run.optimiseMode = -1;
  g_run.windsMode = -1;
}

// The lines of a CR LF text file (the last line end closes the last line).
inline std::vector<std::string> fileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Two VORs and two airports on the meridian 90 W, 30, 60 and 30 nm apart:
// %KAAA (600 ft), AAA, BBB, %KCCC (800 ft).
struct MeridianDatabase {
  NavaidEntry aaa, bbb;
};

inline MeridianDatabase writeMeridianDatabase() {
  MeridianDatabase db{navaid("AAA", 40, 0, 0, 90, 0, 0), navaid("BBB", 41, 0, 0, 90, 0, 0)};
  writeNavaidDatabase({1, 1, {db.aaa, db.bbb}});
  AirportEntry kaaa{"KAAA", {}}, kccc{"KCCC", {}};
  kaaa.record = {39, 30, 0, 90, 0, 0, 600, "IL", "ALPHA FIELD"};
  kccc.record = {41, 30, 0, 90, 0, 0, 800, "WI", "CHARLIE MUNI"};
  writeAirportDatabase({kaaa, kccc});
  return db;
}

inline Plan meridianPlan(const MeridianDatabase& db) {
  return makePlan({
      {"%KAAA", airportEntry("%KAAA", 1, "393000", " 900000", 1, 600), arcsec(39, 30, 0), arcsec(90, 0, 0), "", ""},
      {"AAA", navaidEntry(db.aaa, 2), arcsec(40, 0, 0), arcsec(90, 0, 0), " 2W", ""},
      {"BBB", navaidEntry(db.bbb, 3), arcsec(41, 0, 0), arcsec(90, 0, 0), " 2W", ""},
      {"%KCCC", airportEntry("%KCCC", 4, "413000", " 900000", 2, 800), arcsec(41, 30, 0), arcsec(90, 0, 0), "",
       ""},
  });
}

// Its four fix lines and its trip line at 120 kt and 6000 ft (setLogRun(120, 60)).
inline const std::vector<std::string> kMeridianFixLines = {
    "\x0f        \x0e\x92%KAAA\x8f  600'{   -   }\x94       |\x94   |\x8e 30-  0\x94|   0- 120|\x8e   \x94"
    "|    |    |    | ... |",
    "\x0f        \x0e\x92" "AAA\x8f {360----}\x94-------|\x94" "030|\x8e 60- 30\x94|  30-  90|\x8e 16\x94"
    "|  60|  35| 116| ... |",
    "\x0f        \x0e\x92" "BBB\x8f {360----}\x94-------|\x94" "060|\x8e 30- 60\x94|  90-  30|\x8e 46\x94"
    "|  60|    | 120| ... |",
    "\x0f        \x0e\x92%KCCC\x8f  800'{360----}\x94       |\x94" "030|\x8e  0- 30\x94| 120-   0|\x8e 64\x94"
    "|   8| -28|  98| ... |",
};

inline const std::string kMeridianTrip = "HI MEA...=See Chart TRIP= 120nm ETA= 1.06hrs @ 113kts Avg GS  FR= 0lbs";

// Builds the log of a plan in the test console.
inline RunResult runLog(const Plan& plan, const TestStation& station) {
  Plan logged = plan;
  return runBody([&] { buildNavigationLog(logged); }, station);
}

}  // namespace wd::testing
