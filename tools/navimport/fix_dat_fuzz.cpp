// Fuzzes the fix.dat reader (600, 1101, 1200) and the intersection builder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/navimport/intersections.h"
#include "tools/navimport/xplane.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The size is passed along, so a NUL byte in the input does not end the text early.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  wd::navimport::ParsedFile<wd::navimport::FixRow> file = wd::navimport::parseFixDat(bytes);
  // The builder needs a report to write to, though nothing here reads it.
  wd::navimport::ImportReport report;
  (void)wd::navimport::buildIntersections(file.rows, wd::navimport::Region{}, report);
  return 0;
}
