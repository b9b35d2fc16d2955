// The alert grids: converting one SRTM tile into terrain cells, and checking
// a coast-to-coast route's legs against both grids of the contiguous US.
#include <benchmark/benchmark.h>

#include "common/console_harness.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "planner/log/alerts.h"
#include "planner/log/fix_list.h"
#include "planner/log/log_state.h"
#include "planner/plan.h"
#include "tools/navimport/airspace_grid.h"
#include "tools/navimport/alert_grids.h"
#include "tools/navimport/terrain_grid.h"

namespace wd {
namespace {

using navimport::Region;

// Returns 1201 x 1201 heights of two bytes each, high byte first as in an SRTM file: 2,884,802
// bytes.
std::string syntheticTile() {
  std::string bytes;
  bytes.reserve(1201 * 1201 * 2);
  for (long i = 0; i < 1201L * 1201; ++i) {
    // Heights scatter over 1500 to 2999 and repeat exactly on every run: i = 1 gives 1500 + 419 =
    // 1919, stored as 07 7F. The product passes 11 billion at the last sample, so i needs a 64-bit
    // long.
    auto m = static_cast<int16_t>(1500 + (i * 7919) % 1500);
    bytes += static_cast<char>(static_cast<uint16_t>(m) >> 8);
    bytes += static_cast<char>(m & 0xff);
  }
  return bytes;
}

void BM_ConvertSrtmTile(benchmark::State& state) {
  const std::string bytes = syntheticTile();
  GridHeader header = navimport::gridOfRegion(Region{});
  for (auto _ : state) {
    // addRaster changes the cells, so each pass starts from an empty set.
    navimport::TerrainCells cells = navimport::emptyTerrain(header);
    // The bytes carry no position; the name places the tile, its south-west corner at 39 N 106 W.
    navimport::addRaster(cells, navimport::hgtTile("N39W106.hgt", bytes));
    benchmark::DoNotOptimize(navimport::terrainGridFile(cells));
  }
  state.SetItemsProcessed(state.iterations() * 1201 * 1201);
}
BENCHMARK(BM_ConvertSrtmTile)->Unit(benchmark::kMillisecond);

void BM_CompileAirspace(benchmark::State& state) {
  std::vector<navimport::ClassBAirport> airports;
  // A diagonal from 25 N 70 W to 48.1 N 122.8 W; west longitudes are positive.
  for (int i = 0; i < 34; ++i) airports.push_back({"K" + std::to_string(i), 25 + i * 0.7, 70 + i * 1.6, "AREA"});
  GridHeader header = navimport::gridOfRegion(Region{});
  for (auto _ : state) benchmark::DoNotOptimize(navimport::compileAirspaceGrid(airports, header));
}
BENCHMARK(BM_CompileAirspace)->Unit(benchmark::kMillisecond);

// Sixteen waypoints from Boston to Seattle, about 2200 nm.
void BM_CheckLegAlerts(benchmark::State& state) {
  TestStation st;
  setStationDir(st.dir());
  GridHeader header = navimport::gridOfRegion(Region{});
  // Both grids must be on the station before the loop, since checkLegAlerts is passed only the
  // list and the route mode.
  navimport::writeGridFile(kAirspaceGrid, navimport::compileAirspaceGrid({{"KORD", 41.98, 87.9, "CHICAGO"}}, header));
  navimport::TerrainCells cells = navimport::emptyTerrain(header);
  navimport::writeGridFile(kTerrainGrid, navimport::terrainGridFile(cells));
  FixList list;
  for (int i = 0; i < 16; ++i) {
    // Dividing by 15, not 16, puts the last waypoint exactly on the far end.
    double lat = 42.36 + i * (47.45 - 42.36) / 15, lon = 71.0 + i * (122.3 - 71.0) / 15;
    auto dms = [](double v, size_t width) {
      long s = static_cast<long>(v * 3600);
      std::string d = std::to_string(s / 3600);
      // Degrees are padded with blanks, minutes and seconds with zeros: 71.0 at width 3 gives "
      // 710000". The width must not be less than the number of degree digits, or the unsigned
      // subtraction wraps.
      std::string text = std::string(width - d.size(), ' ') + d;
      for (long part : {s / 60 % 60, s % 60}) text += (part < 10 ? "0" : "") + std::to_string(part);
      return text;
    };
    // The number takes two columns (" 1" to "16"), which keeps the coordinates at the same offset
    // in every waypoint entry.
    list.entries.push_back("<-way-   #" + std::string(i + 1 < 10 ? " " : "") + std::to_string(i + 1) +
                           "xxx xxxway" + dms(lat, 2) + dms(lon, 3) + "     ");
    // A leg entry stands between neighbouring waypoints and none follows the last, so 16 waypoints
    // and 15 legs precede the end mark.
    if (i < 15) list.entries.push_back(">150 90---");
  }
  list.entries.push_back(kFixListEnd);
  for (auto _ : state) benchmark::DoNotOptimize(checkLegAlerts(list, kGreatCircle));
}
BENCHMARK(BM_CheckLegAlerts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wd
