#include "navdb/run_indexes.h"

#include <optional>

#include "common/errors.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"

namespace wd {
namespace {

// A file's contents as read in one station directory.
template <typename T>
struct Held {
  std::string dir;
  std::optional<T> value;
};

Held<std::vector<std::string>> g_airportIds;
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

}  // namespace

const std::vector<std::string>& runAirportIds() {
  return held(g_airportIds, [] {
    needFile(kAirportIds);
    TextInput in(kAirportIds);
    std::vector<std::string> ids;
    while (!in.eof()) ids.push_back(in.readLine());
    return ids;
  });
}

const std::string& runXsctnIndex() {
  return held(g_xsctnIndex, [] {
    needFile(kXsctnIndex);
    return readWholeFile(kXsctnIndex);
  });
}

void forgetRunIndexes() {
  g_airportIds.value.reset();
  g_xsctnIndex.value.reset();
}

}  // namespace wd
