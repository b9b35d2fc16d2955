// Fuzzes the record reader: any file, any record length, any record number.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_path.h"

// The input's first two bytes choose the record length, the next two a signed record number, and
// the rest becomes the file. Fewer than four bytes cannot fill these fields.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  static bool ready = [] {
    wd::setStationDir("/tmp");
    return true;
  }();
  (void)ready;
  // The length lies in 1 to 2000; a raw value of 2000 wraps to 1.
  int length = 1 + (data[0] | (data[1] << 8)) % 2000;
  long n = static_cast<long>(static_cast<int16_t>(data[2] | (data[3] << 8)));
  wd::writeWholeFile("WDFUZZ.REC", std::string(reinterpret_cast<const char*>(data + 4), size - 4));
  try {
    wd::RecordFile f("WDFUZZ.REC", length, wd::RecordFile::Access::kReadOnly);
    // Both neighbours are tried too, to cross the edges of the file.
    for (long k = n - 1; k <= n + 1; ++k) {
      try {
        std::string rec = f.read(k);
        if (rec.size() >= 2) (void)wd::getInt16(rec, rec.size() - 2);
      } catch (const wd::RuntimeError&) {
      }
      // A separate try, so that a record refused by read still reaches readPadded.
      try {
        (void)f.readPadded(k);
      } catch (const wd::RuntimeError&) {
      }
    }
  } catch (const wd::RuntimeError&) {
  }
  return 0;
}
