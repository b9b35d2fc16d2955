// The AIRAC calendar: navigation data cycles of 28 days, every one starting
// a multiple of 28 days from 2 January 2020. The importer names a data set's
// cycle by it; the shell and the print-out judge the data's age by it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wd {

struct AiracCycle {
  std::string name;        // "2013.10"
  long effectiveDay = 0;   // days since 1970-01-01
  long endDay = 0;         // the next cycle's first day
};

// The cycle in force on a day (days since 1970-01-01).
AiracCycle airacCycleOn(long day);

// The cycle "YYYY.NN", or nothing for one that does not exist (2013.14).
std::optional<AiracCycle> airacCycleNamed(std::string_view name);

// Days since 1970 of an mm-dd-yyyy date; nothing when it is not one.
std::optional<long> dayOfDate(std::string_view date);

// mm-dd-yyyy of a day since 1970.
std::string dateOfDay(long day);

}  // namespace wd
