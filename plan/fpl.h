// PLAN.FPL: the Garmin flight-plan XML panel units and EFB apps import, a
// waypoint table (each waypoint once) and the route's points in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/route_points.h"

namespace wd {

std::string fplFile(const std::vector<RoutePoint>& points);

// The identifier a unit accepts: upper-case letters and digits, at most 12.
std::string fplIdentifier(std::string_view ident);

struct FplPlan {
  std::vector<ReadPoint> table;  // the waypoint table
  std::vector<ReadPoint> route;  // the route points, positions from the table
};
FplPlan readFpl(std::string_view doc);

}  // namespace wd
