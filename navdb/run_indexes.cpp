#include "navdb/run_indexes.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"
#include "navdb/xsctn_record.h"

namespace wd {
namespace {

// A file's contents as read in one station directory.
template <typename T>
struct Held {
  std::string dir;
  std::optional<T> value;
};

Held<std::vector<std::string>> g_airportIds;
Held<AirportRecordFiles> g_airportRecords;
Held<std::string> g_xsctnIndex;

template <typename T, typename Read>
const T& held(Held<T>& h, Read read) {
  if (!h.value || h.dir != stationDir()) {
    h.value.reset();
    h.value = read();
    h.dir = stationDir();
  }
  return *h.value;
}

// A file whose directory is missing is missing itself.
void needFile(const char* path) {
  bool present = false;
  try {
    present = fileExists(path);
  } catch (const RuntimeError& e) {
    if (e.number() != kPathNotFound) throw;
  }
  if (!present) raise(kFileNotFound, path);
}

// 1 to 4 printable characters without blanks, as the writer makes them.
void checkAirportId(const std::string& id, size_t line) {
  bool good = !id.empty() && id.size() <= 4;
  for (unsigned char c : id) good = good && c > 32 && c < 127 && c != ',' && c != '"';
  if (!good) raise(kBadRecordNumber, "AIRPORT.ID line " + std::to_string(line) + " is not an identifier");
}

// The writer lays out the data file as one record for each name record,
// at name record + base + 10: a record repeated or lost in either file
// gives every later name another's position.
void checkXsctnFiles(const std::string& index) {
  const long records = static_cast<long>(index.size()) / kXsctnIndexLength;
  if (records < 2 || index.size() % kXsctnIndexLength != 0)
    raise(kBadRecordNumber, "XSCTN.V is not whole records from its base record on");
  double base = val(index.substr(kXsctnIndexLength, kXsctnIndexLength));
  needFile(kXsctnData);
  double want = (static_cast<double>(records) + roundHalfEven(base) + 10) * kXsctnDataLength;
  if (static_cast<double>(fileLength(kXsctnData)) != want)
    raise(kBadRecordNumber, "XSCTN.RAF does not hold one record for each name of XSCTN.V");
}

// The first line that repeats an earlier one, named. A sorted copy of the
// identifiers, each packed in a number (1 to 4 characters, none a NUL),
// tells whether there is one; only then are the lines checked one by one.
void checkAirportIdsOnce(const std::vector<std::string>& ids) {
  std::vector<uint32_t> sorted;
  sorted.reserve(ids.size());
  for (const std::string& id : ids) {
    uint32_t key = 0;
    for (size_t i = 0; i < 4; ++i) key = key << 8 | (i < id.size() ? static_cast<uint8_t>(id[i]) : 0u);
    sorted.push_back(key);
  }
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) return;
  std::unordered_set<std::string_view> seen;
  for (size_t i = 0; i < ids.size(); ++i)
    if (!seen.insert(ids[i]).second)
      raise(kBadRecordNumber, "AIRPORT.ID line " + std::to_string(i + 1) + ": " + ids[i] + " listed twice");
}

}  // namespace

const std::vector<std::string>& runAirportIds() {
  return held(g_airportIds, [] {
    needFile(kAirportIds);
    TextInput in(kAirportIds);
    std::vector<std::string> ids;
    while (!in.eof()) {
      ids.push_back(in.readLine());
      checkAirportId(ids.back(), ids.size());
    }
    // The writer lists each airport once: a line twice shifts the rest.
    checkAirportIdsOnce(ids);
    return ids;
  });
}

const AirportRecordFiles& runAirportRecordFiles() {
  return held(g_airportRecords, [] {
    auto whole = [](const char* path) -> std::optional<std::string> {
      try {
        if (!fileExists(path)) return std::nullopt;
      } catch (const RuntimeError&) {
        return std::nullopt;  // no AIRPORT directory
      }
      return readWholeFile(path);
    };
    return AirportRecordFiles{whole(kAirportPositions), whole(kAirportElevations), whole(kAirportNames)};
  });
}

const std::string& runXsctnIndex() {
  return held(g_xsctnIndex, [] {
    needFile(kXsctnIndex);
    std::string index = readWholeFile(kXsctnIndex);
    checkXsctnFiles(index);
    return index;
  });
}

void forgetRunIndexes() {
  g_airportIds.value.reset();
  g_airportRecords.value.reset();
  g_xsctnIndex.value.reset();
}

}  // namespace wd
