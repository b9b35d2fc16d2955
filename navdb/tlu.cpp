/*
 * Clips the range first, then scans it linearly for equality or a shared prefix.
 */
#include "navdb/tlu.h"

#include <algorithm>
#include <climits>

namespace wd {

int tlu(int m, std::string_view key, std::span<const std::string> list, int first, int last) {
  // An empty list gives top = -1, so the range check returns 0.
  int top = static_cast<int>(std::min<size_t>(list.size(), INT_MAX)) - 1;
  first = std::max(first, 1);
  last = std::min(last, top);
  if (last < first) return 0;
  if (m <= 0) {
    for (int i = first; i <= last; ++i)
      if (list[i] == key) return i;
    return 0;
  }
  // With m > 0 an empty key matches the first entry examined; entries shorter than want never
  // match.
  std::string_view want = key.substr(0, std::min(static_cast<size_t>(m), key.size()));
  for (int i = first; i <= last; ++i)
    if (std::string_view(list[i]).substr(0, want.size()) == want) return i;
  return 0;
}

}  // namespace wd
