// PLAN.FMS: the X-Plane 11 flight-plan text (version 1100): the data
// cycle, the departure and destination (ADEP/ADES where they are airports,
// else DEP/DES) and one enroute line per fix: type, identifier, via,
// altitude in feet, latitude, longitude.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/route_points.h"

namespace wd {

// cycle: the four digits of the data cycle ("1310").
std::string fmsFile(const std::vector<RoutePoint>& points, std::string_view cycle);

struct FmsPlan {
  std::string cycle, departure, destination;  // "ADEP KORD", "DES SNY"
  int declared = -1;                          // NUMENR
  std::vector<ReadPoint> points;              // type is the number, as text
};
// Lines that do not fit the layout are left out, so a test sees them missing.
FmsPlan readFms(std::string_view text);

// The AIRAC cycle in force on a date mm-dd-yyyy: "1310" for 09-19-2013;
// "0000" for a date that is not one.
std::string airacCycle(std::string_view date);

}  // namespace wd
