// The intersection files XSCTN.V and XSCTN.RAF laid out for the planner's
// look-up: it starts its forward-only scan at 30 %, 40 % or 60 % of the
// index by the name's first letters (after "F    ", "M    ", "R    "), so
// every name must lie after the record it starts from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wd {

struct XsctnEntry {
  std::string name;     // 1 to 5 characters
  std::string fixText;  // 16 characters with a record (encodeXsctnRecord)
  // The record itself where the maker has encoded it already (fixText may
  // then be empty); empty: encoded from fixText.
  std::string record{};
};

// The index base written in record 2: data record = index record - 2.
inline constexpr int kXsctnBase = -12;

struct XsctnLayout {
  std::string index;  // records 3 .. as 5-byte texts, back to back
  std::string data;   // the matching 13-byte records, back to back
  long fillers = 0;
};

// Sorts the entries (unless they come sorted) and puts filler records where they are needed: after
// the names that start at record 3 and before the first name past "F    ",
// each filler pushing every later name one record on. A filler is
// "F", a blank, byte 127 and two counting bytes: it sorts between the two
// groups, nobody can type it, and its data record decodes to an unresolved
// position. Names must be unique.
XsctnLayout layoutXsctn(std::vector<XsctnEntry> entries);

// Writes both files into the station's XSCTN directory (created when
// missing), each whole. Record 1 of the index holds headerText (cut to 5),
// record 2 the base.
void writeXsctnFiles(const XsctnLayout& layout, std::string_view headerText);

}  // namespace wd
