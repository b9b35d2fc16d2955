// The airspace grid ALERT\TCA.DB compiled from the list of Class B primary
// airports: every cell that comes within the 30 nm transponder veil of one
// holds the code "B"; every other cell holds "no data" (0x01), which the
// planner reads as no airspace.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "navdb/alert_grid.h"

namespace wd::navimport {

inline constexpr double kVeilRadiusNm = 30;
inline constexpr char kClassBCode = 'B';

struct ClassBAirport {
  std::string ident;
  double lat = 0, lon = 0;  // degrees, north and WEST positive
  std::string area;
};

// The facts file: one airport a line ("KORD 41.9786 87.9048 CHICAGO"),
// blank lines and "#" comments skipped. Throws std::runtime_error naming
// the line that does not read.
std::vector<ClassBAirport> parseClassBFacts(const std::string& text);

// The grid file of the rectangle with the veils marked.
std::string compileAirspaceGrid(const std::vector<ClassBAirport>& airports, const GridHeader& header);

}  // namespace wd::navimport
