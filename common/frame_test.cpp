/*
 * Runs drawFrame on the headless console and checks glyphs, attributes and the cursor from one
 * run. The helper lays down a dotted background first, so any cell the frame wrongly touches shows
 * as a lost dot.
 */
#include "common/frame.h"

#include <gtest/gtest.h>

#include "common/console.h"
#include "common/console_harness.h"

namespace wd {
namespace {

// The frame drawn on the headless console over a screen of dots.
RunResult framed(Box box, FrameLines lines, bool fill) {
  TestStation st;
  ConsoleRun run;
  return runConsole(
      [=](const std::string&) {
        color(7, 0);
        for (int r = 1; r <= 6; ++r) printAt(r, 1, std::string(12, '.'));
        // Differs from the 7 on 0 of the dots, so a cell's attribute tells whether the frame wrote
        // it.
        color(14, 1);
        locate(6, 12);
        drawFrame(box, lines, fill);
        // Row and column travel out as one exit code: row 6, column 12 gives 612.
        return cursorRow() * 100 + cursorCol();
      },
      st, run);
}

TEST(Frame, OutlineOfTheBoxInTheCurrentColour) {
  struct {
    FrameLines lines;
    bool fill;
    const char* rows[5];
  } cases[] = {
      {FrameLines::kDouble, false,
       {".\xc9\xcd\xcd\xcd\xbb.....", ".\xba...\xba.....", ".\xba...\xba.....", ".\xc8\xcd\xcd\xcd\xbc.....", "..........."}},
      {FrameLines::kSingle, true,
       {".\xda\xc4\xc4\xc4\xbf.....", ".\xb3   \xb3.....", ".\xb3   \xb3.....", ".\xc0\xc4\xc4\xc4\xd9.....", "..........."}},
  };
  for (const auto& c : cases) {
    // Rows 2 to 5, columns 2 to 6; the fifth expected string is screen row 6, just below the box.
    RunResult r = framed(Box{2, 5, 2, 6}, c.lines, c.fill);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.rowBytes(2 + i).substr(0, 11), c.rows[i]) << "row " << 2 + i;
    EXPECT_EQ(r.attr(2, 2), attribute(14, 1));
    EXPECT_EQ(r.attr(3, 3), attribute(c.fill ? 14 : 7, c.fill ? 1 : 0)) << "the inside";
    EXPECT_EQ(r.exitCode, 612) << "the cursor stays";
  }
  // One row: the top line alone.
  RunResult one = framed(Box{3, 3, 1, 4}, FrameLines::kDouble, false);
  EXPECT_EQ(one.rowBytes(3).substr(0, 5), "\xc9\xcd\xcd\xbb.");
  EXPECT_EQ(one.rowBytes(4).substr(0, 5), ".....");
}

}  // namespace
}  // namespace wd
