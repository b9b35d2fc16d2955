// Fuel burn: the aircraft's .FB data, the fuel state and the burn per leg.
// These stand-ins report no fuel-burn data and change nothing.
#pragma once

namespace wd {

// True when the aircraft's fuel-burn data (its .FB file) were read.
bool fuelBurnDataExist();

// Start-up: reads the fuel-burn data of the aircraft named by the tail number.
void loadFuelBurnData();

// Menu G changed the fuel on board: the fuel state is computed again.
void recomputeFuelState();

}  // namespace wd
