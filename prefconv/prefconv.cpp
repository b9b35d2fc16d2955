#include "prefconv/prefconv.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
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

// The number of old records; a file that ends inside a record was cut short
// and is refused before anything is deleted.
long wholeRecords(const RecordFile& f, const std::string& name) {
  if (f.length() % f.recordLength() != 0) raise(kInputPastEnd, name + " ends inside a record");
  return f.recordCount();
}

std::string indexRecord(std::string_view origin, std::string_view destination) {
  return padRight(origin, kKeyWidth) + kKeySeparator + padRight(destination, kKeyWidth);
}

// Writes the header as record 1 of the new file, then old record j, changed
// by `convert`, as record j + 1, showing the count on `row`.
template <typename Convert>
void convertFile(const std::string& base, const char* newName, int newLength, const std::string& header,
                 const char* oldName, int oldLength, int row, Convert convert) {
  RecordFile out(base + newName, newLength);
  out.write(1, header);
  std::string oldPath = base + oldName;
  RecordFile old(oldPath, oldLength);
  locate(row, 36);
  print("\xC4\x10");
  long records = wholeRecords(old, oldPath);
  for (long j = 1; j <= records; ++j) {
    out.write(j + 1, convert(old.read(j), oldPath + " record " + std::to_string(j)));
    locate(row, 38);
    print(numberText(static_cast<float>(j)) + " ");
  }
}

std::string convertIndexRecord(const std::string& rec, const std::string&) {
  size_t p = rec[14] == '-' ? 15 : rec.find('-') + 1;  // npos + 1 == 0: no dash
  if (p == 0) return indexRecord(std::string(1, kFreeSlot), std::string(1, kFreeSlot));
  return indexRecord(rec.substr(0, p - 1), rec.substr(p, kKeyWidth));
}

std::string convertRouteRecord(const std::string& rec, const std::string& where) {
  int16_t words = getInt16(rec, 0);
  // The count goes into one byte; anything else means a damaged record.
  if (words < 0 || words > 255) raise(kIllegalFunctionCall, where);
  return std::string(1, static_cast<char>(words)) + rec.substr(2, kRouteField);
}

}  // namespace

int prefconvMain(const std::string& commandTail) {
  std::string base = trimRight(trimLeft(commandTail)) + "\\WINGDESK.DIR\\";
  color(7, 0);
  cls();
  print("One time only....Streamlining ATC Preferred Pool Plans....");
  std::string date = dateText();
  convertFile(base, "PREFNAVX.V", kNewIndexLength, indexRecord("*", date + " <r>"), "PREFNAV.V", kOldIndexLength,
              14, convertIndexRecord);
  std::string routeHeader = std::string(1, '\0') + "Reformatted " + date + kNotice + "\r\n\x1b" + kFreeSlot +
                            kMarker + "\x1b";
  convertFile(base, "PREFNAVX.RTE", kNewRouteLength, routeHeader, "PREFNAV.RTE", kOldRouteLength, 15,
              convertRouteRecord);
  // Only now that both files converted to the end may the old ones go.
  deleteFile(base + "PREFNAV.V");
  deleteFile(base + "PREFNAV.RTE");
  locate(17, 1);
  return 0;
}

}  // namespace wd
