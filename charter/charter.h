// CHARTER, the station's chart maker: a chart and a vertical profile of the
// last plan, on the desk's screen and as CHART.PNG, CHART.PDF and CHART.SVG.
#pragma once

#include <string>

namespace wd {

// The command tail "--out DIR" renders the three files into DIR (absolute,
// or inside the station directory) and ends: 0 done, 1 no plan or a file
// that could not be written. Otherwise the chart is shown, the files are
// written in the station directory, and the program returns to ZAROR when
// the pilot leaves (Esc) or after ten idle minutes.
int charterMain(const std::string& commandTail);

// Writes the three files into a directory, each whole or not at all.
void writeChartFiles(const std::string& dir);

}  // namespace wd
