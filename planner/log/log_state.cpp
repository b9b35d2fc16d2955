/*
 * Holds the run's fuel figures and starts each log from them.
 */
#include "planner/log/log_state.h"

#include "common/numbers.h"
#include "planner/log/fuel_burn.h"
#include "planner/run_state.h"

namespace wd {

FuelState g_fuel;

std::string fuelRemark() {
  if (!g_fuel.remark.empty()) return g_fuel.remark;
  return left(g_run.signIn.tail, 8) + " Performance not avail. No Fuel Burn. PONDO / W&B!";
}

LogState newLogState() {
  LogState log;
  // Copied first, so that fuelInit sets up the log's fuel and not the run's.
  log.fuel = g_fuel;
  fuelInit(log.fuel, g_run.performance.fuelOnBoard);
  return log;
}

}  // namespace wd
