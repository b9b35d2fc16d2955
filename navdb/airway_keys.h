// The airway key scheme and the key list VICTORX.###, which turns a typed
// airway name into its entry number in VICTORX.V.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wd {

// The 3-character key of an airway named by a letter, a number n (1..999)
// and an optional letter suffix, for key offset c: the character
// (n mod 100) + c, the character n div 100 (a blank below 100), the suffix
// (else a blank). "" when the name has no such form or a key character would
// not be a byte.
std::string airwayKey(std::string_view name, int keyOffset);

struct AirwayKeyList {
  int keyOffset = 0;              // c: first character code of line 1 + 18
  double line2 = 0;               // the number on line 2, kept as read
  int lastValue = 0;              // v, the number on the last line
  std::vector<std::string> keys;  // keys[e] = key line of entry e (keys[0] unused)
  int victorLast = 0;             // entries 1 .. victorLast are Victor airways
  int jetLast = 0;                // entries victorLast + 1 .. jetLast are Jet airways

  // A key line ending in "=" continues in the next entry.
  bool continues(int entry) const;
};

// Reads VICTORX.### from the station directory. A missing file is error 53;
// one too short to hold its numbers, or whose Victor range lies outside its
// key lines, is error 63.
AirwayKeyList readAirwayKeyList();

// The entry of an airway: its key searched in its range (Jet when the name
// starts with "J", else Victor) from entry `from` on (the range's first by
// default); 0 when not found.
int findAirwayEntry(const AirwayKeyList& list, std::string_view name, int from = 0);

}  // namespace wd
