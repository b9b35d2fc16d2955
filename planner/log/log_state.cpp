#include "planner/log/log_state.h"

#include <cmath>

#include "common/numbers.h"
#include "planner/run_state.h"

namespace wd {

LogState g_log;
WindNotes g_windNotes;
FuelState g_fuel;

std::string fuelRemark() {
  if (!g_fuel.remark.empty()) return g_fuel.remark;
  return left(g_run.signIn.tail, 8) + " Performance not avail. No Fuel Burn. PONDO / W&B!";
}

void resetLogState() {
  g_log = LogState{};
  g_log.fuelRemaining = std::floor(g_run.performance.fuelOnBoard);
}

}  // namespace wd
