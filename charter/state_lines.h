// STATES.DB: the state boundaries the chart is drawn over, compiled from the
// us-atlas TopoJSON by the importer. Text lines: "L count" starts a line of
// count points, each point a line "latitude longitude" (degrees north and
// east, five decimals).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "charter/chart_data.h"

namespace wd {

// The lines with a point inside the extent; a damaged file gives the lines
// before the damage.
std::vector<std::vector<GeoPoint>> readStateLines(std::string_view file, const Extent& extent);
std::string stateLinesText(const std::vector<std::vector<GeoPoint>>& lines);

// The boundary arcs of a us-atlas TopoJSON (states-10m.json or
// states-albers... unprojected, with a quantisation transform), decoded.
// Empty when the text is not such a topology.
std::vector<std::vector<GeoPoint>> topoJsonArcs(std::string_view json);

}  // namespace wd
