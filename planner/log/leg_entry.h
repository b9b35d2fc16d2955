// The leg and segment entries of the expanded fix list, decoded once: a leg
// entry (">") is its distance, its course and the airway data's third field;
// a segment value entry ("]") is the segment's MEA.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wd {

struct LegEntry {
  int distance = 0;   // whole nm
  int course = 0;     // degrees, as the list holds it
  std::string third;  // "---" on a direct leg, the airway data's text, or blanks
};

// Nothing when the entry is not a leg entry.
std::optional<LegEntry> legEntryOf(std::string_view entry);

struct SegmentEntry {
  int mea = 0;  // hundreds of feet; 0 when the data give none
};

std::optional<SegmentEntry> segmentEntryOf(std::string_view entry);

// Course + 180, less 360 when above 360: 1..360 stays 1..360.
int reciprocalCourse(int course);

}  // namespace wd
