// Printed pages drawn with cairo: a PDF of all pages and a PNG per page.
#pragma once

#include <string>
#include <vector>

#include "tools/printview/page_layout.h"

namespace wd {

inline constexpr int kPngDotsPerInch = 150;
inline constexpr int kPngWidth = kPaperWidth * kPngDotsPerInch / kUnitsPerInch;    // 1575
inline constexpr int kPngHeight = kPaperHeight * kPngDotsPerInch / kUnitsPerInch;  // 1650

// Both throw std::runtime_error when a file cannot be written.
void writePdf(const std::vector<Page>& pages, const std::string& path, const std::string& title);
// The first page goes to path, page n to pngPageName(path, n).
void writePngs(const std::vector<Page>& pages, const std::string& path);

// "log.png" for page 1, "log-2.png" for page 2 ("-2" is appended when the
// name does not end in ".png").
std::string pngPageName(const std::string& path, size_t pageNumber);

}  // namespace wd
