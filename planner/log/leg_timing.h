// The time, vertical rate and average ground speed of one leg of the log.
#pragma once

#include <cstdint>
#include <string>

namespace wd {

struct LegTimingInput {
  float segmentNm = 0;
  float currentAltitude = 0;     // hundreds of feet at the fix reached
  int16_t previousAltitude = 0;  // hundreds of feet at the fix left
  int16_t groundSpeed = 0;       // knots: the airspeed, or the wind ground speed
  bool lastLeg = false;          // the last leg of a log of more than one leg
};

struct LegTiming {
  int16_t groundSpeed = 0;  // the average over the leg, climb or descent included
  float minutes = 0;
  char flightPathFlag = ' ';
  std::string rateAverage;  // vertical-rate field + "|" + average field (9)
};

// A climb costs 130 ft of distance per foot of height, a descent gains 80
// per foot; a path steeper than 1000 ft per nm is flagged 'x'. A ground
// speed of 0 gives a leg without time rather than a division by zero, and a
// descent steep enough to turn the speed negative keeps the speed it had.
LegTiming timeLeg(const LegTimingInput& in);

}  // namespace wd
