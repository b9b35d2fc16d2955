// Test support: a small navigation database around Chicago, written with
// the station's writers.
#pragma once

#include "navdb/navdb_test_fixture.h"
#include "navdb/navdb_writer.h"
#include "navdb/xsctn_writer.h"

namespace wd::testing {

// Navaids JOT and ORD (list lines 1 and 2, OMNI.MAG records 2 and 3; ORD
// at 41 59 15 N 87 54 17 W, 650 ft, 2 W); airports KMDW (index 1, 41 47 10
// N 87 45 09 W, 620 ft) and KORD; intersections:
//   PLANO  position 41 59 07 N 87 54 17 W
//   XYZ    position 41 00 00 N 88 00 00 W (a name a navaid look-up misses)
//   DMEAA  ORD 270 radial 25 nm
//   RAD36  ORD 360 radial 25 nm
//   BADRA  ORD 361 radial 25 nm (a radial that cannot be)
inline void writeChicagoDatabase() {
  NavaidDatabase db;
  db.navaids.push_back(navaid("JOT", 41, 32, 48, 88, 19, 5));
  db.navaids.push_back(navaid("ORD", 41, 59, 15, 87, 54, 17));
  writeNavaidDatabase(db);

  AirportEntry mdw{"KMDW", {}};
  mdw.record = {41, 47, 10, 87, 45, 9, 620, "IL", "CHICAGO MIDWAY"};
  AirportEntry ord{"KORD", {}};
  ord.record = {41, 58, 43, 87, 54, 17, 672, "IL", "CHICAGO O HARE"};
  writeAirportDatabase({mdw, ord});

  writeXsctnFiles(layoutXsctn({
                                 {"PLANO", "415907 875417   "},
                                 {"XYZ", "410000 880000   "},
                                 {"DMEAA", "       270ORD25 "},
                                 {"RAD36", "       360ORD25 "},
                                 {"BADRA", "       361ORD25 "},
                             }),
                             "XSCTN");
}

}  // namespace wd::testing
