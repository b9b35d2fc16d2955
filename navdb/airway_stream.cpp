/*
 * Builds the items of an airway stream as byte strings, and turns a data record number into its
 * 2-byte pointer and back. Numbers go in with kStoredBias added and text in fixed-width fields, so
 * a reader must undo the same bias and widths.
 */
#include "navdb/airway_stream.h"

#include <array>
#include <stdexcept>

#include "common/numbers.h"

namespace wd {
namespace {

std::string int16Bytes(int v) {
  std::string b(2, '\0');
  putInt16(b, 0, static_cast<int16_t>(v));
  return b;
}

std::string fixed(std::string_view s, size_t n) { return padRight(s, n); }

}  // namespace

std::string navaidItem(std::string_view ident) { return "$" + std::string(ident); }

std::string intersectionItem(std::string_view name, int radial, std::string_view vor) {
  std::string item = "<" + fixed(name, 5) + int16Bytes(radial + kStoredBias);
  if (radial > 0) item += fixed(vor, 3);
  return item;
}

std::string legItem(int distanceNm, int course, std::string_view third) {
  // 25 nm on course 270 becomes 25 * 1000 + 270 + 60 = 25330, one single for both values.
  std::array<uint8_t, 4> mbf = floatToMbf(static_cast<float>(distanceNm * 1000 + course + kStoredBias));
  return ">" + std::string(mbf.begin(), mbf.end()) + fixed(third, 3);
}

std::string segmentItem(int value) { return "]" + std::string(1, static_cast<char>(value)); }

std::string comboItem(int entry) { return std::string(1, kComboMark) + int16Bytes(entry + kStoredBias); }

std::string crossoverItem() { return std::string("'") + kCrossoverMark; }

std::string pointerRecord(long firstRecord) {
  if (firstRecord < 1 || firstRecord > kMaxAirwayRecord)
    throw std::out_of_range("airway record " + std::to_string(firstRecord) + " outside the pointer range");
  // Record 1 becomes 4501, stored as bytes 1 and 45; pointerValue gives 100 * 45 + 1 - 4500 = 1
  // again. The check above keeps the high byte at 255 or less.
  long v = firstRecord + kAirwayPointerBias;
  return {static_cast<char>(v % 100), static_cast<char>(v / 100)};
}

long pointerValue(std::string_view record) {
  return 100L * getByte(record, 1) + getByte(record, 0) - kAirwayPointerBias;
}

}  // namespace wd
