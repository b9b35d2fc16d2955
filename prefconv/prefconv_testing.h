// Test helpers: records of the old preferred-route pool, PREFNAV.V and
// PREFNAV.RTE, as the converter reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/numbers.h"

namespace wd {

inline std::string oldIndex(std::string_view text) { return padRight(text, 35); }

// The word count, the 528-character route field, then 196 bytes that no
// reader looks at, filled with `unused`.
inline std::string oldRoute(int16_t words, std::string_view route, char unused = 'z') {
  std::string rec(2, '\0');
  putInt16(rec, 0, words);
  rec += padRight(route, 528);
  rec += std::string(196, unused);
  return rec;
}

}  // namespace wd
