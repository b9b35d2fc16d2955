/*
 * Decodes fixed-column list entries, told apart by their first character, and reverses courses.
 */
#include "planner/log/leg_entry.h"

#include "common/numbers.h"

namespace wd {

std::optional<LegEntry> legEntryOf(std::string_view entry) {
  if (entry.empty() || entry[0] != '>') return std::nullopt;
  // ">123270---" gives distance 123, course 270 and "---".
  return LegEntry{static_cast<int>(val(mid(entry, 2, 3))), static_cast<int>(val(mid(entry, 5, 3))), mid(entry, 8, 3)};
}

std::optional<SegmentEntry> segmentEntryOf(std::string_view entry) {
  if (entry.empty() || entry[0] != ']') return std::nullopt;
  return SegmentEntry{static_cast<int>(val(mid(entry, 2, 3)))};
}

int reciprocalCourse(int course) {
  // 270 + 180 = 450 becomes 90; 180 gives 360, not 0.
  int r = course + 180;
  return r > 360 ? r - 360 : r;
}

}  // namespace wd
