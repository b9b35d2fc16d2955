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
  // where it is missing: a navaid with no winds.
  WindsRecord readRecord(long n) const;
  // Every record the file holds, in one read: for a pass over the table.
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
  RecordFile file_;
  long held_ = 0;  // records the file holds, wholly or in part
  std::string path_;
  int levels_ = kWindsLevels;
};

// The number of ten-record blocks a scrub blanks.
long scrubBlocks(int navaidCount);

}  // namespace wd
