// The planner's side of the winds table WINDSALO: one 108-byte record per
// navaid (record k is line k of the navaid list), 12 level slots of
// direction, speed and temperature, three characters each.
#pragma once

#include <array>
#include <string>

#include "common/record_file.h"

namespace wd {

inline constexpr int kWindLevelCount = 12;
inline constexpr int kWindsRecordLength = 9 * kWindLevelCount;
// The departure's scratch winds (the "Insert" line).
inline constexpr long kInitialWindsRecord = 4;

struct WindField {
  std::string direction = "   ";
  std::string speed = "   ";
  std::string temperature = "   ";
};

// Level L (1..12) at index L - 1.
using WindsRecord = std::array<WindField, kWindLevelCount>;

// Record n; a table or record that is not there reads as blanks (no winds).
WindsRecord readWindsRecord(long n);

// The table held open for the legs of one log.
class WindsTable {
 public:
  WindsTable();  // not open when there is no table
  WindsRecord read(long n) const;

 private:
  RecordFile file_;
};

// Writes record n, each field right-aligned in 3; the table is created when
// missing.
void writeWindsRecord(long n, const WindsRecord& record);

}  // namespace wd
