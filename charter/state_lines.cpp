/*
 * Converts boundary lines between three forms: TopoJSON text, lists of points, and the station's
 * line file. topoJsonArcs and stateLinesText together make the file's text, and readStateLines
 * takes it back, keeping the lines that touch an extent.
 */
#include "charter/state_lines.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace wd {

std::vector<std::vector<GeoPoint>> readStateLines(std::string_view file, const Extent& extent) {
  std::vector<std::vector<GeoPoint>> out;
  std::istringstream in{std::string(file)};
  std::string l;
  while (std::getline(in, l)) {
    int count = 0;
    // A count outside the range is treated as damage, like a line without a header.
    if (std::sscanf(l.c_str(), "L %d", &count) != 1 || count < 0 || count > 1000000) break;
    std::vector<GeoPoint> line;
    bool inside = false;
    // The count is tested before getline, so the next line's header is not swallowed.
    for (int i = 0; i < count && std::getline(in, l); ++i) {
      GeoPoint p;
      if (std::sscanf(l.c_str(), "%lf %lf", &p.latitude, &p.longitude) != 2) return out;
      // One point inside keeps the whole line, with its points outside too, so the line is not cut
      // at the edge.
      inside = inside || extent.contains(p);
      line.push_back(p);
    }
    // The file ended early: the partial line is dropped and the earlier ones stand.
    if (static_cast<int>(line.size()) != count) break;
    if (inside) out.push_back(std::move(line));
  }
  return out;
}

std::string stateLinesText(const std::vector<std::vector<GeoPoint>>& lines) {
  std::string out;
  char text[64];
  for (const auto& line : lines) {
    out += "L " + std::to_string(line.size()) + "\n";
    for (const GeoPoint& p : line) {
      std::snprintf(text, sizeof text, "%.5f %.5f\n", p.latitude, p.longitude);
      out += text;
    }
  }
  return out;
}

namespace {

// The numbers of a JSON array text starting at at ("[1.5,2]"), and where
// it ends.
bool numbersOf(std::string_view json, size_t at, std::vector<double>& out) {
  // The first closing bracket ends the array, so it must not be nested. An at of npos finds
  // nothing and gives false, which lets callers pass an unchecked find result.
  size_t end = json.find(']', at);
  if (end == std::string_view::npos) return false;
  // strtod needs a terminating zero, which a string_view does not promise.
  std::string inner(json.substr(at + 1, end - at - 1));
  const char* p = inner.c_str();
  char* next = nullptr;
  for (;;) {
    double v = std::strtod(p, &next);
    if (next == p) break;
    out.push_back(v);
    p = next;
    while (*p == ',' || *p == ' ') ++p;
  }
  return true;
}

}  // namespace

std::vector<std::vector<GeoPoint>> topoJsonArcs(std::string_view json) {
  std::vector<std::vector<GeoPoint>> out;
  double sx = 1, sy = 1, tx = 0, ty = 0;
  bool quantised = false;
  size_t t = json.find("\"transform\"");
  if (t != std::string_view::npos) {
    std::vector<double> scale, translate;
    size_t s = json.find("\"scale\"", t), r = json.find("\"translate\"", t);
    // A transform that is present but incomplete gives no arcs, rather than arcs in raw grid
    // units.
    if (s == std::string_view::npos || r == std::string_view::npos || !numbersOf(json, json.find('[', s), scale) ||
        !numbersOf(json, json.find('[', r), translate) || scale.size() != 2 || translate.size() != 2)
      return out;
    sx = scale[0], sy = scale[1], tx = translate[0], ty = translate[1];
    quantised = true;
  }
  // The topology's own arcs come last; the geometries' "arcs" hold indexes.
  size_t a = json.rfind("\"arcs\"");
  if (json.find("\"Topology\"") == std::string_view::npos || a == std::string_view::npos) return out;
  size_t at = json.find('[', a);
  if (at == std::string_view::npos) return out;
  // Depth 1 is the list of arcs, 2 an arc and 3 a point.
  int depth = 0;
  std::vector<GeoPoint> arc;
  double x = 0, y = 0;
  for (size_t i = at; i < json.size(); ++i) {
    char c = json[i];
    if (c == '[') {
      ++depth;
      if (depth == 2) {
        arc.clear();
        // Deltas start afresh with each arc.
        x = y = 0;
      }
      if (depth == 3) {
        std::vector<double> v;
        if (!numbersOf(json, i, v) || v.size() < 2) return {};
        if (quantised) {
          // With scale 0.5, 0.25 and translate -100, 40, the deltas [0,0], [2,4] sum to 2, 4,
          // which is longitude -99 and latitude 41.
          x += v[0];
          y += v[1];
        } else {
          x = v[0];
          y = v[1];
        }
        arc.push_back({y * sy + ty, x * sx + tx});
        // The point's closing bracket is skipped here, so depth is lowered by hand.
        i = json.find(']', i);
        --depth;
      }
    } else if (c == ']') {
      // Arcs of fewer than two points are dropped, so places in the result need not match the
      // topology's arc indexes.
      if (depth == 2 && arc.size() >= 2) out.push_back(arc);
      if (--depth == 0) break;
    }
  }
  return out;
}

}  // namespace wd
