// The column layouts of the winds-aloft bulletins: which header line sets
// which layout, and where each level's group stands in a station line.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wd {

enum class BulletinLayout { kNone, kStandard, kLowOnly, kHigh, kUpper, kMexicanLow, kMexicanHigh };

struct LayoutInfo {
  int lineLength;  // a station line has exactly this many characters
  int highSlot;    // level slots filed, from high to low
  int lowSlot;
};
LayoutInfo layoutInfo(BulletinLayout layout);

// The layout a header line sets, kNone when the line is no header. The tests
// run high, standard, low only, upper, Mexican low, Mexican high.
BulletinLayout headerLayout(std::string_view line);

// What row 19 shows for a header line of a layout (not yet padded).
std::string headerDisplay(BulletinLayout layout, std::string_view line);

// The layout a station line of this length is cut by, kNone when its length
// fits neither the layout in force nor the switch between the standard and
// the low-only layouts.
BulletinLayout layoutForLine(BulletinLayout inForce, size_t length);

// The group text of each level slot (index slot - 1) that the layout fills,
// "dd" "ss" sign "tt", or shorter without a temperature; other slots empty.
// The line must have the layout's length.
using SlotGroups = std::array<std::string, 12>;
SlotGroups cutGroups(BulletinLayout layout, std::string_view line);

}  // namespace wd
