// Test helpers: the six VORs the airway and router compiler tests draw their
// hand-made awy.dat between, and an import of them into the test station.
#pragma once

#include <string>

#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"

namespace wd::navimport {

// AAA, BBB, CCC on 41N one degree apart eastward from 90W; DDD and EEE north of
// CCC; FFF east of DDD. Further rows go before the end of the data.
inline std::string airwayTestNavDat(const std::string& moreRows = "") {
  return "I\n810 Version - data cycle 2013.10\n\n"
         "3  41.00000000 -090.00000000    650 11390  40   -2.0 AAA  ALPHA VOR\n"
         "3  41.00000000 -089.00000000    650 11400  40   -2.0 BBB  BRAVO VOR\n"
         "3  41.00000000 -088.00000000    650 11410  40    3.0 CCC  CHARLIE VOR\n"
         "3  42.00000000 -088.00000000    650 11420  40    3.0 DDD  DELTA VOR\n"
         "3  43.00000000 -088.00000000    650 11430  40    3.0 EEE  ECHO VOR\n"
         "3  42.00000000 -087.00000000    650 11440  40    3.0 FFF  FOX VOR\n" +
         moreRows + "99\n";
}

// The navaids and airways imported with no fixes and no airports.
inline ImportReport importAirwayTestData(const std::string& nav, const std::string& awy) {
  return importNavData(parseNavData(nav, "I\n600 Version\n\n99\n", awy, "I\n1000 Version\n\n99\n"),
                       Region{30, 45, 80, 100});
}

}  // namespace wd::navimport
