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

void showCount(int row, long count) {
  locate(row, 38);
  print(numberText(static_cast<float>(count)) + " ");
}

void convertIndex(const std::string& base, const std::string& date) {
  RecordFile out(base + "PREFNAVX.V", kNewIndexLength);
  out.write(1, indexRecord("*", date + " <r>"));
  std::string oldName = base + "PREFNAV.V";
  RecordFile old(oldName, kOldIndexLength);
  locate(14, 36);
  print("\xC4\x10");
  long records = wholeRecords(old, oldName);
  for (long j = 1; j <= records; ++j) {
    std::string rec = old.read(j);
    size_t p = rec[14] == '-' ? 15 : rec.find('-') + 1;  // npos + 1 == 0: no dash
    if (p > 0)
      out.write(j + 1, indexRecord(rec.substr(0, p - 1), rec.substr(p, kKeyWidth)));
    else
      out.write(j + 1, indexRecord(std::string(1, kFreeSlot), std::string(1, kFreeSlot)));
    showCount(14, j);
  }
}

void convertRoutes(const std::string& base, const std::string& date) {
  RecordFile out(base + "PREFNAVX.RTE", kNewRouteLength);
  std::string header = std::string(1, '\0') + "Reformatted " + date + kNotice + "\r\n\x1b" + kFreeSlot +
                       kMarker + "\x1b";
  out.write(1, header);
  std::string oldName = base + "PREFNAV.RTE";
  RecordFile old(oldName, kOldRouteLength);
  locate(15, 36);
  print("\xC4\x10");
  long records = wholeRecords(old, oldName);
  for (long j = 1; j <= records; ++j) {
    std::string rec = old.read(j);
    int16_t words = getInt16(rec, 0);
    // The count goes into one byte; anything else means a damaged record.
    if (words < 0 || words > 255) raise(kIllegalFunctionCall, oldName + " record " + std::to_string(j));
    out.write(j + 1, std::string(1, static_cast<char>(words)) + rec.substr(2, kRouteField));
    showCount(15, j);
  }
}

}  // namespace

int prefconvMain(const std::string& commandTail) {
  std::string base = trimRight(trimLeft(commandTail)) + "\\WINGDESK.DIR\\";
  color(7, 0);
  cls();
  print("One time only....Streamlining ATC Preferred Pool Plans....");
  std::string date = dateText();
  convertIndex(base, date);
  convertRoutes(base, date);
  // Only now that both files converted to the end may the old ones go.
  deleteFile(base + "PREFNAV.V");
  deleteFile(base + "PREFNAV.RTE");
  locate(17, 1);
  return 0;
}

}  // namespace wd
