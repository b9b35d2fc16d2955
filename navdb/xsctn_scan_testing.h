// The planner's intersection scan, step for step, for tests: the start
// record by the name's first letters, then forward only. The look-up itself
// belongs to the planner; the tests hold the files to its rule.
#pragma once

#include <string>
#include <string_view>

#include "common/numbers.h"
#include "navdb/xsctn_record.h"

namespace wd::testing {

enum class StartRounding { kRounded, kTruncated };

// The index record holding the name, 0 when the scan does not reach it.
inline long scanXsctnIndex(std::string_view indexBytes, std::string_view name,
                           StartRounding rounding = StartRounding::kRounded) {
  const long records = static_cast<long>(indexBytes.size()) / kXsctnIndexLength;
  std::string key = padRight(name, 5);
  float f = key > "R    " ? 0.6f : key > "M    " ? 0.4f : key > "F    " ? 0.3f : 0.0f;
  long start = 2;
  if (f > 0) {
    float at = f * static_cast<float>(indexBytes.size() / kXsctnIndexLength);
    start = rounding == StartRounding::kRounded ? static_cast<long>(roundHalfEven(at)) : static_cast<long>(at);
  }
  for (long k = start + 1; k <= records; ++k)
    if (indexBytes.substr(static_cast<size_t>((k - 1) * kXsctnIndexLength), kXsctnIndexLength) == key) return k;
  return 0;
}

// The fix text of a name through both files, empty when it is not found.
inline std::string findFixText(std::string_view indexBytes, std::string_view dataBytes, std::string_view name,
                               StartRounding rounding = StartRounding::kRounded) {
  long k = scanXsctnIndex(indexBytes, name, rounding);
  if (k == 0) return {};
  long base = static_cast<long>(val(indexBytes.substr(kXsctnIndexLength, kXsctnIndexLength)));
  long d = k + base + 10;
  size_t at = static_cast<size_t>((d - 1) * kXsctnDataLength);
  if (d < 1 || at + kXsctnDataLength > dataBytes.size()) return {};
  return decodeXsctnRecord(dataBytes.substr(at, kXsctnDataLength));
}

}  // namespace wd::testing
