// W.V and W.RAF: the reporting stations of the winds bulletins and the
// navaids without a forecast of their own that take a station's winds.
// W.V holds 4-byte records of two int16: record 1 the station count m,
// records 2..m+1 a station's WINDSALO record and its first W.RAF record,
// record m+2 one past the last W.RAF record. W.RAF holds one int16 a record:
// the WINDSALO record of a dependent.
#pragma once

#include <vector>

namespace wd {

struct ReportingStation {
  int record = 0;               // WINDSALO record of the station
  std::vector<int> dependents;  // WINDSALO records of its dependents
};

// Both files from the station directory. A missing file is error 53; files
// the writer could not have written (a count or a dependent range other
// than what the files hold, a navaid named twice) are error 63.
std::vector<ReportingStation> loadReportingIndex();

void writeReportingIndex(const std::vector<ReportingStation>& stations);

}  // namespace wd
