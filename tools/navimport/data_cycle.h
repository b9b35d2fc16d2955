// The data cycle the X-Plane files name, and the day it took effect.
#pragma once

#include <string>
#include <string_view>

namespace wd::navimport {

// "2013.10" from a version line ("... data cycle 2013.10, build ..." or, in
// the 1100 layouts, "... data cycle 1310, build ..."), or empty when it
// names none.
std::string dataCycle(std::string_view versionLine);

// The effective date of an AIRAC cycle "YYYY.NN" as mm-dd-yyyy (2013.10 took
// effect on 09-19-2013), or empty for a cycle that does not exist. Cycles
// run 28 days; the first of a year is the first cycle date in January.
std::string cycleEffectiveDate(std::string_view cycle);

}  // namespace wd::navimport
