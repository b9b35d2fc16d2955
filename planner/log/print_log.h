// Printing the stored navigation log (menu D, and the print-out that ends an
// external request): PLAN line by line with the fuel column from FUEL, then
// the legend and the closing lines.
#pragma once

#include <string>

namespace wd {

// The fuel column of a fix line: six underscores when the figure repeats the
// last one, else its integer part right-aligned in 6. lastFuel follows.
std::string fuelColumn(float fuel, float& lastFuel);

// A fix line of PLAN as printed: the placeholder column moves up beside the
// fix, a write-in "___|" for the actual time follows the elapsed time, and
// the fuel column sits before the altitude restrictions. A navaid's line
// (character 26 ends its double width) is cut at 34/81/86, any other, whose
// name is 7 characters longer, at 41/88/93.
std::string printedFixLine(const std::string& line, const std::string& fuelText);

// Menu D: the stored log on the printer device of the run, only F10 active.
// A missing PLAN or FUEL is error 53, a FUEL shorter than the log error 62,
// a printer that fails error 24 or 25.
void printStoredLog();

}  // namespace wd
