/*
 * Replaces the global plan with an empty one; the fuel steps are no-ops.
 */
#include "planner/program/hooks.h"

#include "planner/plan.h"

namespace wd {

bool fuelBurnDataExist() { return false; }

void loadFuelBurnData() {}

void recomputeFuelState() {}

void resetPlanForMenu() { g_plan = Plan{}; }

}  // namespace wd
