// Where the printer puts each character on the paper: rows of a page, with
// lines longer than the carriage carried on to the next row.
#pragma once

#include <string>
#include <vector>

#include "tools/printview/print_stream.h"

namespace wd {

// Distances in 1/120 inch, the printer's horizontal unit.
inline constexpr int kUnitsPerInch = 120;
inline constexpr int kPaperWidth = 1260;   // 10.5 in
inline constexpr int kPaperHeight = 1320;  // 11 in
inline constexpr int kMargin = 60;         // 0.5 in on every side
inline constexpr int kRowHeight = 20;      // 6 lines per inch
// 9.5 in: the planner's 160-column lines in condensed print fit.
inline constexpr int kCarriageWidth = kPaperWidth - 2 * kMargin;
inline constexpr int kRowsPerPage = (kPaperHeight - 2 * kMargin) / kRowHeight;  // 60

// Pica 10 characters per inch, condensed 17.1, double width half of either.
int cellWidth(PrintMode mode);

struct PlacedRun {
  int x = 0;  // from the left margin
  PrintMode mode;
  std::string text;  // CP437 bytes
  bool operator==(const PlacedRun&) const = default;
};

struct Page {
  std::vector<std::vector<PlacedRun>> rows;  // row i is printed at line i
};

// Pages end at a form feed and when full. Always at least one page.
std::vector<Page> layOutPages(const std::vector<PrintLine>& lines);

}  // namespace wd
