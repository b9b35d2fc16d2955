// Fuzzes the awy.dat reader and the airway compiler on what it reads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/navimport/airway_compiler.h"
#include "tools/navimport/xplane.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  wd::navimport::ParsedFile<wd::navimport::AirwayRow> file = wd::navimport::parseAwyDat(bytes);
  wd::navimport::ImportReport report;
  (void)wd::navimport::compileAirways(file.rows, {}, {}, wd::navimport::Region{}, report);
  return 0;
}
