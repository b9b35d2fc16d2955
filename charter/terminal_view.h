// The chart on the desk's 80 x 25 screen: the route north up in CP437 line
// characters with its fixes' identifiers, and the vertical profile.
#pragma once

#include <string>

#include "charter/chart_data.h"

namespace wd {

// Rows 2-23 of the screen: the route picture, or the profile.
void drawRoutePicture(const ChartData& data);
void drawProfilePicture(const ChartData& data);

// Row 1, the title; row 24, the legend; row 25, the keys and a note.
void drawChartRows(const ChartData& data, bool profile, const std::string& note);

}  // namespace wd
