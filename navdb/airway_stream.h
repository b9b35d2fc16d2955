// The airway data stream of VICTORX.RAF and COMBO.RAF: items, each a type
// character and its data, and the pointer records of VICTORX.V and COMBO.V.
// The writer builds streams with these encoders; the planner reads them
// with LOADENTRY and splits them with splitStream (airway_reader.h).
#pragma once

#include <string>
#include <string_view>

namespace wd {

inline constexpr int kAirwayRecordLength = 18;  // VICTORX.RAF
inline constexpr int kComboRecordLength = 12;   // COMBO.RAF
inline constexpr int kAirwayPointerBias = 4500;
// 100 x byte 1 + byte 0 - 4500 with byte 0 a decimal digit pair: 21099 at most.
inline constexpr long kMaxAirwayRecord = 100 * 255 + 99 - kAirwayPointerBias;
// Integers and singles inside items are stored plus this.
inline constexpr int kStoredBias = 60;

inline constexpr char kComboMark = '\x9b';
inline constexpr char kCrossoverMark = '\xfb';
inline constexpr char kStreamEnd = '?';

// Inline: the splits ask it of nearly every byte of every stream.
inline bool isAirwayTypeChar(char c) {
  switch (c) {
    case '<': case '>': case '\'': case '[': case ']': case ' ': case '$': case '?': case kComboMark:
      return true;
    default: return false;
  }
}

// "$" + identifier (1 to 3 characters).
std::string navaidItem(std::string_view ident);
// "<" + name (5) + int16 radial + 60, and the VOR's identifier (3) when the
// radial is above 0.
std::string intersectionItem(std::string_view name, int radial, std::string_view vor);
// ">" + MBF single (distance x 1000 + course) + 60, and three characters.
std::string legItem(int distanceNm, int course, std::string_view third);
// "]" + one byte.
std::string segmentItem(int value);
// 0x9B + int16 COMBO entry + 60.
std::string comboItem(int entry);
// "'" + 0xFB: the pieces on either side must not be flown as one.
std::string crossoverItem();

// The 2-byte pointer record of a first data record, and back.
std::string pointerRecord(long firstRecord);
long pointerValue(std::string_view record);

}  // namespace wd
