/*
 * Settles a leg's altitude by passing one LegAltitude through steps that each rewrite it in place.
 * Until the rules are active, legCruiseAltitude only lifts the leg to its minimum; after that
 * altRules runs the minimum, the optional wind comparison, the hemispheric rounding and the
 * minimum again. The order matters, because each step reads the altitude or level the previous one
 * left. airwayBand sets the ceiling that limits climbs in optimizeAlt and hemiAlt.
 */
#include "planner/log/altitude_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/numbers.h"
#include "planner/log/wind_triangle.h"

namespace wd {
namespace {

// Levels count from 1 and the table from 0; there is no range check here, so callers must pass a
// valid level.
int levelAltitude(int level) { return kLevelAltitudes[static_cast<size_t>(level - 1)]; }

bool eastbound(int course) { return course < 180 || course >= 360; }

}  // namespace

void raiseToMea(LegAltitude& leg) {
  if (leg.altitude < leg.minimumAltitude) {
    leg.meaMark = 'y';
    leg.altitude = leg.minimumAltitude;
  }
}

int levelGs(const WindsRecord& winds, int level, int trueCourse, int ktas) {
  if (level < 1 || level > kWindsLevels) return 0;
  const WindsSlot& f = winds[static_cast<size_t>(level - 1)];
  // A blank temperature marks a level without data; its 0 can never win the comparison in
  // optimizeAlt.
  if (trimRight(f.temperature).empty()) return 0;
  int direction = static_cast<int>(roundHalfEven(std::fabs(val(f.direction))));
  int speed = static_cast<int>(roundHalfEven(std::fabs(val(f.speed))));
  int temperature = static_cast<int>(roundHalfEven(val(f.temperature)));
  double tas = trueAirspeedAt(ktas, static_cast<float>(levelAltitude(level)), true, temperature);
  WindSolution s = windTriangle(tas, trueCourse, direction, speed);
  return s.flyable ? s.groundSpeed : 0;
}

bool optimizeAlt(LegAltitude& leg, const AltitudeRulesState& rules, const LegContext& c) {
  int L = leg.level;
  if (L <= 1 || L >= kWindsLevels || c.winds == nullptr) return false;
  std::array<int, 3> g{};
  // g holds the speeds one level below, at and above L; the guard above keeps all three inside the
  // table.
  for (int j = 0; j < 3; ++j) g[static_cast<size_t>(j)] = levelGs(*c.winds, L + j - 1, c.trueCourse, c.ktas);
  float& A = leg.altitude;
  if (c.tripFifth < c.distanceRemaining && c.distanceRemaining > 100 && g[1] + 5 < g[2] && c.maximumAltitude > A &&
      rules.ceiling > A) {
    // A climb at 20 degrees over the leg: tan 20 / 100 per foot.
    double reach = roundHalfEven(A + c.segmentDistance * 6076.1 * 0.0036397023);
    // Steps down from the next level in 1000 ft until reach, maximum and ceiling all allow it.
    // From 60 with a reach of 82, 90 fails and 80 is taken; if nothing above A fits, A stays.
    for (int h = levelAltitude(L + 1); static_cast<float>(h) > A; h -= 10) {
      if (h <= reach && h <= c.maximumAltitude && h <= rules.ceiling) {
        A = static_cast<float>(h);
        break;
      }
    }
    return true;
  }
  if (L > 2 && g[1] + 5 < g[0]) {
    int h = levelAltitude(L - 1);
    // The lower level must clear the minimum by 1000 ft: with a minimum of 25, level altitude 30
    // is refused.
    if (static_cast<float>(h) >= leg.minimumAltitude + 10) A = static_cast<float>(h);
  }
  return true;
}

void hemiAlt(LegAltitude& leg, const AltitudeRulesState& rules, const LegContext& c) {
  float& A = leg.altitude;
  const float M = leg.minimumAltitude;
  bool up = c.tripFifth < c.distanceRemaining &&
            (A <= M || (c.distanceRemaining > 150 && c.maximumAltitude > A && rules.ceiling > A));
  int direction = 1;
  if (!up) {
    if (c.distanceRemaining < 100 && A > M + 50) A -= 10;
    direction = -1;
  }
  // Adding 0.4 takes 71 to 7.5 and so to 8, while 60 gives 6.4 and stays 6.
  int k = static_cast<int>(roundHalfEven(A * 0.1 + 0.4));
  bool even = k % 2 == 0;
  // Equal flags mean the wrong parity: 6 eastbound becomes 7 going up or 5 going down.
  if (eastbound(c.course) == even) k += direction;
  A = static_cast<float>(k * 10);
}

float lowestCruise(float minimumAltitude, int course, int16_t maximumAltitude) {
  if (minimumAltitude > maximumAltitude) return minimumAltitude;
  // A minimum of 55 westbound gives 6, hence 60; 70 gives 7, which is odd, hence 80.
  auto k = static_cast<int>(std::ceil(minimumAltitude / 10));
  if (eastbound(course) == (k % 2 == 0)) ++k;
  return static_cast<float>(k * 10);
}

namespace {

// Whatever the rules did, the leg stays at or above its minimum altitude;
// with an MEA above the pilot's maximum it flies the MEA.
void keepMinimum(LegAltitude& leg, const LegContext& c) {
  if (leg.altitude < leg.minimumAltitude) leg.altitude = lowestCruise(leg.minimumAltitude, c.course, c.maximumAltitude);
  if (leg.minimumAltitude > c.maximumAltitude) leg.altitude = leg.minimumAltitude;
}

}  // namespace

bool altRules(LegAltitude& leg, const AltitudeRulesState& rules, const LegContext& context, bool optimise) {
  raiseToMea(leg);
  leg.level = windLevel(leg.altitude);
  bool compared = optimise && optimizeAlt(leg, rules, context);
  // The counter starts at -2, so rounding waits until two leg entries have passed.
  if (rules.legCounter >= 0) hemiAlt(leg, rules, context);
  keepMinimum(leg, context);
  // The wind is read at the level flown, after every rule that moved it.
  leg.level = windLevel(leg.altitude);
  return compared;
}

bool legCruiseAltitude(LegAltitude& leg, const AltitudeRulesState& rules, const LegContext& context, bool optimise) {
  leg.minimumAltitude = std::max(leg.minimumAltitude, kAltitudeFloor);
  if (rules.active) return altRules(leg, rules, context, optimise);
  // The mark has to be set before keepMinimum lifts the altitude and hides the shortfall.
  if (leg.altitude < leg.minimumAltitude) leg.meaMark = 'y';
  keepMinimum(leg, context);
  leg.level = windLevel(leg.altitude);
  return false;
}

void airwayBand(AltitudeRulesState& rules, std::string_view entry, LegAltitude& leg) {
  if (entry.size() < 2) return;
  if (entry[1] == 'J' || entry[1] == 'Q') {
    rules.ceiling = 440;
    rules.floor = 180;
  } else if (entry[1] == 'V' || entry[1] == 'T') {
    rules.ceiling = 180;
    rules.floor = 30;
  } else {
    return;
  }
  // The design sends such an aircraft to the airway's floor (25000 ft on a
  // Victor airway became 3000 ft); the highest altitude of the band is the
  // one nearest what the pilot asked for.
  if (leg.altitude > rules.ceiling) leg.altitude = rules.ceiling;
}

}  // namespace wd
