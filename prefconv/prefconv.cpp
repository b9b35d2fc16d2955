#include "prefconv/prefconv.h"

#include <vector>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {
namespace {

constexpr int kOldIndexLength = 35;
constexpr int kOldRouteLength = 726;
constexpr int kNewIndexLength = 29;
constexpr int kNewRouteLength = 529;
constexpr int kKeyWidth = 14;
constexpr size_t kRouteField = 528;  // 16 route words of 33 characters

const char kFreeSlot = '\x0E';
const char kKeySeparator = '\x0D';

// What no reader looks at but a person reading the files might.
const char kNotice[] = " from PREFNAV.V/PREFNAV.RTE by PREFCONV";
const char kMarker[] = "WINGDESK-X";  // 10 bytes

// The records of an old file; a missing one holds none. A file that ends
// inside a record was cut short.
long oldRecords(const std::string& path, const char* name, int length) {
  if (!fileExists(path)) return 0;
  long bytes = fileLength(path);
  if (bytes % length != 0) raise(kInputPastEnd, std::string(name) + " ends inside a record; nothing converted");
  return bytes / length;
}

std::string indexRecord(std::string_view origin, std::string_view destination) {
  return padRight(origin, kKeyWidth) + kKeySeparator + padRight(destination, kKeyWidth);
}

std::string convertIndexRecord(const std::string& rec, long) {
  size_t p = rec[14] == '-' ? 15 : rec.find('-') + 1;  // npos + 1 == 0: no dash
  if (p == 0) return indexRecord(std::string(1, kFreeSlot), std::string(1, kFreeSlot));
  return indexRecord(rec.substr(0, p - 1), rec.substr(p, kKeyWidth));
}

std::string convertRouteRecord(const std::string& rec, long j) {
  int16_t words = getInt16(rec, 0);
  // The count goes into one byte; anything else means a damaged record.
  if (words < 0 || words > 255)
    raise(kIllegalFunctionCall, std::string(kOldPreferredRoutes) + " record " + std::to_string(j) +
                                    " is damaged; nothing converted");
  return std::string(1, static_cast<char>(words)) + rec.substr(2, kRouteField);
}

// Every old record, converted, before a new file is touched.
template <typename Convert>
std::vector<std::string> convertAll(const std::string& path, int length, long records, Convert convert) {
  RecordFile old(path, length);
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(records));
  for (long j = 1; j <= records; ++j) out.push_back(convert(old.read(j), j));
  return out;
}

// The header as record 1 of the new file, then old record j as record
// j + 1, showing the count on `row`.
void writeNewFile(const std::string& path, int length, const std::string& header,
                  const std::vector<std::string>& records, int row) {
  RecordFile out(path, length);
  out.write(1, header);
  locate(row, 36);
  print("\xC4\x10");
  for (size_t j = 1; j <= records.size(); ++j) {
    out.write(static_cast<long>(j) + 1, records[j - 1]);
    locate(row, 38);
    print(numberText(static_cast<float>(j)) + " ");
  }
}

}  // namespace

int prefconvMain(const std::string& commandTail) {
  // The drive the tail names, before the station directory's files.
  std::string drive = trimRight(trimLeft(commandTail));
  auto stationPath = [&](const char* name) { return drive + stationFile(name); };
  color(7, 0);
  cls();
  print("One time only....Streamlining ATC Preferred Pool Plans....");
  std::string oldIndex = stationPath(kOldPreferredIndex), oldRoutes = stationPath(kOldPreferredRoutes);
  long indexRecords = oldRecords(oldIndex, kOldPreferredIndex, kOldIndexLength);
  long routeRecords = oldRecords(oldRoutes, kOldPreferredRoutes, kOldRouteLength);
  // Index record j and route record j are one plan; files that do not pair
  // up would shift every route onto another plan's name.
  if (indexRecords != routeRecords)
    raise(kBadRecordNumber, std::string(kOldPreferredIndex) + " holds " + std::to_string(indexRecords) +
                                " records but " + kOldPreferredRoutes + " " + std::to_string(routeRecords) +
                                ": not a pair; nothing converted, both kept");
  std::vector<std::string> index = convertAll(oldIndex, kOldIndexLength, indexRecords, convertIndexRecord);
  std::vector<std::string> routes = convertAll(oldRoutes, kOldRouteLength, routeRecords, convertRouteRecord);

  std::string date = dateText();
  writeNewFile(stationPath(kPreferredIndex), kNewIndexLength, indexRecord("*", date + " <r>"), index, 14);
  std::string routeHeader = std::string(1, '\0') + "Reformatted " + date + kNotice + "\r\n\x1b" + kFreeSlot +
                            kMarker + "\x1b";
  writeNewFile(stationPath(kPreferredRoutes), kNewRouteLength, routeHeader, routes, 15);
  // Only now that both files converted to the end may the old ones go.
  deleteFile(oldIndex);
  deleteFile(oldRoutes);
  locate(17, 1);
  return 0;
}

}  // namespace wd
