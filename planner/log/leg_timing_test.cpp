#include "planner/log/leg_timing.h"

#include <gtest/gtest.h>

namespace wd {
namespace {

struct TimingCase {
  const char* what;
  float nm, current;
  int16_t previous, speed;
  bool lastLeg;
  int16_t groundSpeed;
  const char* rateAverage;
  float minutes;
};

// Ground speed = speed / (penalty / (nm x 6076.1) + 1), rounded; the rate is
// the climb in hundreds of feet / minutes x 10.
const TimingCase kCases[] = {
    // 2600 / 60761 + 1 = 1.04279: 115 kt; 10 nm in 5.217 min; 20 / 5.217 x 10 = 38.
    {"climb of 20 over 10 nm at 120 kt", 10, 80, 60, 120, false, 115, "  38| 115", 600.0f / 115},
    // 7000 ft in 1 nm is steeper than 1000 ft per nm: flagged 'x'.
    // 9100 / 6076.1 + 1 = 2.4977: 48 kt; 1 nm in 1.25 min; 70 / 1.25 x 10 = 560.
    {"climb of 70 over 1 nm", 1, 130, 60, 120, false, 48, " 560|x 48", 1.25f},
    // The descent factor is 80, so the average rises above the speed:
    // 1 - 1600 / 60761 = 0.97367: 123 kt; 10 nm in 4.878 min; -41.
    {"descent of 20 over 10 nm", 10, 40, 60, 120, false, 123, " -41| 123", 600.0f / 123},
    {"level leg", 10, 60, 60, 120, false, 120, "    | 120", 5},
    // The last leg of the log: 120 x 0.8 = 96 before the climb or descent.
    {"last leg", 24, 60, 60, 120, true, 96, "    |  96", 15},
    // No airspeed: no time, and no rate for a leg without minutes.
    {"0-minute leg", 10, 80, 60, 0, false, 0, "    |   0", 0},
    {"no segment", 0, 80, 60, 120, false, 120, "xxxx|    ", 0},
    // The integer part of the change: 0.9 hundreds is no climb at all.
    {"climb below 100 ft", 10, 60.9f, 60, 120, false, 120, "    | 120", 5},
};

TEST(LegTiming, WorkedCases) {
  for (const TimingCase& c : kCases) {
    SCOPED_TRACE(c.what);
    LegTiming t = timeLeg({c.nm, c.current, c.previous, c.speed, c.lastLeg});
    EXPECT_EQ(t.groundSpeed, c.groundSpeed);
    EXPECT_EQ(t.rateAverage, c.rateAverage);
    EXPECT_NEAR(t.minutes, c.minutes, 1e-4);
  }
}

TEST(LegTiming, RateBeyondFourDigitsIsCappedAndSteepDescentKeepsItsSpeed) {
  // 100 hundreds over 1 nm at 2000 kt: 13000 / 6076.1 + 1 = 3.14: 637 kt,
  // 0.0942 min, a rate of 10616 x 10 ft/min: shown as 9999.
  LegTiming climb = timeLeg({1, 160, 60, 2000, false});
  EXPECT_EQ(climb.rateAverage, "9999|x637");
  // 80 hundreds down over 1 nm: 1 - 6400 / 6076.1 is below 0; the speed stays.
  LegTiming descent = timeLeg({1, 0, 80, 120, false});
  EXPECT_EQ(descent.groundSpeed, 120);
  EXPECT_EQ(descent.flightPathFlag, 'x');
  // 80 hundreds in 0.5 min is -1600: too wide for the 4 columns, and never
  // shown as a climb.
  EXPECT_EQ(descent.rateAverage, "****|x120");
}

}  // namespace
}  // namespace wd
