#include "planner/program/hooks.h"

namespace wd {

bool fuelBurnDataExist() { return false; }

void loadFuelBurnData() {}

void recomputeFuelState() {}

void resetPlanForMenu() {}

}  // namespace wd
