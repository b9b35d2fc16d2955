// The planner's use of the winds table WINDSALO, through the store the shell
// files it with: the twelve levels of a navaid's record. A table the shell
// has not filed reads as no winds, and reading never creates it.
#pragma once

#include "winds/winds_store.h"

namespace wd {

// The departure's scratch winds (the "Insert" line).
inline constexpr long kInitialWindsRecord = 4;

// Twelve blank levels: a navaid without winds.
inline WindsRecord noWinds() { return WindsRecord(kWindsLevels); }

// Record n of the table, or no winds when there is no table.
WindsRecord readWindsRecord(long n);

// The table held open for the legs of one log.
class WindsTable {
 public:
  WindsTable();  // not open when there is no table
  WindsRecord read(long n) const;

 private:
  WindsStore store_;
};

// Writes record n; the table is created when missing.
void writeWindsRecord(long n, const WindsRecord& record);

}  // namespace wd
