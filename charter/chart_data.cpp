/*
 * Gathers all the chart draws into one ChartData. The filed plan comes first: its fixes give the
 * route, the route its extent, and the extent the wider shown area that the layer readers clip to.
 * Stored positions are in seconds of arc with west positive; they are divided by 3600 and the
 * longitude negated to give degrees north and east. Errors from the plan, navaid and airport reads
 * reach the caller, while the title facts, grids and state lines fall back to empty.
 */
#include "charter/chart_data.h"

#include <algorithm>
#include <cmath>

#include "charter/airway_lines.h"
#include "charter/chart_frame.h"
#include "charter/state_lines.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/station_state.h"
#include "navdb/airport.h"
#include "navdb/alert_grid.h"
#include "navdb/navaid_list.h"
#include "navdb/navdb_paths.h"
#include "navdb/run_indexes.h"
#include "plan/fms.h"

namespace wd {
namespace {

// A missing file and a failed read both give an empty string, so the caller sees one case: no
// layer.
std::string readIfThere(std::string_view path) {
  try {
    return fileExists(path) ? readWholeFile(path) : std::string();
  } catch (const RuntimeError&) {
    return {};
  }
}

void readNavaids(ChartData& d, NavaidPositions& all) {
  NavaidList list = readNavaidList();
  std::string raf = readWholeFile(kOmniRaf);
  for (int k = 1; k <= list.lastLine(); ++k) {
    size_t at = static_cast<size_t>(list.rafRecord(k) - 1) * kNavaidRecordLength;
    // A record that would run past the end of the file ends the list, so a short file still gives
    // its leading navaids.
    if (at + kNavaidRecordLength > raf.size()) break;
    NavaidRecord r = decodeNavaidRecord(std::string_view(raf).substr(at, kNavaidRecordLength));
    GeoPoint p{navaidLatitude(r) / 3600.0, -navaidLongitude(r) / 3600.0};
    // Kept even outside the shown area, since an airway crossing the chart may have fixes beyond
    // its edge. A repeated identifier keeps its last position here.
    all[trimRight(list.ids[static_cast<size_t>(k)])] = p;
    if (d.shown.contains(p)) d.navaids.push_back({trimRight(list.ids[static_cast<size_t>(k)]), p, navaidKindOf(r.comm)});
  }
}

void readAirports(ChartData& d) {
  const std::vector<std::string>& ids = runAirportIds();
  std::string rrr = readWholeFile(kAirportPositions);
  for (size_t k = 0; k < ids.size(); ++k) {
    // Identifiers and positions are matched by order alone: the k-th identifier owns the k-th
    // record.
    size_t at = k * kAirportPositionLength;
    if (at + kAirportPositionLength > rrr.size()) break;
    AirportRecord r = decodeAirportPosition(std::string_view(rrr).substr(at, kAirportPositionLength));
    GeoPoint p{airportLatitude(r) / 3600.0, -airportLongitude(r) / 3600.0};
    if (d.shown.contains(p)) d.airports.push_back({trimRight(ids[k]), p, PlanFixKind::kAirport});
  }
}

}  // namespace

Extent routeExtent(const std::vector<GeoPoint>& route) {
  // Starts inside out, so the first point sets all four sides.
  Extent e{90, -90, 180, -180};
  for (const GeoPoint& p : route) {
    e.south = std::min(e.south, p.latitude);
    e.north = std::max(e.north, p.latitude);
    e.west = std::min(e.west, p.longitude);
    e.east = std::max(e.east, p.longitude);
  }
  if (route.empty()) e = {38, 40, -99, -97};
  // A route spanning 10 degrees gets 2 on each side; one spanning 2 would get 0.4 and is raised to
  // 0.6.
  double lat = std::max(0.6, (e.north - e.south) / 5), lon = std::max(0.6, (e.east - e.west) / 5);
  return {e.south - lat, e.north + lat, e.west - lon, e.east + lon};
}

std::vector<GridCell> gridCells(const std::string& grid, const Extent& extent, bool terrain, int onlyCode) {
  std::vector<GridCell> out;
  GridHeader h;
  if (!readGridHeader(grid, h)) return out;
  const int s = h.side;
  const double side = 1.0 / s;
  // Whole degrees west positive, as the grid counts them.
  int latFrom = std::max(h.lowLatitude, static_cast<int>(std::floor(extent.south)));
  int latTo = std::min(h.highLatitude, static_cast<int>(std::floor(extent.north)));
  // Negating swaps the sides: west -99.6 and east -97.2 give whole degrees 97 to 99.
  int lonFrom = std::max(h.lowLongitude, static_cast<int>(std::floor(-extent.east)));
  int lonTo = std::min(h.highLongitude, static_cast<int>(std::floor(-extent.west)));
  for (int dLat = latFrom; dLat <= latTo; ++dLat)
    for (int dLon = lonFrom; dLon <= lonTo; ++dLon)
      for (int i = 0; i < s; ++i)
        for (int j = 0; j < s; ++j) {
          // The cell's centre is looked up, clear of the edges shared with its neighbours.
          double lat = dLat + (i + 0.5) * side, lonWest = dLon + (j + 0.5) * side;
          long record = gridRecord(h, lat * 3600, lonWest * 3600);
          if (record <= kGridHeaderRecords || static_cast<size_t>(record) > grid.size()) continue;
          auto b = static_cast<uint8_t>(grid[static_cast<size_t>(record - 1)]);
          if (b == kGridNoData) continue;
          int value = terrain ? decodeTerrain(b) : b;
          if (!terrain && onlyCode != 0 && value != onlyCode) continue;
          // j counts westward, so the west edge is at j + 1: degree 97, side 0.5 and j 0 give
          // -97.5.
          out.push_back({dLat + i * side, -(dLon + (j + 1) * side), side, value});
        }
  return out;
}

ChartData loadChartData(const std::string& date) {
  ChartData d;
  d.plan = readFiledPlan();
  for (const PlanFix& f : d.plan.fixes) d.route.push_back({f.latitude / 3600, -f.longitude / 3600});
  d.extent = routeExtent(d.route);
  d.shown = visibleExtent(chartFrame(d.extent));
  d.routeText = d.plan.routeLine;
  d.date = date;
  try {
    d.aircraft = readIdFile().tail;
  } catch (const RuntimeError&) {
  }
  // An error at any step here leaves the facts not yet set blank.
  try {
    std::string navDate = readSettings().text[1];
    d.cycle = airacCycle(navDate) + " (" + navDate + ")";
    d.station = readSettings().text[4];
  } catch (const RuntimeError&) {
  }
  // Must be filled before the airways are read, which place their navaids from it.
  NavaidPositions all;
  readNavaids(d, all);
  d.airways = readAirwayLines(d.shown, all);
  readAirports(d);
  std::string topo = readIfThere(kTerrainGrid), tca = readIfThere(kAirspaceGrid);
  d.terrain = gridCells(topo, d.shown, true);
  d.hasTerrain = !topo.empty();
  d.classB = gridCells(tca, d.shown, false, 'B');
  d.states = readStateLines(readIfThere(kStateBoundaries), d.shown);
  return d;
}

}  // namespace wd
