#include "planner/log/winds_file.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {

namespace {

WindsRecord recordOf(const RecordFile& file, long n) {
  WindsRecord record;
  if (n < 1 || !file.isOpen()) return record;
  std::string bytes(kWindsRecordLength, ' ');
  long held = file.length() - (n - 1) * kWindsRecordLength;
  if (held > 0) {
    std::string stored = file.readPadded(n);
    bytes.replace(0, static_cast<size_t>(std::min<long>(held, kWindsRecordLength)), stored, 0,
                  static_cast<size_t>(std::min<long>(held, kWindsRecordLength)));
  }
  // Bytes a write past the end left unwritten read as no data.
  std::replace(bytes.begin(), bytes.end(), '\0', ' ');
  for (size_t i = 0; i < record.size(); ++i)
    record[i] = {bytes.substr(i * 9, 3), bytes.substr(i * 9 + 3, 3), bytes.substr(i * 9 + 6, 3)};
  return record;
}

RecordFile openTable() {
  if (!fileExists(kWindsFile)) return {};
  return RecordFile(kWindsFile, kWindsRecordLength, RecordFile::Access::kReadOnly);
}

}  // namespace

WindsRecord readWindsRecord(long n) { return recordOf(openTable(), n); }

WindsTable::WindsTable() : file_(openTable()) {}

WindsRecord WindsTable::read(long n) const { return recordOf(file_, n); }

void writeWindsRecord(long n, const WindsRecord& record) {
  std::string bytes;
  for (const WindField& f : record) bytes += padLeft(f.direction, 3) + padLeft(f.speed, 3) + padLeft(f.temperature, 3);
  RecordFile file(kWindsFile, kWindsRecordLength);
  // Records between the end of the table and n would read as zero bytes:
  // they are written blank, as navaids without winds.
  for (long k = file.recordCount() + 1; k < n; ++k) file.write(k, std::string(kWindsRecordLength, ' '));
  file.write(n, bytes);
}

}  // namespace wd
