// Steps of the start-up and the menu that the fuel-burn and plan code fill
// in. Until then they report no fuel-burn data and do nothing.
#pragma once

namespace wd {

// True when the aircraft's fuel-burn data (its .FB file) were read.
bool fuelBurnDataExist();

// Start-up: reads the fuel-burn data of the aircraft named by the tail number.
void loadFuelBurnData();

// Menu G changed the fuel on board: the fuel state is computed again.
void recomputeFuelState();

// Every menu display: an empty plan with the standard annotations.
void resetPlanForMenu();

}  // namespace wd
