#include "winds/reporting_index.h"

#include <string>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {
namespace {

constexpr int kSiteRecord = 4;
constexpr int kDependentRecord = 2;

std::string pair(int first, int second) {
  std::string bytes(kSiteRecord, '\0');
  putInt16(bytes, 0, static_cast<int16_t>(first));
  putInt16(bytes, 2, static_cast<int16_t>(second));
  return bytes;
}

}  // namespace

std::vector<ReportingStation> loadReportingIndex() {
  RecordFile sites(kWindsSiteList, kSiteRecord, RecordFile::Access::kReadOnly);
  RecordFile dependents(kWindsSiteRecords, kDependentRecord, RecordFile::Access::kReadOnly);
  int m = getInt16(sites.read(1), 0);
  if (m < 0 || !sites.hasRecord(static_cast<long>(m) + 2)) raise(kBadRecordNumber, "W.V station count");
  std::vector<ReportingStation> out;
  out.reserve(static_cast<size_t>(m));
  // A site's dependents end where the next site's begin: each site record
  // is read once and kept for the next turn.
  std::string rec = sites.read(2);
  for (long r = 2; r <= m + 1; ++r) {
    std::string next = sites.read(r + 1);
    ReportingStation s;
    s.record = getInt16(rec, 0);
    int first = getInt16(rec, 2);
    int end = getInt16(next, 2);
    for (int k = first; k < end; ++k) s.dependents.push_back(getInt16(dependents.read(k), 0));
    out.push_back(std::move(s));
    rec = std::move(next);
  }
  return out;
}

void writeReportingIndex(const std::vector<ReportingStation>& stations) {
  std::string siteBytes = pair(static_cast<int>(stations.size()), 0);
  std::string dependentBytes;
  int next = 1;
  for (const ReportingStation& s : stations) {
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
