// The intersection files XSCTN.V and XSCTN.RAF laid out for the planner's
// look-up: it starts its forward-only scan at 30 %, 40 % or 60 % of the
// index by the name's first letters (after "F    ", "M    ", "R    "), so
// every name must lie after the record it starts from.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace wd {

struct XsctnEntry {
  std::string name;     // 1 to 5 characters
  std::string fixText;  // 16 characters with a record (encodeXsctnRecord)
};

// An entry with its record made, packed: an importer holds some 66000.
struct XsctnRecord {
  std::array<char, 5> key;  // the name, blank-padded
  std::array<char, 13> record;

  // Key order, byte by byte.
  bool operator<(const XsctnRecord& o) const { return std::memcmp(key.data(), o.key.data(), key.size()) < 0; }
  std::string_view name() const;  // without the padding
};

// The packed entry of a name of 1 to 5 characters and a record of 13
// bytes (encodeXsctnRecord).
XsctnRecord xsctnRecord(std::string_view name, std::string_view record);

// The index base written in record 2: data record = index record - 2.
inline constexpr int kXsctnBase = -12;

struct XsctnLayout {
  std::string index;  // records 3 .. as 5-byte texts, back to back
  std::string data;   // the matching 13-byte records, back to back
  long fillers = 0;
};

// Sorts the entries and puts filler records where they are needed: after
// the names that start at record 3 and before the first name past "F    ",
// each filler pushing every later name one record on. A filler is
// "F", a blank, byte 127 and two counting bytes: it sorts between the two
// groups, nobody can type it, and its data record decodes to an unresolved
// position. Names must be unique. Throws std::invalid_argument for a fix
// text without a record.
XsctnLayout layoutXsctn(std::vector<XsctnEntry> entries);
// The same of records made already, which an importer hands over sorted
// (they are then not sorted again).
XsctnLayout layoutXsctnRecords(std::vector<XsctnRecord> entries);

// Writes both files into the station's XSCTN directory (created when
// missing), each whole. Record 1 of the index holds headerText (cut to 5),
// record 2 the base.
void writeXsctnFiles(const XsctnLayout& layout, std::string_view headerText);

}  // namespace wd
