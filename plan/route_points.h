// The points of the last plan as the device formats take them: each fix
// once, in degrees north and east.
#pragma once

#include <string>
#include <vector>

#include "plan/last_plan.h"

namespace wd {

struct RoutePoint {
  std::string ident;  // CP437 bytes, as the log has them
  std::string name;
  PlanFixKind kind = PlanFixKind::kIntersection;
  double latitude = 0, longitude = 0;  // degrees, north and east positive
  std::string airway;                  // flown to this point; empty direct
  int altitudeFeet = 0;                // planned at this point; 0 none
};

// The plan's fixes, a fix that repeats the one before it left out.
std::vector<RoutePoint> routePoints(const FiledPlan& plan);

// The route's name for a device: "KORD KDEN".
std::string deviceRouteName(const std::vector<RoutePoint>& points);

}  // namespace wd

namespace wd {

// A point as a format's reader gives it back.
struct ReadPoint {
  std::string ident, type;  // UTF-8; the type as the format writes it
  double latitude = 0, longitude = 0;
  std::string via;          // FMS: ADEP, ADES, DRCT or the airway
};

}  // namespace wd
