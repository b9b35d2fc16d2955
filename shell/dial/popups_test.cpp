/*
 * Runs iMenuBlo on the headless console and checks the finished box and its tones. Each box is
 * handed over in g_box, because the function the console runs receives only a string. The corners,
 * one inner row and the cell right of the top edge are read back from the screen.
 */
#include "shell/dial/popups.h"

#include <gtest/gtest.h>

#include "common/console.h"
#include "common/console_harness.h"
#include "common/screen.h"

namespace wd {
namespace {

struct BoxCase {
  int top, left, bottom, right;
};
BoxCase g_box;

int drawOne(const std::string&) {
  iMenuBlo(15, 4, g_box.top, g_box.left, g_box.bottom, g_box.right, 1000);
  return 0;
}

TEST(Popups, BoxOpensFromItsCentreToTheWholeRectangleWithRisingTones) {
  // The half heights are 2, 1, 1 and 1 and the half widths 38, 38, 14 and 5, so both the even and
  // the odd way of placing the starting edges are run.
  for (BoxCase b : {BoxCase{5, 2, 9, 78}, BoxCase{10, 2, 13, 78}, BoxCase{14, 26, 16, 54}, BoxCase{6, 50, 9, 61}}) {
    g_box = b;
    TestStation st;
    auto r = runConsole(drawOne, st, ConsoleRun{});
    EXPECT_EQ(r.rowBytes(b.top).substr(b.left - 1, 1), "\xc9");
    EXPECT_EQ(r.rowBytes(b.top).substr(b.right - 1, 1), "\xbb");
    EXPECT_EQ(r.rowBytes(b.bottom).substr(b.left - 1, 1), "\xc8");
    EXPECT_EQ(r.rowBytes(b.bottom).substr(b.right - 1, 1), "\xbc");
    EXPECT_EQ(r.rowBytes(b.top + 1).substr(b.left, b.right - b.left - 1), std::string(b.right - b.left - 1, ' '));
    EXPECT_EQ(r.attr(b.top + 1, b.left + 1), attribute(15, 4));
    EXPECT_EQ(r.rowBytes(b.top).substr(b.right, 1), " ") << "nothing outside the rectangle";
    ASSERT_EQ(r.tones.size(), 6u);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(r.tones[k - 1].hz, 1000 + 2 * k);
    EXPECT_EQ(r.tones[5].hz, 37);
  }
}

}  // namespace
}  // namespace wd
