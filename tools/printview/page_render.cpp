/*
 * Draws laid-out pages with cairo, all into one PDF or one PNG for each. Both writers share
 * drawPage, which works in points: the PDF surface takes these as they are, while the PNG writer
 * first scales its context to pixels. cairo keeps an error as a status in the surface or context,
 * and check turns that into an exception naming the file. The unique_ptr aliases release the cairo
 * objects when it throws.
 */
#include "tools/printview/page_render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <stdexcept>

#include "common/cp437.h"

#if !CAIRO_HAS_PDF_SURFACE || !CAIRO_HAS_PNG_FUNCTIONS
#error "printview needs cairo with PDF and PNG support"
#endif

namespace wd {
namespace {

// 72 / 120 = 0.6, so a pica cell of 12 units is 7.2 points wide.
constexpr double kPointsPerUnit = 72.0 / kUnitsPerInch;
constexpr double points(int units) { return units * kPointsPerUnit; }

struct SurfaceCloser {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextCloser {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceCloser>;
using Context = std::unique_ptr<cairo_t, ContextCloser>;

void check(cairo_status_t status, const std::string& path) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(path + ": " + cairo_status_to_string(status));
}

// Page coordinates are points from the paper's top-left corner.
void drawPage(cairo_t* cr, const Page& page) {
  // A new RGB24 image starts out black, so the paper has to be painted before the text.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);  // a worn black ribbon

  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // Also replaces the font matrix left by the last run of the previous page, since the PDF pages
  // share one context. Measured at size 1, the extents serve as divisors for the scale factors
  // below.
  cairo_set_font_size(cr, 1);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  cairo_text_extents_t zero;
  cairo_text_extents(cr, "0", &zero);
  // The fallback keeps the division by advance below from dividing by zero.
  double advance = zero.x_advance > 0 ? zero.x_advance : 0.6;
  // Glyphs as tall as a row, so that box-drawing lines join from row to row.
  double glyphHeight = points(kRowHeight) / (font.ascent + font.descent);

  for (size_t r = 0; r < page.rows.size(); ++r) {
    // Text is placed by its baseline, which lies one scaled ascent below the top of the row; row 0
    // has its top at 60 units, or 36 points.
    double baseline = points(kMargin + static_cast<int>(r) * kRowHeight) + font.ascent * glyphHeight;
    for (const PlacedRun& run : page.rows[r]) {
      int cell = cellWidth(run.mode);
      cairo_matrix_t matrix;
      // Width and height scale separately: a condensed cell is 4.2 points wide and a double-width
      // pica cell 14.4, both in a row 12 points high.
      cairo_matrix_init_scale(&matrix, points(cell) / advance, glyphHeight);
      cairo_set_font_matrix(cr, &matrix);
      int x = kMargin + run.x;
      for (char c : run.text) {
        if (c != ' ') {
          // Placing each glyph from whole units keeps differences in the font's own advance from
          // adding up along the row.
          cairo_move_to(cr, points(x), baseline);
          cairo_show_text(cr, cp437ToUtf8(std::string(1, c)).c_str());
        }
        x += cell;
      }
    }
  }
}

}  // namespace

void writePdf(const std::vector<Page>& pages, const std::string& path, const std::string& title) {
  Surface surface(cairo_pdf_surface_create(path.c_str(), points(kPaperWidth), points(kPaperHeight)));
  check(cairo_surface_status(surface.get()), path);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "printview");
  Context cr(cairo_create(surface.get()));
  for (const Page& page : pages) {
    drawPage(cr.get(), page);
    cairo_show_page(cr.get());
  }
  // An error stays in the context once set, so one check after the loop covers all pages; it has
  // to come before the context is released.
  check(cairo_status(cr.get()), path);
  cr.reset();
  // Finishing writes out the rest of the PDF, so the status is read again afterwards to catch a
  // failed write.
  cairo_surface_finish(surface.get());
  check(cairo_surface_status(surface.get()), path);
}

void writePngs(const std::vector<Page>& pages, const std::string& path) {
  for (size_t i = 0; i < pages.size(); ++i) {
    std::string name = pngPageName(path, i + 1);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPngWidth, kPngHeight));
    check(cairo_surface_status(surface.get()), name);
    Context cr(cairo_create(surface.get()));
    // 150 / 72 turns the paper's 756 points into 1575 pixels, which is kPngWidth.
    double scale = static_cast<double>(kPngDotsPerInch) / 72.0;
    cairo_scale(cr.get(), scale, scale);
    drawPage(cr.get(), pages[i]);
    check(cairo_status(cr.get()), name);
    cr.reset();
    check(cairo_surface_write_to_png(surface.get(), name.c_str()), name);
  }
}

std::string pngPageName(const std::string& path, size_t pageNumber) {
  if (pageNumber <= 1) return path;
  std::string suffix = "-" + std::to_string(pageNumber);
  constexpr std::string_view kExtension = ".png";
  // A path of just ".png" fails the size test and becomes ".png-2" for page 2.
  if (path.size() > kExtension.size() && path.ends_with(kExtension))
    return path.substr(0, path.size() - kExtension.size()) + suffix + std::string(kExtension);
  return path + suffix;
}

}  // namespace wd
