/*
 * Fits a conic projection of an extent into the map area and turns positions into page points.
 * chartFrame samples the extent's edges, projects them and derives scale and centre from their
 * bounds; toPage applies these to one point. visibleExtent goes the other way, taking points on
 * the map area's border back to latitude and longitude.
 */
#include "charter/chart_frame.h"

#include <algorithm>

namespace wd {

ChartFrame::PagePoint ChartFrame::toPage(const GeoPoint& p) const {
  Projected q = project(cone, p.latitude, p.longitude);
  return {pageX + (q.x - middleX) * scale, pageY - (q.y - middleY) * scale};
}

ChartFrame chartFrame(const Extent& e) {
  ChartFrame f;
  f.cone = chartLambert((e.west + e.east) / 2);
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  // The extent's edges, parallels being arcs on this projection.
  for (int i = 0; i <= 20; ++i) {
    double lat = e.south + (e.north - e.south) * i / 20, lon = e.west + (e.east - e.west) * i / 20;
    for (GeoPoint p : {GeoPoint{lat, e.west}, GeoPoint{lat, e.east}, GeoPoint{e.south, lon}, GeoPoint{e.north, lon}}) {
      Projected q = project(f.cone, p.latitude, p.longitude);
      minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
      minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
  }
  // The tighter side sets the scale, so both fit. The floor of 1 keeps an extent of a single point
  // from dividing by zero.
  f.scale = std::min(kMapArea.width / std::max(maxX - minX, 1.0), kMapArea.height / std::max(maxY - minY, 1.0));
  f.middleX = (minX + maxX) / 2;
  f.middleY = (minY + maxY) / 2;
  f.pageX = kMapArea.x + kMapArea.width / 2;
  f.pageY = kMapArea.y + kMapArea.height / 2;
  return f;
}

Extent visibleExtent(const ChartFrame& f) {
  // Starts inside out, so the first sample sets all four sides.
  Extent e{90, -90, 180, -180};
  for (int i = 0; i <= 20; ++i)
    for (int side = 0; side < 4; ++side) {
      double t = i / 20.0;
      double x = side < 2 ? kMapArea.x + kMapArea.width * t : kMapArea.x + (side == 2 ? 0 : kMapArea.width);
      double y = side < 2 ? kMapArea.y + (side == 0 ? 0 : kMapArea.height) : kMapArea.y + kMapArea.height * t;
      // toPage solved for the projected point.
      Projected q{f.middleX + (x - f.pageX) / f.scale, f.middleY - (y - f.pageY) / f.scale};
      double lat = 0, lon = 0;
      unproject(f.cone, q, lat, lon);
      e.south = std::min(e.south, lat), e.north = std::max(e.north, lat);
      e.west = std::min(e.west, lon), e.east = std::max(e.east, lon);
    }
  return e;
}

}  // namespace wd
