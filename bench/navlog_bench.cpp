// A whole 16-fix typed plan from its resolved route to the navigation log's
// files: legs, expanded fix list, distance table, PLAN, FUEL, PLANLIST,
// PLANOMNI, AIRPORTS and the form files.
#include <benchmark/benchmark.h>

#include "common/console_harness.h"
#include "planner/log/log_test_fixture.h"
#include "planner/log/fuel_burn.h"
#include "planner/log/navigation_log.h"

namespace wd {
namespace {

using namespace wd::testing;

// %KAAA, where both plans leave from.
PlanFix departure() {
  return {"%KAAA", airportEntry("%KAAA", 1, "415800", " 875400", 1, 650), arcsec(41, 58, 0), arcsec(87, 54, 0), "", ""};
}

// VOR k of a zig-zag south-west from Chicago, lonStep minutes further west
// each, into the database and the plan.
void addVor(NavaidDatabase& db, std::vector<PlanFix>& fixes, const std::string& ident, int k, int lonStep) {
  int latMin = 58 * 60 - (k + 1) * 35 + (k % 2) * 20;
  int lonMin = 87 * 60 + 54 + (k + 1) * lonStep;
  db.navaids.push_back(navaid(ident, latMin / 60, latMin % 60, 0, lonMin / 60, lonMin % 60, 0));
  fixes.push_back({ident, navaidEntry(db.navaids.back(), k + 2), arcsec(latMin / 60, latMin % 60, 0),
                   arcsec(lonMin / 60, lonMin % 60, 0), " 2W", ""});
}

// %KAAA and the destination %KBBB.
void writeAirports(const AirportRecord& kbbb) {
  writeAirportDatabase({{"KAAA", {41, 58, 0, 87, 54, 0, 650, "IL", "ALPHA FIELD"}}, {"KBBB", kbbb}});
}

// The log of the resolved plan built afresh in each iteration.
void logEachIteration(benchmark::State& state, const Plan& resolved, const TestStation& station) {
  runBody([&] {
    Plan plan;
    for (auto _ : state) {
      plan = resolved;
      computeLegs(plan, kGreatCircle, kSegmentLimit);
      buildNavigationLog(plan);
    }
  }, station);
}

// Departure and destination airports with 14 VORs between them, a zig-zag
// from Chicago to the south-west, 30 to 70 nm apart.
Plan sixteenFixPlan() {
  NavaidDatabase db;
  std::vector<PlanFix> fixes;
  fixes.push_back(departure());
  for (int k = 0; k < 14; ++k) {
    std::string ident = std::string("V") + static_cast<char>('A' + k) + "X";
    addVor(db, fixes, ident, k, 48);
  }
  writeNavaidDatabase(db);
  writeAirports({33, 10, 0, 99, 30, 0, 1200, "TX", "BRAVO MUNI"});
  fixes.push_back({"%KBBB", airportEntry("%KBBB", 16, "331000", " 993000", 2, 1200), arcsec(33, 10, 0),
                   arcsec(99, 30, 0), "", ""});
  return makePlan(fixes);
}

void BM_SixteenFixLog(benchmark::State& state) {
  TestStation station;
  setStationDir(station.dir());
  const Plan resolved = sixteenFixPlan();
  setLogRun(150, 80);
  logEachIteration(state, resolved, station);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SixteenFixLog)->Unit(benchmark::kMicrosecond);

// 28 VORs between two airports, every navaid with winds at every level.
Plan thirtyFixPlan(const TestStation& station) {
  NavaidDatabase db;
  std::vector<PlanFix> fixes;
  fixes.push_back(departure());
  std::string winds = padRight("20 09 V", 108);
  for (int k = 0; k < 28; ++k) {
    std::string ident = std::string("V") + static_cast<char>('A' + k / 10) + static_cast<char>('0' + k % 10);
    addVor(db, fixes, ident, k, 30);
    std::string record = "         ";
    for (int level = 2; level <= 12; ++level)
      record += padLeft(std::to_string((k * 37 + level * 20) % 360 + 1), 3) +
                padLeft(std::to_string(10 + (k * 7 + level * 5) % 60), 3) + "-" +
                padLeft(std::to_string(10 + level * 3), 2);
    winds += record;
  }
  writeNavaidDatabase(db);
  station.write("WINDSALO", winds);
  writeAirports({25, 30, 0, 102, 0, 0, 1200, "TX", "BRAVO MUNI"});
  fixes.push_back({"%KBBB", airportEntry("%KBBB", 30, "253000", "1020000", 2, 1200), arcsec(25, 30, 0),
                   arcsec(102, 0, 0), "", ""});
  return makePlan(fixes);
}

// Today's log: still air, no fuel-burn data; then the same plan with the
// winds, the optimisation and the fuel burn.
void BM_ThirtyFixLog(benchmark::State& state) {
  TestStation station;
  setStationDir(station.dir());
  const Plan resolved = thirtyFixPlan(station);
  setLogRun(150, 80);
  g_run.performance.maximumAltitude = 250;
  if (state.range(0) == 0) {
    g_run.optimiseMode = 1;
  } else {
    station.write("N12345AB.FB",
                  "N12345AB,SKYHAWK,CESSNA,C172,/U, 1900 , 7 , 318 , 60 , 0 , 110 , .01 , 0 , 0 , 0 , 0 , 0 , 0 , "
                  ".000001 , .002 \r\n");
    loadFuelBurnData();
  }
  logEachIteration(state, resolved, station);
  g_fuel = FuelState{};
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThirtyFixLog)->Arg(0)->Arg(1)->ArgNames({"winds_fuel"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wd
