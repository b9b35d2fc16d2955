// The cruise altitude of a leg: raised to its minimum altitude, moved one
// wind level when the winds there are faster (optimisation), rounded to the
// hemispheric cruising altitude, and kept inside an airway's band.
// Altitudes are hundreds of feet.
#pragma once

#include <cstdint>
#include <string_view>

#include "planner/log/winds_table.h"

namespace wd {

// Carried through one log.
struct AltitudeRulesState {
  int16_t ceiling = 450;  // of the airway flown
  int16_t floor = 30;
  bool active = false;    // a leg entry has been passed since the last end airport
  int legCounter = 0;     // -2 at an end airport, +1 after each leg entry
};

// One leg as the rules see it.
struct LegAltitude {
  float altitude = 0;         // A: in, the wind line's; out, the leg's
  float minimumAltitude = 0;  // M
  char meaMark = ' ';         // 'y' when A had to be raised to M
  int level = 1;              // L
};

struct LegContext {
  int16_t maximumAltitude = 0;
  float distanceRemaining = 0;  // nm, from the leg's start
  int16_t tripFifth = 0;        // the trip's distance x 0.2, rounded
  float segmentDistance = 0;    // nm
  int course = 360;             // as the log uses it: the hemispheric rule's
  int trueCourse = 360;         // the same course made true, as the winds are
  int ktas = 0;
  const WindsRecord* winds = nullptr;  // the navaid's levels, for optimisation
};

void raiseToMea(LegAltitude& leg);

// Ground speed at level n (1..12) on a true course; 0 when the level has no
// temperature or the crosswind is not below the true airspeed.
int levelGs(const WindsRecord& winds, int level, int trueCourse, int ktas);

// One level up when the next is more than 5 kt faster and the leg is long
// enough to climb to it; else one level down when the one below is. Returns
// false when the level has no neighbour on both sides (nothing compared).
bool optimizeAlt(LegAltitude& leg, const AltitudeRulesState& rules, const LegContext& context);

// Odd thousands eastbound (courses below 180, and 360), even westbound;
// rounding up while there is height to gain, down near the destination.
void hemiAlt(LegAltitude& leg, const AltitudeRulesState& rules, const LegContext& context);

// raiseToMea, optimizeAlt when asked, and the closing step: hemiAlt from the
// second leg after an end airport; then never under the minimum altitude,
// and the level of the altitude flown. Returns true when the optimisation
// compared levels.
bool altRules(LegAltitude& leg, const AltitudeRulesState& rules, const LegContext& context, bool optimise);

// No leg is planned under 3000 ft, whatever its segment's MEA.
inline constexpr float kAltitudeFloor = 30;

// The lowest cruising altitude of the course's parity at or above the
// minimum altitude, as the hemispheric rule rounds up from it; the minimum
// itself when it is above the maximum altitude: the MEA is flown, and no
// higher.
float lowestCruise(float minimumAltitude, int course, int16_t maximumAltitude);

// The altitude of one leg by the rules: the minimum altitude is the
// segment's MEA (0 on a direct leg) and at least the floor; the leg never
// flies under it, nor above it when the MEA is above the maximum altitude.
// The first leg after a start (the rules not active yet) keeps its altitude
// unless it is under that minimum. Returns true when the optimisation
// compared levels.
bool legCruiseAltitude(LegAltitude& leg, const AltitudeRulesState& rules, const LegContext& context, bool optimise);

// An airway segment entry ("!" or "[" + name): a Jet route's band is
// 18000-44000 ft, a Victor airway's 3000-18000 ft. An altitude above the
// ceiling comes down to the ceiling.
void airwayBand(AltitudeRulesState& rules, std::string_view segmentEntry, LegAltitude& leg);

}  // namespace wd
