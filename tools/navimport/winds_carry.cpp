/*
 * Rebuilds a winds table for a new navaid list by moving each fixed-length record with its
 * navaid's identifier. carryWinds collects the old records while stationDir() points at the old
 * station, then switches it to the new one to read that list and write the table. File access
 * follows that shared directory, so the order of the switches matters.
 */
#include "tools/navimport/winds_carry.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "common/errors.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/navaid_list.h"
#include "winds/winds_store.h"

namespace wd::navimport {

WindsCarry carryWinds(const std::string& oldStation, const std::string& newStation, const std::string& day,
                      const std::string& hour) {
  WindsCarry carry;
  setStationDir(std::filesystem::canonical(oldStation).string());
  if (!fileExists(kWindsFile)) {
    setStationDir(std::filesystem::canonical(newStation).string());
    return carry;
  }
  carry.table = true;
  // Old records by identifier, in list order, byte for byte.
  const size_t length = kWindsLevels * kWindsSlotBytes;
  auto recordOf = [&](const std::string& bytes, long n) {
    // Records count from 1. The min keeps substr from throwing when the file ends early, and the
    // resize fills a short or absent record with blanks.
    std::string r = bytes.substr(std::min(bytes.size(), static_cast<size_t>(n - 1) * length), length);
    r.resize(length, ' ');
    return r;
  };
  std::map<std::string, std::vector<std::string>> byIdent;
  std::string header;
  try {
    NavaidList old = readNavaidList();
    std::string bytes = readWholeFile(kWindsFile);
    header = recordOf(bytes, 1);
    for (int k = 2; k <= old.lastLine(); ++k) byIdent[old.ids[static_cast<size_t>(k)]].push_back(recordOf(bytes, k));
  } catch (const RuntimeError& e) {
    carry.scrubbed = true;
    carry.why = e.what();
  }

  setStationDir(std::filesystem::canonical(newStation).string());
  NavaidList now = readNavaidList();
  if (carry.scrubbed) {
    // The old station's failure must not leave an earlier table in place, so the scrubbed one
    // starts from no file.
    if (fileExists(kWindsFile)) deleteFile(kWindsFile);
    WindsStore store;
    store.open(kWindsLevels);
    store.blankAll(now.count, day, hour);
    return carry;
  }
  std::string table = header;
  std::map<std::string, size_t> taken;
  for (int k = 2; k <= now.lastLine(); ++k) {
    const std::string& id = now.ids[static_cast<size_t>(k)];
    auto it = byIdent.find(id);
    // Counts the records of this identifier used so far, from 0. With two old records and three
    // new navaids of one identifier, the third gets blanks and counts as added.
    size_t& n = taken[id];
    if (it != byIdent.end() && n < it->second.size()) {
      table += it->second[n++];
      ++carry.carried;
    } else {
      table.append(length, ' ');
      ++carry.added;
    }
  }
  writeWholeFile(kWindsFile, table);
  for (const auto& [id, records] : byIdent) {
    auto it = taken.find(id);
    // Old records left unused: two records with one taken add 1.
    carry.dropped += static_cast<long>(records.size() - (it == taken.end() ? 0 : it->second));
  }
  return carry;
}

}  // namespace wd::navimport
