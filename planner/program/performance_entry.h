// Menu G: the aircraft performance box and its entry.
#pragma once

namespace wd {

// The box at row 2, column 41 with the current values on row 3.
void drawPerformanceBox();

// Asks for true airspeed, initial fix altitude, maximum altitude and, when
// fuel-burn data exist, the fuel on board.
void performanceEntry();

}  // namespace wd
