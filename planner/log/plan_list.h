// Menus B and C: the stored plan and its radios and navaids on the screen.
#pragma once

namespace wd {

// Menu B: PLANLIST, its title on row 2, the lines in the window of rows 4-23.
void listPlan();

// Menu C: PLANOMNI, likewise.
void listRadios();

}  // namespace wd
