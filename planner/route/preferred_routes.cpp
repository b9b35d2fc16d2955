#include "planner/route/preferred_routes.h"

#include <algorithm>
#include <string_view>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "planner/route/route_word.h"

namespace wd {
namespace {

constexpr long kFirstRoute = 2;  // record 1 is the header
constexpr size_t kRouteField = kPoolRouteLength - 1;

bool isFree(std::string_view indexRecord) { return !indexRecord.empty() && indexRecord[0] == kPoolFreeSlot; }

// The free-slot record: the byte 0x0E left-justified in a blank field.
std::string freeRecord() { return padRight(std::string(1, kPoolFreeSlot), kPoolIndexLength); }

// The index is read whole for its scan: a few thousand records of 29 bytes.
struct IndexRecords {
  std::string bytes;
  long count = 0;
  std::string_view record(long k) const {
    return std::string_view(bytes).substr(static_cast<size_t>(k - 1) * kPoolIndexLength, kPoolIndexLength);
  }
};

IndexRecords readIndex(const RecordFile& index) {
  IndexRecords r;
  r.count = index.recordCount();
  if (r.count > 0) r.bytes = readWholeFile(kPreferredIndex);
  // The writer writes whole records only: a part record is a cut file, and
  // a route saved over it would hide that.
  if (r.bytes.size() % kPoolIndexLength != 0)
    raise(kBadRecordNumber, std::string(kPreferredIndex) + " ends in part of a record");
  r.count = std::min(r.count, static_cast<long>(r.bytes.size() / kPoolIndexLength));
  return r;
}

}  // namespace

std::string poolKey(const std::string& firstWord, const std::string& lastWord) {
  // Fixes are looked up in upper case whatever was typed; a city keeps its case.
  auto keyWord = [](const std::string& w) { return !w.empty() && w[0] == '*' ? w : upper(w); };
  return padRight(keyWord(firstWord), kPoolKeyWidth) + '\r' + padRight(keyWord(lastWord), kPoolKeyWidth);
}

std::optional<PoolRoute> recallPool(const std::string& key) {
  RecordFile index(kPreferredIndex, kPoolIndexLength);
  RecordFile routes(kPreferredRoutes, kPoolRouteLength);
  IndexRecords records = readIndex(index);
  for (long k = kFirstRoute; k <= records.count; ++k) {
    if (records.record(k) != key) continue;
    std::string record = routes.read(k);  // error 63 when the route file lacks it
    int n = getByte(record, 0);
    if (n < 1 || n > kMaxRouteWords) raise(kBadRecordNumber, std::string(kPreferredRoutes) + " record " + std::to_string(k));
    PoolRoute route;
    route.record = k;
    for (int w = 0; w < n; ++w)
      route.words.push_back(record.substr(1 + static_cast<size_t>(w) * kRouteWordLength, kRouteWordLength));
    return route;
  }
  return std::nullopt;
}

bool savePool(const std::string& key, const std::vector<std::string>& rows) {
  if (rows.empty() || rows.size() > static_cast<size_t>(kMaxRouteWords)) raise(kIllegalFunctionCall, "SAVEPOOL");
  RecordFile index(kPreferredIndex, kPoolIndexLength);
  RecordFile routes(kPreferredRoutes, kPoolRouteLength);
  IndexRecords records = readIndex(index);
  const long count = records.count;
  long firstFree = 0, stored = 0;
  for (long k = kFirstRoute; k <= count && stored == 0; ++k) {
    std::string_view record = records.record(k);
    if (isFree(record)) {
      if (firstFree == 0) firstFree = k;
    } else if (record == key) {
      stored = k;
    }
  }
  long k = firstFree != 0 ? firstFree : stored != 0 ? stored : std::max(count + 1, kFirstRoute);
  if (k >= kPoolRecordLimit) return false;

  std::string words;
  for (const std::string& row : rows) words += padRight(row, kRouteWordLength);
  // Behind the words the record keeps what it held before; only n x 33
  // bytes are ever read.
  std::string field = left(words + '\r' + routes.readPadded(k), static_cast<long>(kRouteField));
  routes.write(k, std::string(1, static_cast<char>(rows.size())) + field);
  index.write(k, key);
  if (stored != 0 && stored != k) index.write(stored, freeRecord());
  return true;
}

}  // namespace wd
