/*
 * Loads the navaid list, finds a typed identifier in it and reads that navaid's records from the
 * two companion files. The position of an identifier in the list is the key to everything else, so
 * readNavaidList refuses a list or a file length that could shift it. The usual path is
 * loadNavaidList, then findNavaid, then readNavaid with the same list, since the record numbers
 * found are valid for that list alone. Damage is raised as kBadRecordNumber, whereas an identifier
 * that is not in the list is an ordinary result.
 */
#include "navdb/navaid_list.h"

#include <algorithm>
#include <cmath>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_path.h"
#include "common/text_file.h"
#include "navdb/navdb_paths.h"
#include "navdb/tlu.h"

namespace wd {
namespace {

constexpr int kStandbyRow = 5;
constexpr int kStandbyCol = 37;
const char kStandby[] = "STANDBY";

// A station without its OMNI directory is missing the files themselves.
template <typename Open>
auto openOmni(Open open) {
  try {
    return open();
  } catch (const RuntimeError& e) {
    // Only the path error is changed, keeping its detail; others pass through as they are.
    if (e.number() == kPathNotFound) raise(kFileNotFound, e.detail());
    throw;
  }
}

RecordFile openRecords(const char* path, int length) {
  return openOmni([&] { return RecordFile(path, length, RecordFile::Access::kReadOnly); });
}

[[noreturn]] void corrupt(const std::string& what) { raise(kBadRecordNumber, "OMNI.V " + what); }

// A record that cannot be true is a damaged file: nothing is planned on it.
void damaged(const char* file, long record, const std::string& why) {
  // An empty reason means the record is sound, so callers can pass the result of a damage check
  // straight in.
  if (!why.empty()) raise(kBadRecordNumber, std::string(file) + " record " + std::to_string(record) + ": " + why);
}

// Line 1 of OMNI.V, "scale,offset", split at its comma.
void readListHead(const std::string& head, size_t comma, NavaidList& list) {
  double scale = val(head.substr(0, comma));
  double offset = val(head.substr(comma + 1));
  if (!std::isfinite(scale) || scale < 0 || scale > 1000) corrupt("scale out of range");
  // The comparison with floor refuses fractions, and NaN as well, since NaN is unequal to itself.
  if (offset < 0 || offset > 32767 || offset != std::floor(offset)) corrupt("list offset out of range");
  list.scale = static_cast<float>(scale);
  list.offset = static_cast<int>(offset);
}

// The first comma-separated field of a line, as INPUT # reads it.
std::string firstField(const std::string& line) {
  if (line.empty()) return line;
  return TextInput::fromBytes(line).readField();
}

}  // namespace

int NavaidList::navaids() const {
  // ids carries an unused element 0, so its size is one more than the number of identifiers; the
  // offset is taken from that size.
  long n = static_cast<long>(ids.size()) - offset;
  return n > 0 ? static_cast<int>(n) : 0;
}

long NavaidList::magRecord(int k) const {
  // With offset 2 and scale 0.5 the product is 1, so line k has its station data in record k + 1.
  return k + static_cast<long>(roundHalfEven(static_cast<float>(offset) * scale));
}

int readNavaidCount() {
  RecordFile mag = openRecords(kOmniMag, kStationRecordLength);
  int count = getInt16(mag.read(1), 2);
  // readNavaidList casts the count to size_t, where a negative number would become a huge one.
  if (count < 0) raise(kBadRecordNumber, "OMNI.MAG navaid count");
  return count;
}

long readMagRecordOffset() {
  // More lenient than readNavaidList: a missing file, an empty one or a first line without a comma
  // gives 0. Numbers out of range still raise an error.
  if (!fileExists(kOmniList)) return 0;
  TextInput in(kOmniList);
  if (in.eof()) return 0;
  std::string head = in.readLine();
  size_t comma = head.find(',');
  if (comma == std::string::npos) return 0;
  NavaidList list;
  readListHead(head, comma, list);
  return list.magRecord(0);
}

NavaidList readNavaidList() {
  NavaidList list;
  list.count = readNavaidCount();
  TextInput in = openOmni([] { return TextInput(kOmniList); });
  if (in.eof()) corrupt("is empty");
  std::string head = in.readLine();
  size_t comma = head.find(',');
  if (comma == std::string::npos) corrupt("line 1 has no list offset");
  readListHead(head, comma, list);

  // Line k keys record k of every companion file, so one line repeated,
  // dropped or out of order moves every navaid after it: the list must be
  // what the writer makes, the count of OMNI.MAG in ascending order.
  const size_t count = static_cast<size_t>(list.count);
  list.ids.reserve(count + 1);
  // Fills element 0, so that ids[k] is navaid k, counted from 1.
  list.ids.emplace_back();
  while (!in.eof()) {
    std::string id = firstField(in.readLine());
    const size_t line = list.ids.size() + 1;
    // Tested before the identifier is added, so an overlong file stops at the first one too many.
    if (list.ids.size() > count) corrupt("holds more navaids than OMNI.MAG counts (" + std::to_string(count) + ")");
    if (id.empty() || id.size() > 3) corrupt("line " + std::to_string(line) + " is not an identifier");
    // Strictly ascending, so a repeated identifier is refused as well. The size test keeps the
    // first one from being compared with the filler.
    if (list.ids.size() > 1 && !(list.ids.back() < id))
      corrupt("line " + std::to_string(line) + " " + id + " is out of order after " + list.ids.back());
    list.ids.push_back(std::move(id));
  }
  // Too many identifiers were caught in the loop, so only too few can end up here.
  if (list.ids.size() != count + 1)
    corrupt("holds " + std::to_string(list.ids.size() - 1) + " navaids, OMNI.MAG counts " + std::to_string(count));
  // Set only once every line has passed, because findNavaid relies on it for its binary search.
  list.ascending = true;
  // The record files hold their leading records and one record a navaid,
  // no more and no less: a record repeated or lost moves every later one.
  auto linedUp = [&](const char* path, const char* name, long records, int length) {
    long bytes = openOmni([&] { return fileLength(path); });
    if (bytes != records * length)
      raise(kBadRecordNumber, std::string(name) + " holds " + std::to_string(bytes) + " bytes, " +
                                  std::to_string(records * length) + " for the " + std::to_string(count) + " navaids");
  };
  // The record of the last navaid is also the number of records the file must have.
  linedUp(kOmniRaf, "OMNI.RAF", list.rafRecord(list.count), kNavaidRecordLength);
  linedUp(kOmniMag, "OMNI.MAG", list.magRecord(list.count), kStationRecordLength);
  return list;
}

StandbyNotice::StandbyNotice() {
  // Keeps the characters and colours of the seven cells, and has to do so before the notice is
  // painted over them.
  for (int i = 0; i < 7; ++i) {
    chars_ += static_cast<char>(screenChar(kStandbyRow, kStandbyCol + i));
    attrs_ += static_cast<char>(screenAttr(kStandbyRow, kStandbyCol + i));
  }
  putText(screen(), kStandbyRow, kStandbyCol, kStandby, attribute(30, 4));
}

StandbyNotice::~StandbyNotice() {
  // Goes cell by cell because each one may have had a colour of its own.
  for (int i = 0; i < 7; ++i)
    putText(screen(), kStandbyRow, kStandbyCol + i, chars_.substr(static_cast<size_t>(i), 1),
            static_cast<uint8_t>(attrs_[static_cast<size_t>(i)]));
}

NavaidList loadNavaidList() {
  // Lives until the function is left, so the screen is restored even when reading the list throws.
  StandbyNotice notice;
  return readNavaidList();
}

int navaidSearchStart(int navaids, std::string_view typed) {
  std::string key = padRight(typed, 3);
  // Padding makes "F" equal to "F  ", so it falls in the second group. For "ORD" among 200 navaids
  // the start is 200 * 0.3 + 5 = 65.
  float f = key < "F  " ? 0.0f : key < "N  " ? 0.15f : key < "S  " ? 0.3f : 0.38f;
  return static_cast<int>(roundHalfEven(static_cast<float>(navaids) * f + 5.0f));
}

NavaidFind findNavaid(const NavaidList& list, std::string_view typed) {
  std::string key = trimRight(padRight(typed, 3));
  int start = navaidSearchStart(list.navaids(), typed);
  int last = list.lastLine();
  int k = 0;
  if (list.ascending && last >= 1) {
    // One line at most holds the key, so the search order cannot matter.
    auto at = std::lower_bound(list.ids.begin() + 1, list.ids.begin() + last + 1, key);
    if (at != list.ids.begin() + last + 1 && *at == key) k = static_cast<int>(at - list.ids.begin());
  } else {
    k = tlu(0, key, list.ids, start, last);
    // Goes back for the lines before the start. In a short list the start can lie past the end, as
    // with 2 navaids and "ABC", where it is 5; the min keeps this pass inside the list.
    if (k == 0) k = tlu(0, key, list.ids, 1, std::min(start - 1, last));
  }
  NavaidFind find;
  find.found = k != 0;
  // A miss still gets the last line and its records, so callers must look at found before using
  // them.
  find.index = find.found ? k : last;
  find.rafRecord = list.rafRecord(find.index);
  find.magRecord = list.magRecord(find.index);
  return find;
}

NavaidData readNavaid(const NavaidList& list, const NavaidFind& find) {
  NavaidData d;
  if (!find.found) {
    d.navaidText = "???";
    return d;
  }
  // Guards the ids access below, should the find come from another list.
  if (find.index < 1 || find.index > list.lastLine()) raise(kBadRecordNumber, "navaid index");
  {
    RecordFile raf = openRecords(kOmniRaf, kNavaidRecordLength);
    d.navaid = decodeNavaidRecord(raf.read(find.rafRecord));
    damaged("OMNI.RAF", find.rafRecord, navaidRecordDamage(d.navaid));
  }
  {
    RecordFile mag = openRecords(kOmniMag, kStationRecordLength);
    d.station = decodeStationRecord(mag.read(find.magRecord));
    damaged("OMNI.MAG", find.magRecord, stationRecordDamage(d.station));
  }
  d.navaidText = navaidText(list.ids[static_cast<size_t>(find.index)], d.navaid);
  d.stationText = stationText(d.station);
  d.latitude = navaidLatitude(d.navaid);
  d.longitude = navaidLongitude(d.navaid);
  return d;
}

}  // namespace wd
