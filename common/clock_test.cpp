/*
 * Pins the day conversions to two known dates, then tests both clocks. The virtual clock is
 * checked to the second, the real one only within bounds.
 */
#include "common/clock.h"

#include <gtest/gtest.h>

namespace wd {
namespace {

TEST(Clock, CivilDaysRoundTrip) {
  EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(daysFromCivil(2000, 3, 1), 11017);
  // A round trip alone would miss an error common to both directions, so the fixed dates above
  // anchor it; -1000 covers days before 1970.
  for (long d : {-1000L, 0L, 19000L, 20805L, 60000L}) {
    int y, m, day;
    civilFromDays(d, y, m, day);
    EXPECT_EQ(daysFromCivil(y, m, day), d);
  }
}

TEST(Clock, VirtualClockTextsAndLeapDay) {
  // 2028 is a leap year, so 45 s later the date must be 29 February, not 1 March.
  VirtualClock c({2028, 2, 28, 23 * 3600.0 + 59 * 60 + 30});
  EXPECT_EQ(dateText(c.now()), "02-28-2028");
  EXPECT_EQ(timeText(c.now()), "23:59:30");
  c.advance(45);
  EXPECT_EQ(dateText(c.now()), "02-29-2028");
  EXPECT_EQ(timeText(c.now()), "00:00:15");
  EXPECT_FLOAT_EQ(secondsSinceMidnight(c.now()), 15.0f);
  c.advance(-5);  // the clock never runs backwards
  EXPECT_DOUBLE_EQ(c.monotonic(), 45);
}

TEST(Clock, RealClockIsSane) {
  RealClock c;
  LocalTime t = c.now();
  EXPECT_GE(t.year, 2024);
  EXPECT_GE(t.seconds, 0);
  EXPECT_LT(t.seconds, 86400);
  double a = c.monotonic();
  // Two readings may be equal, so this asks only that time does not go back.
  EXPECT_GE(c.monotonic(), a);
}

}  // namespace
}  // namespace wd
