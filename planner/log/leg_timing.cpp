/*
 * Works out the time, average speed and vertical rate of one leg and lays the last two out as
 * text; the result depends on the input alone.
 */
#include "planner/log/leg_timing.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "planner/log/fix_line.h"

namespace wd {
namespace {

constexpr double kFeetPerNm = 6076.1;
constexpr double kSteepPath = 0.16458;  // 9.35 degrees, 1000 ft per nm

}  // namespace

LegTiming timeLeg(const LegTimingInput& in) {
  LegTiming out;
  if (in.segmentNm <= 0) {
    out.groundSpeed = in.groundSpeed;
    out.rateAverage = "xxxx|    ";
    return out;
  }
  double speed = in.groundSpeed;
  // Cut before the height change is applied, so both act: 30 nm from 6000 down to 800 ft at 120 kt
  // gives 96, then 96 / 0.97718 = 98 kt.
  if (in.lastLeg) speed = roundHalfEven(speed * 0.8);
  int climb = static_cast<int>(fix(in.currentAltitude - in.previousAltitude));
  if (climb != 0) {
    // climb counts hundreds of feet; a descent makes the penalty negative, so the factor drops
    // below 1.
    double penalty = climb > 0 ? climb * 130.0 : climb * 80.0;
    double segmentFeet = in.segmentNm * kFeetPerNm;
    double factor = penalty / segmentFeet + 1;
    if (factor > 0) speed = roundHalfEven(speed / factor);
    if (std::fabs(climb * 100.0) / segmentFeet > kSteepPath) out.flightPathFlag = 'x';
  }
  out.groundSpeed = static_cast<int16_t>(std::min(speed, 32767.0));
  out.minutes = speed > 0 ? static_cast<float>(in.segmentNm / speed * 60) : 0.0f;
  std::string average = out.flightPathFlag + numberField(out.groundSpeed, 3);
  if (out.minutes > 0 && climb != 0) {
    // In tens of feet per minute: -52 in 18.37 min gives -28.
    double rate = climb / static_cast<double>(out.minutes) * 10;
    // A descent stays a descent when it is too steep to show.
    if (std::fabs(rate) > 9999) rate = std::copysign(9999.0, rate);
    out.rateAverage = numberField(static_cast<long>(roundHalfEven(rate)), 4) + "|" + average;
  } else {
    out.rateAverage = "    |" + average;
  }
  return out;
}

}  // namespace wd
