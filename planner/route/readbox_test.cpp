// Reading a rectangle of the screen back, raw and clean.
#include "planner/route/readbox.h"

#include <gtest/gtest.h>

#include "common/cp437.h"
#include "planner/route/editor_testing.h"

namespace wd {
namespace {

// In the first case the two pictures after ORD become blanks and join the two typed ones, giving
// four. A row of pictures alone cleans to nothing.
TEST(Readbox, CleanTurnsPicturesAndHighBytesIntoBlanksAndDropsLeadingBlanks) {
  EXPECT_EQ(cleanText(cp437("\x16\x16 ░ORD▒│  ")), "ORD    ");
  EXPECT_EQ(cleanText(cp437("  ⌂~ ")), cp437("⌂~ "));  // 127 is kept
  EXPECT_EQ(cleanText(""), "");
  EXPECT_EQ(cleanText(cp437("░░░")), "");
}

TEST(Readbox, ReadsEachRowOfTheRectangle) {
  // One vector starts with old text and the other empty; both must end with exactly three entries.
  std::vector<std::string> raw{"stale"}, clean;
  testing::runWithKeys([&] {
    printAt(3, 10, "ab cd");
    printAt(4, 10, cp437("  ░x"));
    readBox({3, 5, 10, 14}, raw, clean);
  });
  EXPECT_EQ(raw, (std::vector<std::string>{"ab cd", cp437("  ░x "), "     "}));
  EXPECT_EQ(clean, (std::vector<std::string>{"ab cd", "x ", ""}));
}

TEST(Readbox, RectangleOffTheScreenIsAnError) {
  std::vector<std::string> raw, clean;
  // Column 81 is one past the right edge of the 80-column screen.
  auto r = testing::runWithKeys([&] { readBox({1, 1, 1, 81}, raw, clean); });
  EXPECT_EQ(r.end, RunEnd::kError);
}

}  // namespace
}  // namespace wd
