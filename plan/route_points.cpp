/*
 * Converts plan fixes into device points, keeping their order and dropping only a repeat that
 * directly follows its twin.
 */
#include "plan/route_points.h"

namespace wd {

std::vector<RoutePoint> routePoints(const FiledPlan& plan) {
  std::vector<RoutePoint> out;
  for (const PlanFix& f : plan.fixes) {
    RoutePoint p;
    p.ident = f.ident;
    p.name = f.name;
    p.kind = f.kind;
    // Fixes hold seconds of arc with west positive: latitude 151200 gives 42 degrees, longitude
    // 316800 gives -88.
    p.latitude = f.latitude / 3600;
    p.longitude = -f.longitude / 3600;
    p.airway = f.airway;
    p.altitudeFeet = f.altitude > 0 ? f.altitude * 100 : 0;
    if (!out.empty() && out.back().ident == p.ident && out.back().latitude == p.latitude &&
        out.back().longitude == p.longitude)
      continue;
    out.push_back(std::move(p));
  }
  return out;
}

std::string deviceRouteName(const std::vector<RoutePoint>& points) {
  if (points.empty()) return "PLAN";
  return points.front().ident + " " + points.back().ident;
}

}  // namespace wd
