// PLAN.KML: the route as a magenta line and a placemark per fix.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/route_points.h"

namespace wd {

std::string kmlFile(const std::vector<RoutePoint>& points);
// The placemarks of the fixes (the line's vertices are not repeated).
std::vector<ReadPoint> readKml(std::string_view doc);

}  // namespace wd
