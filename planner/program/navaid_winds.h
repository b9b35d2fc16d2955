// Menu F "REVISE / Navaid winds": a navaid's record and its winds levels,
// and the pilot's revision of one level, stored into WINDSALO.
#pragma once

namespace wd {

// Asks "NAVAID:" until three blanks (or Esc in the wind line); a request
// from the command line has nobody to ask and returns at once.
void navaidWindsMenu();

}  // namespace wd
