// The directory commands that change FBOWEATH.DAT: U (an entry), P and T
// (pulse or tone in every entry), * (the port of every entry), and A (the
// area forecasts an entry asks for).
#pragma once

#include <string>
#include <vector>

#include "shell/dial/directory_screen.h"

namespace wd {

// A choice field's values in cycling order (LOADLOOPDATA), by form field
// 3-7; empty for the typed fields.
const std::vector<std::string>& choiceList(int formField);
// The first choice contained in the stored value; -1 when none is.
int storedChoice(int formField, const std::string& stored);

void fbUpdateEntry(Directory& dir);
void fbLdCodes(Directory& dir, char letter);
void comCodes(Directory& dir);
void areaForecast(Directory& dir);

}  // namespace wd
