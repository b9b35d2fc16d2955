// Fuzzes the apt.dat reader (metadata rows included) and the airport builder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/navimport/airports.h"
#include "tools/navimport/xplane.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  wd::navimport::ParsedFile<wd::navimport::AirportRow> file = wd::navimport::parseAptDat(bytes);
  wd::navimport::ImportReport report;
  (void)wd::navimport::buildAirports(file.rows, wd::navimport::Region{}, report);
  return 0;
}
