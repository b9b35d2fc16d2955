/*
 * Checks that the route image survives a round trip through the station's RIMAGE file, and what
 * becomes of odd rows and of short or missing files.
 */
#include "planner/route/route_image.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "navdb/navdb_test_fixture.h"
#include "planner/route/route_word.h"

namespace wd {
namespace {

// Overwrites the empty word from the given column, leaving its length and the other columns
// unchanged.
std::string word(size_t at, const std::string& text) { return std::string(emptyRouteWord()).replace(at, text.size(), text); }

class RouteImageTest : public StationTest {};

TEST_F(RouteImageTest, RowsReadBackExactly) {
  std::vector<std::string> rows(kMaxRouteWords, emptyRouteWord());
  rows[0] = word(0, "ORD");
  rows[1] = std::string(33, ' ');                            // blanks over the whole word
  rows[2] = word(0, "  \"A,B ");      // leading blanks, a quote, a comma
  rows[3] = word(24, "025270ORD");
  saveImage(rows);
  std::string file = station.read("RIMAGE");
  // Sixteen lines of 33 characters plus CR and LF, 560 bytes in all.
  EXPECT_EQ(file.size(), 16u * 35u);
  EXPECT_EQ(file.substr(0, 35), rows[0] + "\r\n");
  EXPECT_EQ(readRouteImage(), rows);
}

TEST_F(RouteImageTest, WhatCannotBeALineIsWrittenAsABlank) {
  // Rows of any length and the bytes that would split or end the file.
  std::vector<std::string> rows = {"A\rB\nC\x1a" "D", std::string(40, 'X'), ""};
  saveImage(rows);
  std::vector<std::string> back = readRouteImage();
  ASSERT_EQ(back.size(), 16u);
  EXPECT_EQ(back[0], "A B C D" + std::string(26, ' '));
  EXPECT_EQ(back[1], std::string(33, 'X'));
  EXPECT_EQ(back[2], std::string(33, ' '));
  EXPECT_EQ(back[3], emptyRouteWord());
  for (const auto& row : back) EXPECT_EQ(row.size(), 33u);
}

TEST_F(RouteImageTest, ShortOrMissingFile) {
  station.write("RIMAGE", "ORD\r\n");
  std::vector<std::string> back = readRouteImage();
  EXPECT_EQ(back[0], "ORD" + std::string(30, ' '));
  // A line the file lacks comes back as the empty word, whereas a short line is filled with
  // blanks.
  EXPECT_EQ(back[1], emptyRouteWord());
  station.remove("RIMAGE");
  EXPECT_THROW(readRouteImage(), RuntimeError);
}

}  // namespace
}  // namespace wd
