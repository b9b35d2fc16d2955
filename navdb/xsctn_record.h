// The intersection files: XSCTN.V (index of names) and XSCTN.RAF (one
// 13-byte record per name), and the 16-character fix text a record stands
// for. The data record of index record k is k + base + 10, base being the
// number held in index record 2.
#pragma once

#include "common/station_files.h"

#include <string>
#include <string_view>

namespace wd {


inline constexpr int kXsctnIndexLength = 5;
inline constexpr int kXsctnDataLength = 13;
inline constexpr int kFixTextLength = 16;

// The fix text of a data record: characters 1-3 from the integer at 0, 4-7
// copied from bytes 2-5, 8-9 from the byte at 6, 10 from byte 10, 11-13 from
// bytes 7-9, and 14-16 (the DME distance) from the integer at 11. Any 13
// bytes decode; a shorter record reads as if zero-filled.
std::string decodeXsctnRecord(std::string_view record);

// Why a data record cannot be true, empty when it can: the byte of
// characters 8-9 above 99, an integer whose number no longer fits its three
// characters (the first one's value below -99 would leave digits); for a position fix (characters 14-16 blank) a degrees,
// minutes or seconds field that is not a number (leading blanks allowed), a
// latitude beyond 90 degrees, a longitude beyond 180, minutes or seconds
// above 59.
std::string xsctnRecordDamage(std::string_view record);

// The data record that decodes to exactly this fix text, or an empty string
// when no record does. Characters 1-3 must be blank or a number 1..999
// right-aligned without leading zeros, 8-9 two digits, and 14-16 blank or a
// positive number left-aligned after the blank of its number text ("25 ",
// "2.5"); characters 4-7 and 10-13 are copied as they are. Latitudes below
// 1 degree, longitudes below 10 degrees and DME distances written with a
// leading zero ("025") have no record.
std::string encodeXsctnRecord(std::string_view fixText);

}  // namespace wd
