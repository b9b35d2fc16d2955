/*
 * Checks cell widths, run positions, wrapping and page breaks by passing layOutPages hand-built
 * lines or the output of parsePrintStream.
 */
#include "tools/printview/page_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace wd {
namespace {

PrintLine pica(std::string text) { return {{{PrintMode{}, std::move(text)}}, false}; }

TEST(PageLayoutTest, CellWidths) {
  EXPECT_EQ(cellWidth({false, false}), 12);
  EXPECT_EQ(cellWidth({true, false}), 7);
  EXPECT_EQ(cellWidth({false, true}), 24);
  EXPECT_EQ(cellWidth({true, true}), 14);
  EXPECT_EQ(kRowsPerPage, 60);
}

TEST(PageLayoutTest, RunsPlacedSideBySide) {
  // Starts add up the cells before them: 2 * 12 = 24, then 2 * 7 more is 38, then 2 * 14 more is
  // 66. 0x92 turns condensed off but leaves double width on, so g is not pica.
  std::vector<Page> pages = layOutPages(parsePrintStream("ab\x0F" "cd\x0E" "ef\x92" "g\r\n"));
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].rows.size(), 1u);
  std::vector<PlacedRun> expected = {
      {0, {false, false}, "ab"}, {24, {true, false}, "cd"}, {38, {true, true}, "ef"}, {66, {false, true}, "g"}};
  EXPECT_EQ(pages[0].rows[0], expected);
}

TEST(PageLayoutTest, LongLinesGoOnInTheNextRow) {
  // 160 condensed characters fit the carriage; a 96th pica character does not.
  std::vector<PrintLine> lines = {{{{PrintMode{true, false}, std::string(160, 'c')}}, false},
                                  pica(std::string(95, 'p') + "q")};
  // 160 * 7 = 1120 units stay inside the 1140 of the carriage; q would end at 1152 and starts row
  // 3 at x 0.
  std::vector<Page> pages = layOutPages(lines);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].rows.size(), 3u);
  EXPECT_EQ(pages[0].rows[0].size(), 1u);
  EXPECT_EQ(pages[0].rows[1][0].text, std::string(95, 'p'));
  EXPECT_EQ(pages[0].rows[2], std::vector<PlacedRun>({{0, {}, "q"}}));
}

TEST(PageLayoutTest, PagesEndWhenFullAndAtFormFeeds) {
  std::vector<PrintLine> lines(kRowsPerPage + 1, pica("x"));
  EXPECT_EQ(layOutPages(lines).size(), 2u);

  // A form feed right after a full page gives no blank page.
  lines.resize(kRowsPerPage);
  // This empty line meets a page of 60 rows and closes it without adding a row.
  lines.push_back({{}, true});
  lines.push_back(pica("next job"));
  std::vector<Page> pages = layOutPages(lines);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].rows.size(), 1u);

  // The second feed finds an empty page, so its line adds one row without runs before closing it.
  pages = layOutPages(parsePrintStream("a\x0C\x0C" "b\x0C"));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[1].rows, std::vector<std::vector<PlacedRun>>(1));  // the paper fed once more

  pages = layOutPages({});
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].rows.empty());
}

}  // namespace
}  // namespace wd
