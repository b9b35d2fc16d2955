// The chart and the vertical profile of the last plan drawn with cairo, as
// PNG, PDF and SVG.
#pragma once

#include <string>

#include "charter/chart_data.h"

namespace wd {

enum class ChartFormat { kPng, kPdf, kSvg };

// The file's bytes. The PNG is drawn at 1.5 pixels a point (1188 x 918).
std::string renderChart(const ChartData& data, ChartFormat format);

}  // namespace wd
