// PLAN.GPX: a GPX 1.1 route, one <rtept> per fix with its name and type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/route_points.h"

namespace wd {

std::string gpxFile(const std::vector<RoutePoint>& points);
std::vector<ReadPoint> readGpx(std::string_view doc);

}  // namespace wd
