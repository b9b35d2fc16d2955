/*
 * Gives every character of the parsed lines an x position, carries lines past the carriage edge
 * into a new row and cuts the rows into pages. cellWidth supplies each advance; layOutPages holds
 * one open row and one open page and moves them out when they are done.
 */
#include "tools/printview/page_layout.h"

#include <utility>

namespace wd {

int cellWidth(PrintMode mode) {
  int width = mode.condensed ? 7 : 12;
  return mode.doubleWidth ? 2 * width : width;
}

std::vector<Page> layOutPages(const std::vector<PrintLine>& lines) {
  std::vector<Page> pages;
  Page page;
  auto addRow = [&](std::vector<PlacedRun> row) {
    // A full page is closed by the next row, not by its own last one, so exactly 60 rows give one
    // page.
    if (page.rows.size() == static_cast<size_t>(kRowsPerPage)) pages.push_back(std::exchange(page, {}));
    page.rows.push_back(std::move(row));
  };
  for (const PrintLine& line : lines) {
    std::vector<PlacedRun> row;
    int x = 0;
    for (const PrintRun& run : line.runs) {
      int width = cellWidth(run.mode);
      for (char c : run.text) {
        // Pica reaches 95 * 12 = 1140 units, the exact width, and character 96 wraps.
        if (x + width > kCarriageWidth && x > 0) {
          addRow(std::exchange(row, {}));
          x = 0;
        }
        if (row.empty() || row.back().mode != run.mode) row.push_back({x, run.mode, {}});
        row.back().text.push_back(c);
        x += width;
      }
    }
    // A form feed on the line after a full page only ends that page.
    bool feedAfterFullPage = line.endsPage && row.empty() && page.rows.size() == static_cast<size_t>(kRowsPerPage);
    if (!feedAfterFullPage) addRow(std::move(row));
    if (line.endsPage) pages.push_back(std::exchange(page, {}));
  }
  if (!page.rows.empty() || pages.empty()) pages.push_back(std::move(page));
  return pages;
}

}  // namespace wd
