/*
 * Draws the chart page with cairo and returns it as the bytes of a PNG, PDF or SVG file.
 * renderChart makes the surface, drawPage paints the layers from back to front, and the bytes
 * gather in one string, through a stream callback for PDF and SVG and through libpng for the
 * image. The map layers share one ChartFrame and the map's clip; profile and title block come
 * after the clip is lifted. The drawers work in page points on one cairo context, so a colour,
 * width, dash or font one sets stays for the next until it is changed or restored.
 */
#include "charter/chart_render.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "charter/chart_frame.h"
#include "common/cp437.h"
#include "common/errors.h"

#if !CAIRO_HAS_PDF_SURFACE || !CAIRO_HAS_PNG_FUNCTIONS || !CAIRO_HAS_SVG_SURFACE
#error "CHARTER needs cairo with PDF, SVG and PNG support"
#endif

namespace wd {
namespace {

// Both page sides come out whole, so the integer casts in renderChart cut nothing off.
constexpr double kPngScale = 1.5;

struct Rgb {
  double r, g, b;
};
constexpr Rgb kMagenta{0.75, 0.05, 0.65};
constexpr Rgb kNavy{0.08, 0.16, 0.45};
constexpr Rgb kFaint{0.55, 0.62, 0.75};
constexpr Rgb kClassB{0.1, 0.3, 0.85};
constexpr Rgb kInk{0.1, 0.1, 0.12};

void setColor(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void font(cairo_t* cr, double size, bool bold = false) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Text from CP437 bytes at a baseline point; with a white halo so that it
// reads over lines and shading.
void text(cairo_t* cr, double x, double y, std::string_view cp437Text, Rgb color, bool halo = true) {
  // The caller sets the font first. The halo is the letters' outline stroked 2.5 wide; its outer
  // half stays visible after the fill.
  std::string utf8 = cp437ToUtf8(cp437Text);
  cairo_move_to(cr, x, y);
  if (halo) {
    cairo_text_path(cr, utf8.c_str());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The stroke used up the path and its current point, so the start is set again.
    cairo_move_to(cr, x, y);
  }
  setColor(cr, color);
  cairo_show_text(cr, utf8.c_str());
  cairo_new_path(cr);  // show_text leaves a current point an arc would join
}

// Measures with the font last set on the context, so font() must come before it.
double textWidth(cairo_t* cr, std::string_view s) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, cp437ToUtf8(s).c_str(), &e);
  return e.x_advance;
}

void clipTo(cairo_t* cr, const PageRect& r) {
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_clip(cr);
}

// Terrain shading by height: low ground pale green, high ground brown.
Rgb terrainColor(int hundreds) {
  // Each number is a band's top in hundreds of feet and belongs to the next band: 9 takes the
  // first shade, 10 the second, and 120 or more falls through to the last return.
  static const std::pair<int, Rgb> kBands[] = {{10, {0.80, 0.90, 0.76}}, {20, {0.88, 0.92, 0.74}},
                                               {40, {0.94, 0.90, 0.70}}, {60, {0.90, 0.80, 0.62}},
                                               {80, {0.82, 0.68, 0.52}}, {120, {0.72, 0.56, 0.44}}};
  for (const auto& [top, c] : kBands)
    if (hundreds < top) return c;
  return {0.62, 0.48, 0.40};
}

// Adds one closed subpath and paints nothing, so that many cells can be gathered before a single
// fill.
void cellPath(cairo_t* cr, const ChartFrame& f, const GridCell& c) {
  GeoPoint corners[4] = {{c.south, c.west}, {c.south, c.west + c.side}, {c.south + c.side, c.west + c.side},
                         {c.south + c.side, c.west}};
  for (int i = 0; i < 4; ++i) {
    auto p = f.toPage(corners[i]);
    if (i == 0)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
}

// One path per shade: thousands of cells, a handful of fills. The cells
// overlap by a hair so that no seam of background shows between them.
void drawTerrain(cairo_t* cr, const ChartFrame& f, const ChartData& d) {
  std::map<int, std::vector<const GridCell*>> bands;
  // The key is the shade's red in thousandths. It works because the seven shades have different
  // reds; a new shade that repeated one would share its band and be filled with one colour.
  for (const GridCell& c : d.terrain) bands[static_cast<int>(terrainColor(c.value).r * 1000)].push_back(&c);
  cairo_save(cr);
  // Smoothed edges would blend with the background along the cell sides and show the grid as faint
  // lines.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (const auto& [key, cells] : bands) {
    for (const GridCell* c : cells) cellPath(cr, f, *c);
    setColor(cr, terrainColor(cells.front()->value));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Class B airspace: the outline of its cells, drawn where a cell meets one
// that is not Class B, so that each veil shows as its ring.
void drawClassB(cairo_t* cr, const ChartFrame& f, const ChartData& d) {
  // Cells are looked up by whole row and column numbers, since degrees in floating point may
  // differ in the last digits: south 41.25 with side 0.25 is row 165. Neighbours are one number
  // apart only while all cells have the same side.
  std::map<std::pair<long, long>, bool> cells;
  auto key = [](double south, double west, double side) {
    return std::make_pair(std::lround(south / side), std::lround(west / side));
  };
  for (const GridCell& c : d.classB) cells[key(c.south, c.west, c.side)] = true;
  setColor(cr, kClassB, 0.85);
  cairo_set_line_width(cr, 1.4);
  for (const GridCell& c : d.classB) {
    auto [i, j] = key(c.south, c.west, c.side);
    struct Edge {
      long di, dj;
      GeoPoint a, b;
    } edges[] = {{-1, 0, {c.south, c.west}, {c.south, c.west + c.side}},
                 {1, 0, {c.south + c.side, c.west}, {c.south + c.side, c.west + c.side}},
                 {0, -1, {c.south, c.west}, {c.south + c.side, c.west}},
                 {0, 1, {c.south, c.west + c.side}, {c.south + c.side, c.west + c.side}}};
    for (const Edge& e : edges) {
      // A side with a Class B cell behind it is inside the area. Two cells side by side thus draw
      // six of their eight sides.
      if (cells.count({i + e.di, j + e.dj})) continue;
      auto a = f.toPage(e.a), b = f.toPage(e.b);
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, b.x, b.y);
    }
  }
  // One stroke for all sides: separate strokes of a translucent colour would darken where their
  // ends lie over each other.
  cairo_stroke(cr);
}

// Adds the line to the path without stroking it. It starts with a move, so several lines can share
// one stroke without being joined.
void drawPolyline(cairo_t* cr, const ChartFrame& f, const std::vector<GeoPoint>& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    auto p = f.toPage(line[i]);
    if (i == 0)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
  }
}

void drawStates(cairo_t* cr, const ChartFrame& f, const ChartData& d) {
  setColor(cr, {0.45, 0.45, 0.5}, 0.7);
  cairo_set_line_width(cr, 0.7);
  for (const auto& line : d.states) drawPolyline(cr, f, line);
  cairo_stroke(cr);
}

double gridStep(double span) { return span > 16 ? 4 : span > 8 ? 2 : span > 3 ? 1 : 0.5; }

void drawGraticule(cairo_t* cr, const ChartFrame& f, const Extent& e) {
  double step = gridStep(std::max(e.north - e.south, e.east - e.west));
  setColor(cr, {0.35, 0.45, 0.6}, 0.55);
  cairo_set_line_width(cr, 0.5);
  double margin = 3 * step;
  // Rounded down to a multiple of the step, so that lines fall on round degrees: south 38.3 with
  // step 2 and margin 6 starts at 32. The map's clip trims what lies outside.
  for (double lat = std::floor((e.south - margin) / step) * step; lat <= e.north + margin; lat += step) {
    std::vector<GeoPoint> line;
    // Parallels are arcs on this projection and need points every eighth of a step. Meridians are
    // straight, so two ends do for them below.
    for (double lon = e.west - margin; lon <= e.east + margin; lon += step / 8) line.push_back({lat, lon});
    drawPolyline(cr, f, line);
  }
  for (double lon = std::floor((e.west - margin) / step) * step; lon <= e.east + margin; lon += step)
    drawPolyline(cr, f, {{e.south - margin, lon}, {e.north + margin, lon}});
  cairo_stroke(cr);
  // Labels along the map's left and bottom edges.
  font(cr, 6.5);
  for (double lat = std::ceil(e.south / step) * step; lat <= e.north; lat += step) {
    auto p = f.toPage({lat, (e.west + e.east) / 2});
    if (p.y > kMapArea.y + 8 && p.y < kMapArea.y + kMapArea.height - 4)
      text(cr, kMapArea.x + 3, p.y - 2, std::to_string(static_cast<int>(lat)) + "\xf8N", {0.3, 0.4, 0.55});
  }
  for (double lon = std::ceil(e.west / step) * step; lon <= e.east; lon += step) {
    auto p = f.toPage({(e.south + e.north) / 2, lon});
    if (p.x > kMapArea.x + 20 && p.x < kMapArea.x + kMapArea.width - 20)
      text(cr, p.x + 2, kMapArea.y + kMapArea.height - 4, std::to_string(static_cast<int>(-lon)) + "\xf8W",
           {0.3, 0.4, 0.55});
  }
}

// Fix symbols, centred on the point; r is the size.
void hexagon(cairo_t* cr, double x, double y, double r) {
  for (int i = 0; i < 6; ++i) {
    double a = std::numbers::pi / 3 * i;
    if (i == 0)
      cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    else
      cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void symbol(cairo_t* cr, PlanFixKind kind, double x, double y, Rgb c, double size) {
  cairo_new_path(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, size > 4 ? 1.2 : 0.8);
  switch (kind) {
    case PlanFixKind::kVor:
      hexagon(cr, x, y, size);
      cairo_stroke(cr);
      cairo_arc(cr, x, y, size * 0.2, 0, 2 * std::numbers::pi);
      cairo_fill(cr);
      break;
    case PlanFixKind::kVorDme:
      hexagon(cr, x, y, size);
      // The box that just holds the hexagon, which has points left and right: 2 sizes across
      // these, 1.74 between the flat top and bottom.
      cairo_rectangle(cr, x - size, y - size * 0.87, 2 * size, 1.74 * size);
      cairo_stroke(cr);
      break;
    case PlanFixKind::kVortac:
    case PlanFixKind::kTacan:
      // A TACAN has the VORTAC's three lobes and no VOR's hexagon.
      if (kind == PlanFixKind::kVortac) {
        hexagon(cr, x, y, size);
        cairo_stroke(cr);
      }
      for (int i = 0; i < 3; ++i) {
        // Angles of 30, 150 and 270 degrees. With y down these are lower right, lower left and
        // top, each at the middle of a flat side of the hexagon.
        double a = std::numbers::pi / 3 * (2 * i) + std::numbers::pi / 6;
        cairo_arc(cr, x + size * 1.05 * std::cos(a), y + size * 1.05 * std::sin(a), size * 0.35, 0,
                  2 * std::numbers::pi);
        cairo_fill(cr);
      }
      break;
    case PlanFixKind::kNdb: {
      // Rings of dots: dashes of no length with round caps.
      const double dots[] = {0, size * 0.45};
      cairo_save(cr);
      cairo_set_dash(cr, dots, 2, 0);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_arc(cr, x, y, size * 0.55, 0, 2 * std::numbers::pi);
      // Without this a line would run from the inner ring to the start of the outer one.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, size, 0, 2 * std::numbers::pi);
      cairo_stroke(cr);
      cairo_restore(cr);
      cairo_arc(cr, x, y, size * 0.3, 0, 2 * std::numbers::pi);
      cairo_fill(cr);
      break;
    }
    case PlanFixKind::kIntersection:
      cairo_move_to(cr, x, y - size);
      cairo_line_to(cr, x + size * 0.87, y + size * 0.5);
      cairo_line_to(cr, x - size * 0.87, y + size * 0.5);
      cairo_close_path(cr);
      cairo_stroke(cr);
      break;
    case PlanFixKind::kDmeFix:
      cairo_rectangle(cr, x - size * 0.7, y - size * 0.7, size * 1.4, size * 1.4);
      cairo_stroke(cr);
      cairo_move_to(cr, x - size * 0.7, y - size * 0.7);
      cairo_line_to(cr, x + size * 0.7, y + size * 0.7);
      cairo_stroke(cr);
      break;
    case PlanFixKind::kLatLon:
      cairo_arc(cr, x, y, size * 0.8, 0, 2 * std::numbers::pi);
      cairo_move_to(cr, x - size, y);
      cairo_line_to(cr, x + size, y);
      cairo_move_to(cr, x, y - size);
      cairo_line_to(cr, x, y + size);
      cairo_stroke(cr);
      break;
    case PlanFixKind::kAirport:
      cairo_arc(cr, x, y, size * 0.8, 0, 2 * std::numbers::pi);
      cairo_stroke(cr);
      for (int i = 0; i < 4; ++i) {
        double a = std::numbers::pi / 2 * i;
        cairo_move_to(cr, x + size * 0.8 * std::cos(a), y + size * 0.8 * std::sin(a));
        cairo_line_to(cr, x + size * 1.3 * std::cos(a), y + size * 1.3 * std::sin(a));
      }
      cairo_stroke(cr);
      cairo_arc(cr, x, y, size * 0.3, 0, 2 * std::numbers::pi);
      cairo_fill(cr);
      break;
  }
}

// The other airways, faint, each named once at its middle.
void drawAirways(cairo_t* cr, const ChartFrame& f, const ChartData& d) {
  setColor(cr, {0.55, 0.65, 0.8}, 0.6);
  cairo_set_line_width(cr, 0.6);
  for (const AirwayLine& a : d.airways) drawPolyline(cr, f, a.points);
  cairo_stroke(cr);
  font(cr, 5);
  for (const AirwayLine& a : d.airways) {
    // An airway needs two points or more, since mid - 1 is read. Five points give mid 2 and the
    // leg from point 1 to point 2.
    size_t mid = a.points.size() / 2;
    auto p = f.toPage(a.points[mid - 1]), q = f.toPage(a.points[mid]);
    text(cr, (p.x + q.x) / 2 + 2, (p.y + q.y) / 2 - 2, a.name, {0.45, 0.55, 0.72}, false);
  }
}

void drawSurroundings(cairo_t* cr, const ChartFrame& f, const ChartData& d) {
  // Airports with ICAO identifiers only: the country's small fields would
  // bury the route.
  for (const ChartPoint& a : d.airports) {
    if (a.ident.size() != 4 || a.ident[0] != 'K') continue;
    auto p = f.toPage(a.at);
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.x, p.y, 1.3, 0, 2 * std::numbers::pi);
  }
  setColor(cr, kFaint, 0.7);
  cairo_fill(cr);
  font(cr, 5.5);
  for (const ChartPoint& n : d.navaids) {
    auto p = f.toPage(n.at);
    symbol(cr, n.kind, p.x, p.y, kFaint, 3);
    text(cr, p.x + 4, p.y - 3, n.ident, kFaint, false);
  }
}

// The route line, then its airways' names along the legs they fly.
void drawRoute(cairo_t* cr, const ChartFrame& f, const ChartData& d) {
  if (d.route.empty()) return;
  setColor(cr, kMagenta);
  // The chart tests find the route in the SVG by the first stroke of width 2.6, so no layer drawn
  // earlier may use it.
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  drawPolyline(cr, f, d.route);
  cairo_stroke(cr);

  // Fix i lies at d.route[i], here and in the layers that follow, so the two lists must match in
  // length and order.
  const auto& fixes = d.plan.fixes;
  font(cr, 7.5, true);
  // A fix carries the airway of the leg that ends at it, so the legs start at 1. Neighbouring legs
  // on one airway form a run and get one label.
  for (size_t i = 1; i < fixes.size();) {
    if (fixes[i].airway.empty()) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j + 1 < fixes.size() && fixes[j + 1].airway == fixes[i].airway) ++j;
    // The label box at the middle leg of the run.
    size_t mid = (i + j) / 2;
    auto a = f.toPage(d.route[mid - 1]), b = f.toPage(d.route[mid]);
    double x = (a.x + b.x) / 2, y = (a.y + b.y) / 2;
    std::string name = fixes[i].airway;
    double w = textWidth(cr, name) + 6;
    cairo_rectangle(cr, x - w / 2, y + 4, w, 11);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    setColor(cr, kNavy);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    text(cr, x - w / 2 + 3, y + 12.5, name, kNavy, false);
    i = j + 1;
  }
}

// A box on the page, y0 at the top. Boxes that only touch do not count as overlapping.
struct LabelBox {
  double x0, y0, x1, y1;
  bool overlaps(const LabelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Symbols first, then identifiers where they do not cover another: the ends
// and the navaids before the intersections, which give way when crowded.
void drawFixes(cairo_t* cr, const ChartFrame& f, const ChartData& d) {
  const auto& fixes = d.plan.fixes;
  auto major = [&](size_t i) { return fixes[i].kind == PlanFixKind::kAirport || isNavaidKind(fixes[i].kind); };
  std::vector<LabelBox> taken;
  // Every symbol takes its box before any name is placed, so names also keep off the symbols of
  // fixes further along.
  for (size_t i = 0; i < fixes.size(); ++i) {
    auto p = f.toPage(d.route[i]);
    symbol(cr, fixes[i].kind, p.x, p.y, fixes[i].kind == PlanFixKind::kAirport ? kMagenta : kNavy, major(i) ? 5 : 3.5);
    double r = major(i) ? 6 : 4;
    taken.push_back({p.x - r, p.y - r, p.x + r, p.y + r});
  }
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < fixes.size(); ++i) {
      if (major(i) != (pass == 0)) continue;
      auto p = f.toPage(d.route[i]);
      font(cr, major(i) ? 8.5 : 6, major(i));
      const std::string& label = fixes[i].ident;
      double w = textWidth(cr, label), h = major(i) ? 8 : 6;
      // Above, below, right, left, then further out above and below.
      const std::pair<double, double> offsets[] = {{-w / 2, -7}, {-w / 2, 7 + h}, {7, h / 2}, {-7 - w, h / 2},
                                                   {-w / 2, -15}, {-w / 2, 15 + h}};
      // The first free place wins; with all six covered the fix keeps its symbol and goes without
      // a name.
      for (auto [dx, dy] : offsets) {
        // The offset is to the baseline, so the box reaches h up and 2 down, plus a margin. An
        // intersection's name at -7 covers -14 to -5 and clears its symbol's box, which starts at
        // -4.
        LabelBox box{p.x + dx - 1, p.y + dy - h - 1, p.x + dx + w + 1, p.y + dy + 2};
        bool free = box.x0 > kMapArea.x && box.x1 < kMapArea.x + kMapArea.width;
        for (const LabelBox& t : taken) free = free && !box.overlaps(t);
        if (!free) continue;
        text(cr, p.x + dx, p.y + dy, label, kInk);
        taken.push_back(box);
        break;
      }
    }
}

// Each leg's alert: the highest terrain under it, hundreds of feet.
void drawAlerts(cairo_t* cr, const ChartFrame& f, const ChartData& d) {
  font(cr, 6.5, true);
  for (size_t i = 1; i < d.plan.fixes.size(); ++i) {
    int t = d.plan.fixes[i].terrain;
    // A negative figure is skipped; 0 counts as a height and is written.
    if (t < 0) continue;
    auto a = f.toPage(d.route[i - 1]), b = f.toPage(d.route[i]);
    text(cr, (a.x + b.x) / 2 + 4, (a.y + b.y) / 2 - 4, "\x1e" + std::to_string(t), {0.5, 0.3, 0.15});
  }
}

void drawScaleBar(cairo_t* cr, const ChartFrame& f, const Extent& e) {
  double middle = (e.south + e.north) / 2;
  // Page points for one true nautical mile at the middle latitude. The projection's stretch
  // changes with latitude, so the frame's scale alone would be off.
  double perNm = f.scale * scaleFactor(f.cone, middle);
  double nm = 10;
  // The candidates rise, so the last one that fits in 160 points stays. At 2 points a mile, 50
  // takes 100 points and 100 would take 200, so the bar is 50. If even 10 is too long, 10 is kept.
  for (double candidate : {10.0, 20.0, 25.0, 50.0, 100.0, 200.0})
    if (candidate * perNm <= 160) nm = candidate;
  double x = kMapArea.x + 40, y = kMapArea.y + kMapArea.height - 20;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, x - 6, y - 14, nm * perNm + 40, 22);
  cairo_fill(cr);
  for (int k = 0; k < 4; ++k) {
    cairo_rectangle(cr, x + nm * perNm * k / 4, y, nm * perNm / 4, 4);
    if (k % 2 == 0) {
      setColor(cr, kInk);
      cairo_fill_preserve(cr);
    }
    setColor(cr, kInk);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  font(cr, 6.5);
  text(cr, x, y - 3, "0", kInk, false);
  text(cr, x + nm * perNm - 6, y - 3, std::to_string(static_cast<int>(nm)) + " NM", kInk, false);
}

// True north: the meridian through the arrow's foot, which leans on a cone.
void drawNorthArrow(cairo_t* cr, const ChartFrame& f, const Extent& e) {
  double x = kMapArea.x + kMapArea.width - 30, y = kMapArea.y + 48;
  // The angle is taken at the east edge because the arrow stands near the map's right side;
  // elsewhere the meridians lean differently.
  double lean = meridianConvergence(f.cone, e.east) * std::numbers::pi / 180;
  // A unit vector along the arrow, straight up the page at no lean because y runs down. (-dy, dx)
  // is at right angles to it and spreads the arrowhead's corners.
  double dx = std::sin(lean), dy = -std::cos(lean);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_arc(cr, x, y - 8, 20, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  setColor(cr, kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, x - dx * 14, y - dy * 14);
  cairo_line_to(cr, x + dx * 14, y + dy * 14);
  cairo_stroke(cr);
  cairo_move_to(cr, x + dx * 18, y + dy * 18);
  cairo_line_to(cr, x + dx * 8 - dy * 4, y + dy * 8 + dx * 4);
  cairo_line_to(cr, x + dx * 8 + dy * 4, y + dy * 8 - dx * 4);
  cairo_close_path(cr);
  cairo_fill(cr);
  font(cr, 7, true);
  text(cr, x + dx * 18 - 3, y + dy * 18 - 4, "N", kInk, false);
  font(cr, 5.5);
  text(cr, x - 14, y + 20, "TRUE", kInk, false);
}

// A white panel with a thin frame.
void panel(cairo_t* cr, const PageRect& r) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_fill_preserve(cr);
  setColor(cr, kInk);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void drawProfile(cairo_t* cr, const ChartData& d) {
  const PageRect& r = kProfileArea;
  panel(cr, r);
  font(cr, 7.5, true);
  text(cr, r.x + 6, r.y + 11, "VERTICAL PROFILE", kInk, false);
  const auto& fixes = d.plan.fixes;
  if (fixes.empty()) return;
  std::vector<double> along(fixes.size(), 0);
  int top = 40;  // hundreds of feet
  for (size_t i = 0; i < fixes.size(); ++i) {
    // Miles flown up to each fix; segmentNm belongs to the leg that ends there.
    along[i] = (i ? along[i - 1] : 0) + fixes[i].segmentNm;
    // Room of 2,000 ft above the highest altitude, MEA or terrain.
    top = std::max({top, fixes[i].altitude + 20, fixes[i].mea + 20, fixes[i].terrain + 20});
  }
  // Rounded up to a multiple of 2,000 ft: 370 becomes 380, and 380 stays.
  top = (top + 19) / 20 * 20;
  // A plan with no length would make px divide by zero.
  double total = std::max(along.back(), 1.0);
  double left = r.x + 40, right = r.x + r.width - 10, bottom = r.y + r.height - 22, upper = r.y + 18;
  auto px = [&](double nm) { return left + (right - left) * nm / total; };
  auto py = [&](double hundreds) { return bottom - (bottom - upper) * hundreds / top; };
  // Altitude scale.
  font(cr, 6);
  int step = top > 200 ? 50 : top > 100 ? 20 : 10;
  setColor(cr, {0.8, 0.82, 0.88});
  cairo_set_line_width(cr, 0.4);
  for (int a = 0; a <= top; a += step) {
    cairo_move_to(cr, left, py(a));
    cairo_line_to(cr, right, py(a));
  }
  cairo_stroke(cr);
  // Written in a second loop, since text() clears the path in which the scale lines are gathered.
  for (int a = 0; a <= top; a += step) text(cr, r.x + 4, py(a) + 2, std::to_string(a * 100), kInk, false);
  // Terrain of each leg, then the airway MEAs, then the planned altitudes.
  for (size_t i = 1; i < fixes.size(); ++i) {
    if (fixes[i].terrain < 0) continue;
    cairo_rectangle(cr, px(along[i - 1]), py(fixes[i].terrain), px(along[i]) - px(along[i - 1]),
                    bottom - py(fixes[i].terrain));
    setColor(cr, {0.72, 0.56, 0.44}, 0.8);
    cairo_fill(cr);
  }
  setColor(cr, kClassB);
  cairo_set_line_width(cr, 1.2);
  const double dash[] = {3, 2};
  cairo_set_dash(cr, dash, 2, 0);
  for (size_t i = 1; i < fixes.size(); ++i) {
    // Legs without an MEA leave a gap, as each leg is its own piece of the path.
    if (fixes[i].mea <= 0) continue;
    cairo_move_to(cr, px(along[i - 1]), py(fixes[i].mea));
    cairo_line_to(cr, px(along[i]), py(fixes[i].mea));
  }
  cairo_stroke(cr);
  // The dash would otherwise carry over to the altitude line.
  cairo_set_dash(cr, nullptr, 0, 0);
  setColor(cr, kMagenta);
  cairo_set_line_width(cr, 2);
  bool started = false;
  for (size_t i = 0; i < fixes.size(); ++i) {
    // A fix with a negative altitude is passed over, and the line runs straight between its
    // neighbours that have one. The first fix with an altitude starts the line.
    if (fixes[i].altitude < 0) continue;
    if (started)
      cairo_line_to(cr, px(along[i]), py(fixes[i].altitude));
    else
      cairo_move_to(cr, px(along[i]), py(fixes[i].altitude));
    started = true;
  }
  cairo_stroke(cr);
  // Fixes along the bottom; names where there is room.
  setColor(cr, kInk);
  cairo_set_line_width(cr, 0.6);
  cairo_move_to(cr, left, bottom);
  cairo_line_to(cr, right, bottom);
  cairo_stroke(cr);
  font(cr, 5.5);
  // Names where there is room: the ends first, then navaids, then the rest.
  std::vector<std::pair<double, double>> taken;
  for (int pass = 0; pass < 3; ++pass)
    for (size_t i = 0; i < fixes.size(); ++i) {
      bool end = i == 0 || i + 1 == fixes.size();
      bool major = fixes[i].kind == PlanFixKind::kAirport || isNavaidKind(fixes[i].kind);
      // Each fix gets its turn in one pass: the ends in 0, other airports and navaids in 1, the
      // rest in 2.
      if ((pass == 0) != end || (pass == 1 && !major) || (pass == 2 && major)) continue;
      double x = px(along[i]), w = textWidth(cr, fixes[i].ident);
      // Centred under the fix, then pushed inwards where it would leave the panel.
      double from = std::clamp(x - w / 2, r.x + 2, r.x + r.width - w - 2), to = from + w;
      bool free = true;
      for (auto [a, b] : taken) free = free && (to + 3 < a || from > b + 3);
      // The ends get their tick even where the name finds no room; the other ticks are drawn after
      // the loop.
      if (pass == 0) {
        cairo_move_to(cr, x, bottom);
        cairo_line_to(cr, x, bottom + 3);
        cairo_stroke(cr);
      }
      if (!free) continue;
      text(cr, from, bottom + 10, fixes[i].ident, kInk, false);
      taken.push_back({from, to});
    }
  for (size_t i = 1; i + 1 < fixes.size(); ++i) {
    cairo_move_to(cr, px(along[i]), bottom);
    cairo_line_to(cr, px(along[i]), bottom + 3);
  }
  cairo_stroke(cr);
  text(cr, right - 60, bottom + 19, std::to_string(static_cast<int>(total)) + " NM total", kInk, false);
}

void drawTitle(cairo_t* cr, const ChartData& d) {
  const PageRect& r = kTitleArea;
  panel(cr, r);
  double x = r.x + 8, y = r.y + 16;
  std::string ends = d.plan.fixes.empty() ? std::string("NO PLAN")
                                          : d.plan.fixes.front().ident + " - " + d.plan.fixes.back().ident;
  font(cr, 13, true);
  text(cr, x, y + 2, ends, kMagenta, false);
  font(cr, 6);
  // The route line, broken where it is too long for the block.
  std::string route = d.routeText;
  y += 14;
  int lines = 0;
  // At most three lines are written and the rest of the route is dropped.
  while (!route.empty() && lines < 3) {
    size_t cut = route.size();
    while (cut > 1 && textWidth(cr, route.substr(0, cut)) > r.width - 16) {
      // Looks for a dash before the line's last character, so each turn shortens the line and
      // leaves a dash at its end: KORD-JOT-V8 becomes KORD-JOT-, then KORD-. Without a dash one
      // character goes at a time. Stopping at 1 keeps cut - 2 from wrapping and lets each line
      // take at least one character.
      size_t dash = route.rfind('-', cut - 2);
      cut = dash != std::string::npos && dash > 0 ? dash + 1 : cut - 1;
    }
    text(cr, x, y, route.substr(0, cut), kInk, false);
    route = route.substr(cut);
    y += 8;
    ++lines;
  }
  font(cr, 7);
  y += 4;
  for (const std::string& l : std::vector<std::string>{"Date: " + d.date, "Aircraft: " + (d.aircraft.empty() ? "-" : d.aircraft),
                               "Data cycle: " + (d.cycle.empty() ? "-" : d.cycle),
                               std::string("Lambert conformal conic, 33\xf8N and 45\xf8N"),
                               std::string("\x1e highest terrain of a leg, 100s of ft")}) {
    text(cr, x, y, l, kInk, false);
    y += 10;
  }
  font(cr, 8, true);
  // Set from the panel's foot, not from y. With three route lines the last line above stands at
  // 544 and this one at 590.
  text(cr, x, r.y + r.height - 8, "NOT FOR NAVIGATION", {0.75, 0.1, 0.1}, false);
}

void drawPage(cairo_t* cr, const ChartData& d) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  ChartFrame f = chartFrame(d.extent);
  cairo_save(cr);
  clipTo(cr, kMapArea);
  cairo_set_source_rgb(cr, 0.985, 0.98, 0.96);
  cairo_paint(cr);
  // The order is the stacking: terrain comes first, as its opaque fills would hide what lies
  // below, and the fixes follow the route so that their symbols lie on the line.
  drawTerrain(cr, f, d);
  drawStates(cr, f, d);
  drawGraticule(cr, f, d.shown);
  drawClassB(cr, f, d);
  drawAirways(cr, f, d);
  drawSurroundings(cr, f, d);
  drawRoute(cr, f, d);
  drawAlerts(cr, f, d);
  drawFixes(cr, f, d);
  if (d.plan.fixes.empty()) {
    font(cr, 16, true);
    text(cr, kMapArea.x + kMapArea.width / 2 - 80, kMapArea.y + kMapArea.height / 2, "NO PLAN FILED", kInk);
  }
  drawScaleBar(cr, f, d.extent);
  drawNorthArrow(cr, f, d.shown);
  cairo_restore(cr);
  // Drawn after the clip is gone, which would cut off the outer half of the line.
  setColor(cr, kInk);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, kMapArea.x, kMapArea.y, kMapArea.width, kMapArea.height);
  cairo_stroke(cr);
  drawProfile(cr, d);
  drawTitle(cr, d);
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  // cairo calls this with one piece of the file after another, so the bytes are added in order to
  // the string renderChart passed as closure.
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The image as PNG at zlib's fastest level: the chart is flat colour and
// lines, which compress well enough that way, in a fraction of the time.
void pngLevelOne(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

std::string encodePng(cairo_surface_t* surface) {
  // Drawing still pending must reach the pixels before they are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* pixels = cairo_image_surface_get_data(surface);
  std::string out;
  // Both buffers exist before setjmp, so a jump back from libpng skips no destructor.
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back here, where setjmp then returns nonzero. The null
  // tests come first because png_jmpbuf needs a valid png; the destroy call takes null pointers,
  // so one branch serves all failures. png and info are not assigned after setjmp, so they still
  // hold after a jump.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    raise(kDeviceIoError, "chart: the PNG could not be made");
  }
  png_set_write_fn(png, &out, pngLevelOne, nullptr);
  png_set_compression_level(png, 1);
  // The Sub filter stores each byte as its difference from the same channel of the pixel to the
  // left, so flat colour turns into runs of zeros.
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // CAIRO_FORMAT_RGB24: one native-endian 32-bit word a pixel, xRGB.
    const auto* words = reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      // Shifts on the whole word give the same channels on any byte order, and the casts drop the
      // higher bits: 0x00C00DA6 gives C0, 0D, A6.
      uint32_t w = words[x];
      row[static_cast<size_t>(x) * 3] = static_cast<png_byte>(w >> 16);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(w >> 8);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(w);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) raise(kDeviceIoError, std::string("chart: ") + cairo_status_to_string(status));
}

}  // namespace

std::string renderChart(const ChartData& data, ChartFormat format) {
  // Declared before the surface's owner, so it is destroyed after it: cairo may still write to the
  // string while the surface goes away.
  std::string out;
  cairo_surface_t* surface = nullptr;
  switch (format) {
    case ChartFormat::kPng:
      surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kPageWidth * kPngScale),
                                           static_cast<int>(kPageHeight * kPngScale));
      break;
    case ChartFormat::kPdf:
      surface = cairo_pdf_surface_create_for_stream(appendBytes, &out, kPageWidth, kPageHeight);
      break;
    case ChartFormat::kSvg:
      surface = cairo_svg_surface_create_for_stream(appendBytes, &out, kPageWidth, kPageHeight);
      break;
  }
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s(surface, cairo_surface_destroy);
  // cairo's create calls do not return null; a failure is a surface in an error state, caught here
  // before any drawing.
  check(cairo_surface_status(surface));
  cairo_t* cr = cairo_create(surface);
  // Lets the drawing code use page points for all three formats.
  if (format == ChartFormat::kPng) cairo_scale(cr, kPngScale, kPngScale);
  drawPage(cr, data);
  // An error stays in the context and turns later drawing calls into no-ops, so one look at the
  // end covers the whole page. It is read before the destroy, after which cr is gone.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  check(status);
  if (format == ChartFormat::kPng) {
    out = encodePng(surface);
  } else {
    // Finishing writes the rest of the file into out, so it has to come before the return; the
    // status then also shows errors from that last write.
    cairo_surface_finish(surface);
    check(cairo_surface_status(surface));
  }
  return out;
}

}  // namespace wd
