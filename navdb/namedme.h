// NAMEDME: the DME fixes of the current plan, one line each, and the
// supplement that lists them on the navigation log.
#pragma once

#include "common/station_files.h"

#include <string>
#include <string_view>
#include <vector>

namespace wd {

class Printer;
class TextOutput;
struct FixValues;
struct NavaidData;


// name|radial|navaid|dme|frequency|channel: the 5-character name, the 3-
// character radial, navaid and distance texts, the frequency "113.65" made
// from the navaid text's frequency code and digit, and the DME channel
// right-aligned in 3.
std::string nameDmeLine(const FixValues& fix, const NavaidData& navaid);

// Adds the fix to NAMEDME: the plan's first DME fix (planStarted false)
// replaces any earlier file and sets planStarted, later ones append.
void addNameDme(bool& planStarted, const FixValues& fix, const NavaidData& navaid);

// The supplement: a rule of 79 "=", the title, the column header and every
// line of NAMEDME; nothing when the plan has no DME fix (planStarted false).
std::vector<std::string> nameDmeSupplement(bool planStarted);

// Prints the supplement, line by line, on the print-out or into the PLAN file.
void listNameDme(Printer& out, bool planStarted);
void listNameDme(TextOutput& out, bool planStarted);

}  // namespace wd
