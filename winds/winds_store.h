// WINDSALO, the winds table: one fixed-length record per navaid (record k
// belongs to line k of the navaid list), 9 bytes per level slot. Record 1 is
// the header; only its slot 1 means anything (day, hour, source letter).
#pragma once

#include "common/station_files.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/record_file.h"

namespace wd {

inline constexpr int kWindsLevels = 12;
inline constexpr int kWindsSlotBytes = 9;

// One level: three characters each, as stored ("230", "115", "-45"; three
// blanks when the level has no data).
struct WindsSlot {
  std::string direction = "   ";
  std::string speed = "   ";
  std::string temperature = "   ";
};

// Slots 1..levels at index 0..levels-1; slot 1 of record 1 is the header.
using WindsRecord = std::vector<WindsSlot>;

class WindsStore {
 public:
  // Opens the table (created empty when missing) with levels x 9 bytes per
  // record.
  void open(int levelCount = kWindsLevels, std::string_view path = kWindsFile);
  void close();
  bool isOpen() const { return file_.isOpen(); }
  int levels() const { return levels_; }

  // A record the file does not hold (wholly or in part) reads as blanks
  // where it is missing: a navaid with no winds. So does a level slot (slot
  // 2 on) that is not a wind as the writer stores one (slotHoldsWind). A
  // station record of a table where not one slot is such a wind, though
  // some are not blank, is a damaged file: error 63. Record 1 always reads.
  WindsRecord readRecord(long n) const;
  // Every record the file holds, in one read: for a pass over the table.
  // Slots and damage as readRecord.
  std::vector<WindsRecord> readAll() const;
  // Each field right-aligned and blank-padded to 3; missing slots blank.
  void writeRecord(long n, const WindsRecord& record);
  // Record 1's slot 1: day, hour and the source letter, left-aligned; the
  // rest of the header record is blanks, or from byte 9 a note of the
  // bulletin filed (its valid time).
  void writeHeader(std::string_view day, std::string_view hour, char source, std::string_view note = {});
  void copyRecord(long from, long to);
  // The scrub: blocks of ten blank records over blocks 2 to b, where b is
  // navaidCount / 10 + 10 rounded (halves to even), then block 1 with the
  // header "dd hh S". Records past block b keep what they hold.
  void blankAll(int navaidCount, std::string_view day, std::string_view hour);

 private:
  std::string recordBytes(long n) const;  // blanks where the file ends
  // Blank records up to n - 1, so that a record written past the end of the
  // file leaves no gap of zero bytes before it.
  void extendTo(long n);
  // Error 63 when the bytes hold slots but no wind; remembered until the
  // table is written again.
  void checkTable(std::string_view bytes) const;
  void checkTable() const;
  RecordFile file_;
  long held_ = 0;  // records the file holds, wholly or in part
  mutable enum class Table { kUnread, kSound, kDamaged } table_ = Table::kUnread;
  std::string path_;
  int levels_ = kWindsLevels;
};

// The nine bytes of a level slot as the writer stores a wind: direction
// and speed, each a right-aligned number in 3, then a temperature of
// a sign and two digits, or 3 blanks. Nine blanks are no wind.
bool slotHoldsWind(std::string_view nine);

// The number of ten-record blocks a scrub blanks.
long scrubBlocks(int navaidCount);

}  // namespace wd
