/*
 * Draws the chart on a text screen as either a route map or a vertical profile. Each picture is
 * composed in memory and sent to the screen in one go at the end, so a later put covers an earlier
 * one and the order of drawing decides what stays visible. The map scales projected positions to
 * fit the window, while the profile scales distance flown against altitude. drawChartRows adds the
 * title, frame, legend and key rows around either picture, and can be called again alone to change
 * the note.
 */
#include "charter/terminal_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "charter/lambert.h"
#include "common/console.h"
#include "common/cp437.h"
#include "common/frame.h"
#include "common/numbers.h"

namespace wd {
namespace {

// Screen rows and columns count from 1, but Picture's cells count from 0: the window is 20 rows by
// 78 columns.
constexpr int kTop = 3, kBottom = 22, kLeft = 2, kRight = 79;  // the window inside the frame
constexpr int kWindowRows = kBottom - kTop + 1, kWindowCols = kRight - kLeft + 1;

// A picture of the window: a byte and a colour per cell.
struct Picture {
  std::vector<std::string> chars = std::vector<std::string>(kWindowRows, std::string(kWindowCols, ' '));
  std::vector<std::vector<int>> colors = std::vector<std::vector<int>>(kWindowRows, std::vector<int>(kWindowCols, 7));
  bool inside(int r, int c) const { return r >= 0 && r < kWindowRows && c >= 0 && c < kWindowCols; }
  // Cells outside the window are ignored, so callers may draw past the edge without checking.
  void put(int r, int c, char ch, int color) {
    if (!inside(r, c)) return;
    chars[r][c] = ch;
    colors[r][c] = color;
  }
  // A cell outside the window counts as taken, so a label that passes this test is never cut off.
  bool freeAt(int r, int c, size_t n) const {
    for (size_t k = 0; k < n; ++k)
      if (!inside(r, c + static_cast<int>(k)) || chars[r][c + k] != ' ') return false;
    return true;
  }
  // Blank cells are printed too, which wipes whatever the window held before.
  void show() const {
    for (int r = 0; r < kWindowRows; ++r)
      for (int c = 0; c < kWindowCols; ++c) {
        color(colors[r][c], 0);
        printAt(kTop + r, kLeft + c, std::string(1, chars[r][c]));
      }
  }
};

char fixSymbol(PlanFixKind k) {
  switch (k) {
    case PlanFixKind::kAirport: return '\xfe';        // ■
    case PlanFixKind::kIntersection: return '\x7f';   // ⌂ (▲ is a cursor control to PRINT)
    case PlanFixKind::kDmeFix: return '\x04';         // ♦
    case PlanFixKind::kLatLon: return '+';
    default: return '\x0f';                           // ☼ a navaid
  }
}

// The line character for a step of the route, by its slope on the screen
// (a cell is about twice as tall as it is wide).
char lineChar(double dCol, double dRow) {
  // Rows grow downwards, so a line rising to the right has a negative slope: 10 columns across and
  // 3 rows up gives -0.6 and '/'. A vertical step gets a huge slope instead of a division by zero.
  double slope = std::fabs(dCol) < 1e-9 ? 1e9 : (2 * dRow) / dCol;
  if (std::fabs(slope) < 0.45) return '\xc4';  // ─
  if (std::fabs(slope) > 2.2) return '\xb3';   // │
  return slope < 0 ? '/' : '\\';
}

}  // namespace

// Route points and plan fixes are paired by index, so d.route and d.plan.fixes must have the same
// length and order.
void drawRoutePicture(const ChartData& d) {
  Picture pic;
  if (d.route.empty()) {
    pic.show();
    color(15, 0);
    printAt(12, 30, "NO FLIGHT PLAN FILED");
    return;
  }
  // The central meridian runs through the middle of the extent, where north is then straight up.
  Lambert cone = chartLambert((d.extent.west + d.extent.east) / 2);
  std::vector<Projected> p;
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  for (const GeoPoint& g : d.route) {
    p.push_back(project(cone, g.latitude, g.longitude));
    minX = std::min(minX, p.back().x), maxX = std::max(maxX, p.back().x);
    minY = std::min(minY, p.back().y), maxY = std::max(maxY, p.back().y);
  }
  // Rows per nautical mile; columns per mile are twice as many. Room is
  // kept at the sides for the identifiers.
  double perRow = std::min((kWindowCols - 12) / 2.0 / std::max(maxX - minX, 1.0), (kWindowRows - 3) / std::max(maxY - minY, 1.0));
  double midX = (minX + maxX) / 2, midY = (minY + maxY) / 2;
  auto col = [&](const Projected& q) { return (q.x - midX) * perRow * 2 + (kWindowCols - 1) / 2.0; };
  // Subtracted because y grows north while rows grow downwards.
  auto row = [&](const Projected& q) { return (kWindowRows - 1) / 2.0 - (q.y - midY) * perRow; };
  for (size_t i = 1; i < p.size(); ++i) {
    double c0 = col(p[i - 1]), r0 = row(p[i - 1]), c1 = col(p[i]), r1 = row(p[i]);
    // Two samples per cell along the longer direction leave no gaps, and the extra one keeps steps
    // above zero when both ends coincide.
    int steps = static_cast<int>(std::ceil(std::max(std::fabs(c1 - c0), std::fabs(r1 - r0)) * 2)) + 1;
    char ch = lineChar(c1 - c0, r1 - r0);
    for (int s = 0; s <= steps; ++s) {
      double t = static_cast<double>(s) / steps;
      pic.put(static_cast<int>(std::lround(r0 + (r1 - r0) * t)), static_cast<int>(std::lround(c0 + (c1 - c0) * t)),
              ch, 13);
    }
  }
  // Symbols, then identifiers beside them where they fit; the ends and the
  // navaids first, so that crowded intersections give way to them.
  std::vector<size_t> order(p.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto rank = [&](size_t i) {
    PlanFixKind k = d.plan.fixes[i].kind;
    return (i == 0 || i + 1 == p.size()) ? 0 : isNavaidKind(k) || k == PlanFixKind::kAirport ? 1 : 2;
  };
  // The sort is stable, so fixes of equal rank keep their route order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rank(a) < rank(b); });
  for (size_t i : order)
    pic.put(static_cast<int>(std::lround(row(p[i]))), static_cast<int>(std::lround(col(p[i]))),
            fixSymbol(d.plan.fixes[i].kind), rank(i) < 2 ? 14 : 11);
  // A second pass, so that every symbol is already in place when freeAt looks for room.
  for (size_t i : order) {
    int r = static_cast<int>(std::lround(row(p[i]))), c = static_cast<int>(std::lround(col(p[i])));
    const std::string& id = d.plan.fixes[i].ident;
    int labelColor = rank(i) < 2 ? 15 : 7;
    const int n = static_cast<int>(id.size());
    // Above or below first, where the label leaves the line alone; a blank
    // on either side keeps neighbours apart.
    for (auto [dr, dc] : {std::pair{-1, -n / 2}, std::pair{1, -n / 2}, std::pair{0, 2}, std::pair{0, -1 - n},
                          std::pair{-1, 1}, std::pair{1, 1}, std::pair{-1, -n}, std::pair{1, -n}}) {
      // For three letters and an offset of -1, the test covers columns c-2 to c+2 and the letters
      // take c-1 to c+1. A fix with no free place among the eight keeps its symbol and goes
      // without a label.
      if (!pic.freeAt(r + dr, c + dc - 1, id.size() + 2)) continue;
      for (size_t k = 0; k < id.size(); ++k) pic.put(r + dr, c + dc + static_cast<int>(k), id[k], labelColor);
      break;
    }
  }
  // North up.
  pic.put(0, kWindowCols - 2, 'N', 15);
  pic.put(1, kWindowCols - 2, '\x18', 15);  // ↑
  pic.show();
}

// Altitudes are in hundreds of feet. A fix carries the distance, MEA and terrain of the leg that
// ends at it, so legs are drawn from the second fix on.
void drawProfilePicture(const ChartData& d) {
  Picture pic;
  const auto& fixes = d.plan.fixes;
  if (fixes.empty()) {
    pic.show();
    return;
  }
  std::vector<double> along(fixes.size(), 0);
  int top = 40;
  for (size_t i = 0; i < fixes.size(); ++i) {
    along[i] = (i ? along[i - 1] : 0) + fixes[i].segmentNm;
    // Leaves at least 1000 feet of headroom over the highest value, and the scale never ends below
    // 4000 feet.
    top = std::max({top, fixes[i].altitude + 10, fixes[i].mea + 10, fixes[i].terrain + 10});
  }
  // Rounds up to a whole thousand feet: 95 becomes 100.
  top = (top + 9) / 10 * 10;
  // Six columns hold the altitude labels, and the two rows below ground hold the base line and the
  // identifiers.
  const int left = 7, width = kWindowCols - left - 1, ground = kWindowRows - 3;
  double total = std::max(along.back(), 1.0);
  auto colAt = [&](double nm) { return left + static_cast<int>(std::lround(width * nm / total)); };
  // Zero falls on the ground row, 17, and top on row 0. With top at 100, an altitude of 85 rises
  // 14 rows, to row 3.
  auto rowAt = [&](int hundreds) { return ground - static_cast<int>(std::lround(ground * double(hundreds) / top)); };
  // The integer divisions round the step down to whole thousands: a top of 100 gives a label every
  // 2000 feet, while 40 would give zero and is raised to 1000.
  for (int a = 0; a <= top; a += std::max(10, top / 5 / 10 * 10)) {
    std::string label = padLeft(std::to_string(a * 100), 6);
    for (size_t k = 0; k < label.size(); ++k) pic.put(rowAt(a), static_cast<int>(k), label[k], 7);
  }
  for (size_t i = 1; i < fixes.size(); ++i) {
    int c0 = colAt(along[i - 1]), c1 = colAt(along[i]);
    // A negative terrain value draws nothing. Within a leg the ground comes first, then the MEA,
    // then the altitude, so the planned path stays on top.
    if (fixes[i].terrain >= 0)
      for (int c = c0; c <= c1; ++c)
        for (int r = rowAt(fixes[i].terrain); r <= ground; ++r) pic.put(r, c, '\xb1', 6);  // ▒
    if (fixes[i].mea > 0)
      for (int c = c0; c <= c1; ++c) pic.put(rowAt(fixes[i].mea), c, '-', 9);
    if (fixes[i].altitude >= 0 && fixes[i - 1].altitude >= 0)
      for (int c = c0; c <= c1; ++c) {
        // A leg that falls within one column shows the altitude at its end and avoids 0/0.
        double t = c1 == c0 ? 1 : double(c - c0) / (c1 - c0);
        int alt = static_cast<int>(std::lround(fixes[i - 1].altitude + (fixes[i].altitude - fixes[i - 1].altitude) * t));
        pic.put(rowAt(alt), c, '\xc4', 13);
      }
  }
  for (int c = left; c <= left + width; ++c) pic.put(ground + 1, c, '\xc4', 7);
  int lastEnd = -1;
  for (size_t i = 0; i < fixes.size(); ++i) {
    int c = colAt(along[i]);
    pic.put(ground + 1, c, '\xc1', 7);  // ┴
    const std::string& id = fixes[i].ident;
    // Moved left where needed, so that the last identifiers end inside the window.
    int start = std::min(c, kWindowCols - static_cast<int>(id.size()));
    // lastEnd is the column just after the previous identifier, so a blank is kept between two of
    // them. Crowded ones are skipped, though their ticks remain; the final fix is always named,
    // even over its neighbour.
    if (start <= lastEnd && i + 1 != fixes.size()) continue;
    for (size_t k = 0; k < id.size(); ++k) pic.put(ground + 2, start + static_cast<int>(k), id[k], 15);
    lastEnd = start + static_cast<int>(id.size());
  }
  pic.show();
}

void drawChartRows(const ChartData& d, bool profile, const std::string& note) {
  // front and back need at least one fix, so an empty plan is handled first.
  std::string ends = d.plan.fixes.empty() ? std::string("no plan")
                                          : d.plan.fixes.front().ident + "-" + d.plan.fixes.back().ident;
  color(15, 1);
  printAt(1, 1, padRight(" CHARTMAKER  " + ends + (profile ? "  vertical profile" : "  route, north up") +
                             "   " + d.date + "   not for navigation",
                         80));
  color(11, 0);
  drawFrame(Box{2, 23, 1, 80});
  color(7, 0);
  printAt(24, 1, padRight(profile ? std::string("\xc4 planned altitude  - MEA  \xb1 highest terrain of the leg")
                                  : std::string("\xfe airport  \x0f navaid  \x7f intersection  \x04 DME fix  + lat/long"),
                          79));
  color(0, 7);
  // The padding clears what is left of a longer earlier note.
  printAt(25, 1, padRight(std::string(" [P] ") + (profile ? "Chart  " : "Profile") + "  [D] Print  [Esc] Leave   " +
                              note,
                          79));
  // Restores grey on black, so later printing does not inherit the inverted key row.
  color(7, 0);
}

}  // namespace wd
