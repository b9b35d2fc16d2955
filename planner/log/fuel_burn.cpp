#include "planner/log/fuel_burn.h"

namespace wd {

bool fuelBurnDataExist() { return false; }

void loadFuelBurnData() {}

void recomputeFuelState() {}

}  // namespace wd
