// What a chart of the last plan shows, read from the station: the filed
// plan, the navaids and airports around it, the terrain and Class B cells of
// the alert grids, the state boundaries, and the title block's facts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plan/last_plan.h"

namespace wd {

// Degrees north and east.
struct GeoPoint {
  double latitude = 0, longitude = 0;
};

struct Extent {
  double south = 0, north = 0, west = 0, east = 0;  // degrees north and east
  bool contains(const GeoPoint& p) const {
    return p.latitude >= south && p.latitude <= north && p.longitude >= west && p.longitude <= east;
  }
};

struct ChartPoint {
  std::string ident;
  GeoPoint at;
  PlanFixKind kind = PlanFixKind::kIntersection;
};

// One grid cell: its south-west corner and side in degrees, and its value
// (terrain in hundreds of feet, or the airspace code).
struct GridCell {
  double south = 0, west = 0, side = 0;
  int value = 0;
};

struct AirwayLine {
  std::string name;  // "V8", "J94"
  std::vector<GeoPoint> points;
};

struct ChartData {
  FiledPlan plan;
  std::vector<GeoPoint> route;  // the fixes' positions, in order
  Extent extent;                // the route and a margin around it: what the map is fitted to
  Extent shown;                 // what the map area shows of the country around it

  std::string routeText, date, aircraft, cycle, station;

  std::vector<ChartPoint> navaids, airports;  // the database's, inside what is shown
  std::vector<AirwayLine> airways;            // the station's, where they pass what is shown
  std::vector<GridCell> terrain, classB;
  bool hasTerrain = false;
  std::vector<std::vector<GeoPoint>> states;  // boundary lines
};

// The extent of a route: its box with a margin of a fifth of its size and
// at least 0.6 degrees on every side.
Extent routeExtent(const std::vector<GeoPoint>& route);

// Reads everything for the chart of the filed plan; date is the day the
// title block shows. No filed plan is error 53 (readFiledPlan); a missing
// alert grid or state file only leaves its layer out.
ChartData loadChartData(const std::string& date);

// The cells of an alert grid's bytes inside an extent: those other than
// "no data"; keep says which values to take.
std::vector<GridCell> gridCells(const std::string& grid, const Extent& extent, bool terrain,
                                int onlyCode = 0);

}  // namespace wd
