/*
 * Lays the airway streams out in fixed-length records with a pointer list beside them, and writes
 * keys, entries and shared pieces to their files. All checks and both pack calls come before the
 * first write, so input that is refused leaves the files on disk as they were.
 */
#include "navdb/airway_writer.h"

#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/airway_stream.h"

namespace wd {
namespace {

struct Packed {
  std::string pointers, data;
  long records = 0;
};

Packed pack(const std::vector<std::string>& streams, int recordLength, const char* file) {
  Packed p;
  long next = 1;
  for (const std::string& s : streams) {
    // Rounds up: 19 bytes at length 18 take (19 + 17) / 18 = 2 records, and 17 blanks fill the
    // second.
    long records = (static_cast<long>(s.size()) + recordLength - 1) / recordLength;
    // Leaves room for the closing pointer as well, which pointerRecord would otherwise refuse.
    if (next + records > kMaxAirwayRecord)
      throw NavdbWriteError(std::string(file) + " needs more than " + std::to_string(kMaxAirwayRecord) + " records");
    p.pointers += pointerRecord(next);
    p.data += s;
    p.data.append(static_cast<size_t>(records * recordLength) - s.size(), ' ');
    next += records;
  }
  // The closing pointer marks where the last stream ends, as each other pointer does for the
  // stream before it.
  p.pointers += pointerRecord(next);
  p.records = next - 1;
  return p;
}

}  // namespace

AirwayRecordCounts writeAirwayDatabase(const AirwayDatabase& db) {
  if (db.entries.size() != db.keys.victor.size() + db.keys.jet.size())
    throw NavdbWriteError("airway entries do not match the keys");
  for (const std::string& s : db.entries)
    if (s.empty() || s.back() != kStreamEnd) throw NavdbWriteError("airway entry without its end mark");
  for (const std::string& s : db.combos)
    if (s.empty()) throw NavdbWriteError("empty COMBO piece");
  Packed entries = pack(db.entries, kAirwayRecordLength, "VICTORX.RAF");
  Packed combos = pack(db.combos, kComboRecordLength, "COMBO.RAF");
  writeAirwayKeyList(db.keys);
  std::string stem = kAirwayStem, combo = kComboStem;
  writeWholeFile(stem + "V", entries.pointers);
  writeWholeFile(stem + "RAF", entries.data);
  writeWholeFile(combo + "V", combos.pointers);
  writeWholeFile(combo + "RAF", combos.data);
  return {entries.records, combos.records};
}

}  // namespace wd
