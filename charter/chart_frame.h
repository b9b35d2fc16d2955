// Where the chart puts things on its page: the projection of the route's
// extent fitted into the map area, and the page's other areas. Page units
// are points of an 11 x 8.5 inch landscape sheet, y down.
#pragma once

#include "charter/chart_data.h"
#include "charter/lambert.h"

namespace wd {

struct PageRect {
  double x = 0, y = 0, width = 0, height = 0;
};

inline constexpr double kPageWidth = 792, kPageHeight = 612;
inline constexpr PageRect kMapArea{14, 14, 764, 420};
inline constexpr PageRect kProfileArea{14, 446, 540, 152};
inline constexpr PageRect kTitleArea{566, 446, 212, 152};

struct ChartFrame {
  Lambert cone;
  double scale = 1;          // page units per nautical mile of the projection
  double middleX = 0, middleY = 0;  // the projected point at the map's centre
  double pageX = 0, pageY = 0;      // that centre on the page

  struct PagePoint {
    double x, y;
  };
  PagePoint toPage(const GeoPoint& p) const;
};

// The cone's central meridian is the middle of the extent; the extent is
// fitted whole into the map area, north up at the central meridian.
ChartFrame chartFrame(const Extent& extent);

// The box of latitudes and longitudes the map area shows, wider than the
// extent it was fitted to where the page's shape leaves room.
Extent visibleExtent(const ChartFrame& frame);

}  // namespace wd
