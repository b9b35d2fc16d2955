#include "tools/printview/page_render.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

// Fontconfig keeps its font cache until the process ends; that is not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace wd {
namespace {

namespace fs = std::filesystem;

class PageRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "printview-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
};

std::vector<Page> tinyJob() {
  return layOutPages(parsePrintStream("\x1B@\x8E" "ORD Clearance\x94\r\n\x0F\xDA\xC4\xC4\xBF\x92\r\n\x0C" "page 2\x0C"));
}

uint32_t bigEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST_F(PageRenderTest, PdfOfAllPages) {
  writePdf(tinyJob(), path("job.pdf"), "job");
  std::string pdf = contents(path("job.pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
}

TEST_F(PageRenderTest, PngPerPageWithInkOnIt) {
  writePngs(tinyJob(), path("job.png"));
  for (const char* name : {"job.png", "job-2.png"}) {
    std::string png = contents(path(name));
    ASSERT_GT(png.size(), 24u) << name;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n") << name;
    EXPECT_EQ(png.substr(12, 4), "IHDR") << name;
    EXPECT_EQ(bigEndian32(png, 16), static_cast<uint32_t>(kPngWidth)) << name;
    EXPECT_EQ(bigEndian32(png, 20), static_cast<uint32_t>(kPngHeight)) << name;
  }
  EXPECT_FALSE(fs::exists(path("job-3.png")));

  // The text is drawn: the top-left margin is white, the first row is not.
  cairo_surface_t* image = cairo_image_surface_create_from_png(path("job.png").c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  auto darkPixels = [&](int top, int bottom, int left, int right) {
    int dark = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (data[y * stride + x * 4 + 1] < 128) ++dark;
    return dark;
  };
  int marginEnd = kMargin * kPngDotsPerInch / kUnitsPerInch;  // 75 pixels
  int rowPixels = kRowHeight * kPngDotsPerInch / kUnitsPerInch;
  EXPECT_EQ(darkPixels(0, marginEnd, 0, kPngWidth), 0);
  EXPECT_GT(darkPixels(marginEnd, marginEnd + rowPixels, marginEnd, kPngWidth), 100);
  cairo_surface_destroy(image);
}

// Where the printer puts each bar of the log's columns, in 1/120 in from the
// left margin: pica 10 characters per inch, condensed 17.14 (7/120 in),
// double width twice either; 0x80-0x9F act as 0x00-0x1F, double width ends
// with the line, condensed lasts until it is turned off.
std::vector<std::vector<int>> barColumns(const std::string& job) {
  std::vector<std::vector<int>> rows{{}};
  bool condensed = false, wide = false;
  int x = 0;
  for (size_t i = 0; i < job.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(job[i]);
    if (c >= 0x80 && c < 0xA0) c = static_cast<unsigned char>(c - 0x80);
    if (c == 0x1B) {
      if (job[++i] == '@') condensed = wide = false;
    } else if (c == '\r' || c == 0x0C) {
      rows.emplace_back();
      x = 0;
      wide = false;
    } else if (c == 0x0F || c == 0x12) {
      condensed = c == 0x0F;
    } else if (c == 0x0E || c == 0x14) {
      wide = c == 0x0E;
    } else if (c >= 0x20 && c != 0x7F) {
      int width = (condensed ? 7 : 12) * (wide ? 2 : 1);
      if (c == '|') rows.back().push_back(x + width / 2);
      x += width;
    }
  }
  return rows;
}

TEST_F(PageRenderTest, ColumnBarsWhereThePrinterPutsThem) {
  std::string job = contents(WINGDESK_SAMPLE_JOB);
  ASSERT_FALSE(job.empty());
  std::vector<std::vector<int>> bars = barColumns(job);
  writePngs(layOutPages(parsePrintStream(job)), path("job.png"));
  cairo_surface_t* image = cairo_image_surface_create_from_png(path("job.png").c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  auto pixels = [](int units) { return units * kPngDotsPerInch / kUnitsPerInch; };
  // A bar is a dark vertical stroke through the middle of its row: every
  // pixel of a column there, within 3 pixels (2.4/120 in, a third of the
  // narrowest character) of where the printer puts it.
  auto barAt = [&](int row, int x) {
    int top = pixels(kMargin + row * kRowHeight + kRowHeight / 3);
    int bottom = pixels(kMargin + (row + 1) * kRowHeight - kRowHeight / 3);
    for (int px = pixels(kMargin + x) - 3; px <= pixels(kMargin + x) + 3; ++px) {
      bool stroke = true;
      for (int y = top; y < bottom && stroke; ++y) stroke = data[y * stride + px * 4 + 1] < 160;
      if (stroke) return true;
    }
    return false;
  };
  size_t checked = 0;
  // The log's rows on page 1: the column header and the five fix lines.
  for (size_t row = 0; row < bars.size() && row < static_cast<size_t>(kRowsPerPage); ++row) {
    for (int x : bars[row]) {
      EXPECT_TRUE(barAt(static_cast<int>(row), x)) << "row " << row + 1 << " at " << x << "/120 in";
      ++checked;
    }
  }
  EXPECT_GT(checked, 60u);
  cairo_surface_destroy(image);
}

TEST_F(PageRenderTest, UnwritableFileThrows) {
  EXPECT_THROW(writePngs(tinyJob(), path("missing/job.png")), std::runtime_error);
  EXPECT_THROW(writePdf(tinyJob(), path("missing/job.pdf"), "job"), std::runtime_error);
}

TEST(PngPageNameTest, PageNumberBeforeTheExtension) {
  EXPECT_EQ(pngPageName("log.png", 1), "log.png");
  EXPECT_EQ(pngPageName("out/log.png", 12), "out/log-12.png");
  EXPECT_EQ(pngPageName("log", 2), "log-2");
}

}  // namespace
}  // namespace wd
