// Fuzzes the 1100 airway rows placed from fix and navaid rows: the input is
// earth_nav.dat, earth_fix.dat and earth_awy.dat joined by NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/navimport/airway_compiler.h"
#include "tools/navimport/intersections.h"
#include "tools/navimport/navaids.h"
#include "tools/navimport/navdata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size), part[3];
  for (size_t i = 0, p = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0' && p < 2)
      ++p;
    else
      part[p] += bytes[i];
  }
  using namespace wd::navimport;
  NavData d = parseNavData(part[0], part[1], part[2], "");
  ImportReport report;
  Region all{0, 90, 0, 180};
  wd::NavaidDatabase navaids = buildNavaids(d.nav.rows, all, report);
  (void)compileAirways(d.awy.rows, d.nav.rows, navaids, all, report);
  std::vector<wd::XsctnRecord> fixes = buildIntersections(d.fix.rows, all, report);
  (void)addAirwayFixes(fixes, airwayFixes(d.awy.rows, navaids, all), report);
  return 0;
}
