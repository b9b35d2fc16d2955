// Fuzzes the airway stream reader: any VICTORX.V, VICTORX.RAF, COMBO.V and
// COMBO.RAF, split entry by entry. A damaged file may only be error 63.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/errors.h"
#include "common/station_path.h"
#include "navdb/airway_reader.h"
#include "navdb/airway_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  static bool ready = [] {
    wd::setStationDir("/tmp");
    return true;
  }();
  (void)ready;
  // Four lengths, then the four files one after the other.
  std::string bytes(reinterpret_cast<const char*>(data + 4), size - 4);
  const char* names[] = {"VICTORX.V", "VICTORX.RAF", "COMBO.V", "COMBO.RAF"};
  size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    size_t n = i == 3 ? bytes.size() - at : std::min<size_t>(data[i], bytes.size() - at);
    wd::writeWholeFile(names[i], bytes.substr(at, n));
    at += n;
  }
  for (int entry = 1; entry <= 4; ++entry) {
    try {
      wd::AirwayTokens tokens(200);
      (void)wd::splitStream(wd::loadEntry("VICTORX.", wd::kAirwayRecordLength, entry), tokens);
    } catch (const wd::RuntimeError& e) {
      if (e.number() != wd::kBadRecordNumber) std::abort();
    }
  }
  return 0;
}
