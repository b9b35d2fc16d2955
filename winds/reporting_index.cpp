/*
 * Reads and writes the index that ties each reporting station to its dependents, held in two files
 * of 16-bit numbers. W.V holds the station count, one record per station with the W.RAF record
 * where its dependents start, and a closing record; W.RAF holds the dependents in one run. Loading
 * checks starts, lengths and repeated names, and raises an error on a mismatch instead of
 * returning part of the index.
 */
#include "winds/reporting_index.h"

#include <string>
#include <unordered_set>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {
namespace {

constexpr int kSiteRecord = 4;
constexpr int kDependentRecord = 2;

// Makes one W.V record: two 16-bit numbers, at bytes 0 and 2.
std::string pair(int first, int second) {
  std::string bytes(kSiteRecord, '\0');
  putInt16(bytes, 0, static_cast<int16_t>(first));
  putInt16(bytes, 2, static_cast<int16_t>(second));
  return bytes;
}

[[noreturn]] void damaged(const std::string& why) { raise(kBadRecordNumber, why); }

}  // namespace

std::vector<ReportingStation> loadReportingIndex() {
  RecordFile sites(kWindsSiteList, kSiteRecord, RecordFile::Access::kReadOnly);
  RecordFile dependents(kWindsSiteRecords, kDependentRecord, RecordFile::Access::kReadOnly);
  int m = getInt16(sites.read(1), 0);
  // The count record, m stations and the closing record make m + 2 records.
  if (m < 0 || !sites.hasRecord(static_cast<long>(m) + 2)) damaged("W.V station count");
  // The writer lays both files out whole, from W.RAF record 1 on, and
  // names each navaid once: a record repeated or lost would send winds to
  // the wrong navaids.
  if (sites.length() != (static_cast<long>(m) + 2) * kSiteRecord)
    damaged("W.V holds other than the " + std::to_string(m + 2) + " records its count gives");
  std::vector<ReportingStation> out;
  out.reserve(static_cast<size_t>(m));
  std::unordered_set<int> named;
  // One set serves both files, so a record named as a station and again as a dependent is refused
  // too.
  auto name = [&](int record) {
    if (!named.insert(record).second) damaged("W.V and W.RAF name WINDSALO record " + std::to_string(record) + " twice");
  };
  // A site's dependents end where the next site's begin: each site record
  // is read once and kept for the next turn.
  std::string rec = sites.read(2);
  if (getInt16(rec, 2) != 1) damaged("W.V: the first station's dependents do not start at W.RAF record 1");
  for (long r = 2; r <= m + 1; ++r) {
    std::string next = sites.read(r + 1);
    ReportingStation s;
    s.record = getInt16(rec, 0);
    name(s.record);
    int first = getInt16(rec, 2);
    int end = getInt16(next, 2);
    // Equal starts are allowed and mean a station without dependents.
    if (end < first) damaged("W.V record " + std::to_string(r + 1) + ": dependents run backwards");
    for (int k = first; k < end; ++k) {
      s.dependents.push_back(getInt16(dependents.read(k), 0));
      name(s.dependents.back());
    }
    out.push_back(std::move(s));
    rec = std::move(next);
  }
  // rec is now the closing record, whose second number is one past the last dependent: 5 means
  // W.RAF must hold 4 records.
  if (dependents.length() != (static_cast<long>(getInt16(rec, 2)) - 1) * kDependentRecord)
    damaged("W.RAF holds other than the dependents W.V lists");
  return out;
}

// Two stations with 3 and 1 dependents get the starts 1 and 4, and the closing record gets 5. With
// no stations the closing record holds 1, which the loader's first check expects.
void writeReportingIndex(const std::vector<ReportingStation>& stations) {
  std::string siteBytes = pair(static_cast<int>(stations.size()), 0);
  std::string dependentBytes;
  int next = 1;
  for (const ReportingStation& s : stations) {
    // The start is stored before the dependents are added, so next is still the record the first
    // of them will get.
    siteBytes += pair(s.record, next);
    for (int d : s.dependents) {
      std::string rec(kDependentRecord, '\0');
      putInt16(rec, 0, static_cast<int16_t>(d));
      dependentBytes += rec;
      ++next;
    }
  }
  siteBytes += pair(0, next);
  writeWholeFile(kWindsSiteList, siteBytes);
  writeWholeFile(kWindsSiteRecords, dependentBytes);
}

}  // namespace wd
