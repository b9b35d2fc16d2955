// Menu F "REVISE / Navaid winds": a navaid's record and its winds levels,
// and the pilot's revision of one level, stored into WINDSALO.
#pragma once

#include <string>
#include <string_view>

namespace wd {

// What is wrong with the fields of a typed wind line (direction 1-3, speed
// 5-7, temperature 9-11): "" when each is blank or digits (direction, speed)
// or a sign and up to two digits (temperature). A direction above 360 is the
// line check's "WIND DIR>360".
std::string windFieldsFault(std::string_view line);

// Asks "NAVAID:" until three blanks (or Esc in the wind line); a request
// from the command line has nobody to ask and returns at once.
void navaidWindsMenu();

}  // namespace wd
