// Fuzzes the nav.dat reader (810, 1100, 1150, 1200) and the navaid builder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/navimport/navaids.h"
#include "tools/navimport/xplane.h"

// Parses arbitrary bytes as nav.dat and builds navaids from whatever rows result, using a default
// Region; results are discarded, since only a crash or escaping exception signals a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  wd::navimport::ParsedFile<wd::navimport::NavRow> file = wd::navimport::parseNavDat(bytes);
  wd::navimport::ImportReport report;
  (void)wd::navimport::buildNavaids(file.rows, wd::navimport::Region{}, report);
  return 0;
}
