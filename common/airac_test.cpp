/*
 * Checks the cycle calendar against fixed dates in both directions, from a day to its cycle and
 * from the name back to the same start. A second test feeds names and dates that must be refused.
 */
#include "common/airac.h"

#include <gtest/gtest.h>

namespace wd {
namespace {

// Effective dates as published in the AIRAC calendars of those years.
TEST(Airac, CyclesAsPublished) {
  // The rows sit on the edges: the last day of a cycle and the first of the next, a fourteenth
  // cycle starting on 31 December 2020, and 1998, which lies before the epoch and so needs
  // division that rounds down.
  struct Case {
    const char *date, *cycle, *effective, *ends;
  } cases[] = {
      {"09-19-2013", "2013.10", "09-19-2013", "10-17-2013"},
      {"10-16-2013", "2013.10", "09-19-2013", "10-17-2013"},
      {"01-09-2013", "2012.13", "12-13-2012", "01-10-2013"},
      {"01-10-2013", "2013.01", "01-10-2013", "02-07-2013"},
      {"12-31-2020", "2020.14", "12-31-2020", "01-28-2021"},
      {"08-07-2025", "2025.08", "08-07-2025", "09-04-2025"},
      {"12-21-2026", "2026.12", "11-26-2026", "12-24-2026"},
      {"12-24-2026", "2026.13", "12-24-2026", "01-21-2027"},
      {"01-01-1998", "1998.01", "01-01-1998", "01-29-1998"},
  };
  for (const Case& c : cases) {
    AiracCycle got = airacCycleOn(*dayOfDate(c.date));
    EXPECT_EQ(got.name, c.cycle) << c.date;
    EXPECT_EQ(dateOfDay(got.effectiveDay), c.effective) << c.date;
    EXPECT_EQ(dateOfDay(got.endDay), c.ends) << c.date;
    std::optional<AiracCycle> named = airacCycleNamed(c.cycle);
    // ASSERT ends the test here, since the next line dereferences the optional.
    ASSERT_TRUE(named) << c.cycle;
    EXPECT_EQ(dateOfDay(named->effectiveDay), c.effective) << c.cycle;
  }
}

TEST(Airac, NamesAndDatesThatAreNone) {
  // The inputs fail at different checks: length, separator, digits, number zero, and the final
  // comparison of names.
  for (const char* name : {"2013.14", "2013.00", "2013.1x", "", "13.10", "2013-10"})
    EXPECT_FALSE(airacCycleNamed(name)) << name;
  EXPECT_TRUE(airacCycleNamed("2020.14"));  // 2020 had fourteen cycles
  for (const char* date : {"", "13-01-2026", "02-00-2026", "2-1-2026", "02/01/2026", "0a-01-2026", "02-30-2021"})
    EXPECT_FALSE(dayOfDate(date)) << date;
}

}  // namespace
}  // namespace wd
