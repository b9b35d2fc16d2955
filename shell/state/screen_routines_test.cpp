/*
 * Checks the screen routines by running them on a simulated console and then inspecting what the
 * run left behind: row bytes, attributes, tones, cursor and exit code. Tests that touch the
 * console go through the local runBody, which starts each run from a fresh shell state. Results
 * that live in the shell state or in a clock target are copied to locals inside the body and
 * compared after the run. Rows and columns count from 1, but offsets into a row's bytes count from
 * 0.
 */
#include "shell/state/screen_routines.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/console.h"
#include "common/console_harness.h"
#include "common/cp437.h"
#include "common/screen.h"
#include "shell/state/shell_state.h"

namespace wd {
namespace {

// The state record is global and would carry over between tests, so it is reset inside the run,
// before the body.
RunResult runBody(const std::function<void()>& body, ConsoleRun run = {}) {
  TestStation st;
  return wd::runBody([&] {
    resetShellState();
    body();
  }, st, std::move(run));
}

// 3 - 7 = -4 wraps to 20, and 21 + 5 = 26 wraps to 2, padded with a blank; minutes and seconds
// pass through unchanged.
TEST(ZuluTime, OffsetWrapsTheHourAndPadsIt) {
  struct Case {
    const char* local;
    int offset;
    const char* zulu;
  } cases[] = {
      {"03:10:00", -7, "20:10:00z"},
      {"21:00:00", 5, " 2:00:00z"},  // a help hour
      {"10:59:59", 5, "15:59:59z"},
      {"00:00:01", 0, " 0:00:01z"},
      {"18:30:00", 6, " 0:30:00z"},
  };
  for (const Case& c : cases) EXPECT_EQ(zuluTimeOf(c.local, c.offset), c.zulu) << c.local << " " << c.offset;
}

// In 30-day months 10-24 to 12-20 is 56 days, still fresh, and 10-23 makes 57; calendar days would
// give 57 and 58.
TEST(StaleCheck, DataOlderThan56ThirtyDayMonthDaysIsStale) {
  struct Case {
    const char* navDate;
    bool stale;
  } cases[] = {{"10-24-2026", false}, {"10-23-2026", true}, {"12-20-2026", false}, {"", true}};
  for (const Case& c : cases) {
    std::string message;
    runBody([&] {
      shell().settings.text[1] = c.navDate;
      staleCheck();
      message = shell().statusMessage;
    });
    EXPECT_EQ(message, c.stale ? kStaleMessage : "") << c.navDate;
  }
}

// Column 33 and width 35 span columns 33-67, offsets 32 and 66; three inside rows below row 9 put
// the bottom edge on row 13.
TEST(DrawBox, DoubleLineFrameWithAClickPerSideRow) {
  auto r = runBody([] {
    cls();
    drawBox(33, 35, 3, 9, 50);
  });
  EXPECT_EQ(r.rowBytes(9).substr(32, 35), "\xc9" + std::string(33, '\xcd') + "\xbb");
  for (int row = 10; row <= 12; ++row) {
    EXPECT_EQ(r.rowBytes(row)[32], '\xba');
    EXPECT_EQ(r.rowBytes(row)[66], '\xba');
    EXPECT_EQ(r.rowBytes(row)[33], ' ');
  }
  EXPECT_EQ(r.rowBytes(13).substr(32, 35), "\xc8" + std::string(33, '\xcd') + "\xbc");
  ASSERT_EQ(r.tones.size(), 3u);
  EXPECT_EQ(r.tones[0].hz, 50);
  EXPECT_DOUBLE_EQ(r.tones[0].ticks, 0.2);
}

TEST(Banner, NineRowsOfBlockGlyphsAndTheBillboard) {
  for (const char* row : kBannerRows) {
    std::string bytes = cp437(row);
    ASSERT_EQ(bytes.size(), 80u) << row;
    for (char c : bytes) {
      auto b = static_cast<uint8_t>(c);
      EXPECT_TRUE(b == 219 || b == 222 || b == 177 || b == ' ') << static_cast<int>(b);
    }
  }
  auto r = runBody([] {
    color(5, 0);
    drawBanner();
  });
  EXPECT_EQ(r.rowBytes(6), cp437(kBannerRows[1]));
  EXPECT_EQ(r.attr(6, 7), attribute(5, 0));
  EXPECT_EQ(r.rowBytes(17), billboardRow());
  // This text is UTF-8, where the sun glyph takes three bytes: 2 + 3 + 9 = 14.
  EXPECT_EQ(r.row(17).substr(0, 14), "  ☼ INSTANT ");
  EXPECT_FALSE(r.screen.cursorVisible);
}

// Nine keys of 8 columns fill 72, so "10" stands in columns 73-74 and its label, one shorter,
// starts at 75.
TEST(KeyBar, EightColumnsPerKeyInTheCyclingColour) {
  auto r = runBody([] {
    setKeyLabels();
    for (int i = 0; i < 17; ++i) cycleKeyBarColour();  // 1..15, then 1, 2
  });
  EXPECT_EQ(r.rowBytes(25),
            "1SEARCH 2  W&B  3CLRNCE 4 CHART 5LOCATE 6AIRPRT 7 PONDO 8 AUDIT 9WEATHR 10WINDS ");
  EXPECT_EQ(r.attr(25, 1), attribute(2, 0));
  EXPECT_EQ(r.attr(25, 2), attribute(0, 2));  // the label with the colours exchanged
  EXPECT_EQ(r.attr(25, 74), attribute(2, 0));  // "10"
  EXPECT_EQ(r.attr(25, 75), attribute(0, 2));
}

TEST(KeyBar, DisarmedKeysLeaveANoticeAndDoNotFire) {
  int fired = 0;
  ConsoleRun run;
  run.keys = "{F2}{wait 1}";
  auto r = runBody([&] {
    for (int n = 1; n <= 10; ++n) bindKey(n, [&] { ++fired; });
    for (int n = 1; n <= 10; ++n) armKey(n);
    disarmKeys();
    sleepSeconds(2);
  }, run);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(r.attr(25, 1), attribute(0, 7));
  // The notice starts at column 12, which is offset 11.
  EXPECT_EQ(r.rowBytes(25).substr(11, 11), "One moment ");
}

// Each check takes one key: "a" and "b" are counted, and Esc throws before the third increment.
TEST(CheckEsc, EscEndsTheProgramOtherKeysAreDropped) {
  ConsoleRun run;
  run.keys = "ab{Esc}";
  int checks = 0;
  auto r = runBody([&] {
    for (;;) {
      checkEsc();
      ++checks;
    }
  }, run);
  EXPECT_EQ(r.end, RunEnd::kExited);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(checks, 2);
}

TEST(ClockTarget, WrapsNearMidnightAndEndsAfterAWrap) {
  ConsoleRun run;
  run.start = {2026, 12, 20, 86398.7};
  bool atOnce = false, afterWrap = false, notYet = true;
  runBody([&] {
    atOnce = targetAhead(3).past();  // 86401.7 rounds to 86402, wraps to 2
    sleepSeconds(0.2);
    ClockTarget t = targetAhead(0.3f);  // 86399.2 rounds to 86399
    notYet = t.past();
    // The clock now reads about 8.9, far below the target 86399; only the comparison with the
    // start shows that the time has passed.
    sleepSeconds(10);  // into the next day, well before 23:59:59
    afterWrap = t.past();
  }, run);
  EXPECT_TRUE(atOnce);
  EXPECT_FALSE(notYet);
  EXPECT_TRUE(afterWrap);
}

TEST(Warble, PairsOf600And900Hz) {
  auto r = runBody([] { warble(3); });
  ASSERT_EQ(r.tones.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(r.tones[i].hz, i % 2 ? 900 : 600);
    EXPECT_DOUBLE_EQ(r.tones[i].ticks, 1);
  }
}

}  // namespace
}  // namespace wd
