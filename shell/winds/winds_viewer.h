// The winds table viewer of the directory's V key: the stored winds of
// every navaid from list line 8, the low or the high levels, in a scrolling
// window. Nothing is written.
#pragma once

#include <string>

#include "winds/winds_store.h"

namespace wd {

// The table row of a navaid: identifier, CP437 240, then direction, speed
// and temperature of each slot of the set with a separator, cut to 75.
std::string windsRow(const std::string& ident, const WindsRecord& winds, bool high);

void viewWinds();

}  // namespace wd
