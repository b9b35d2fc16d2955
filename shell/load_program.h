// The hand-over to the load program PONDO (F7) and the fuel-burn line it
// leaves for the LAST box in the tail number's ".FB" file.
#pragma once

#include <string>

namespace wd {

inline constexpr const char* kNoFuelBurnText = "Fuel Burned as per PONDO";

// F7: asks for the tail number and runs PONDO for it; left without PONDO
// when no tail number can be used or nobody answers.
void runLoadProgram();

// Once per start: the aircraft type text from the .FB file of the tail
// number, creating the file empty when there is none.
void readFuelBurn();

// The fuel-burn file of a tail number, or "" when the tail number cannot
// name a file.
std::string fuelBurnFileName(const std::string& tailNumber);

}  // namespace wd
