// The winds status on row 1, the refresh reminder and the scheduled scrub.
#include "shell/winds/winds_status.h"

#include <gtest/gtest.h>

#include "common/screen.h"
#include "shell/shell_test_station.h"

namespace wd {
namespace {

const std::string kRule(79, '-');

// Counts the tones of one pitch that began before the given second of the run; by default the
// whole run counts.
int tonesOf(const RunResult& r, int hz, double before = 1e9) {
  int n = 0;
  for (const Tone& t : r.tones) n += t.hz == hz && t.at < before;
  return n;
}

// The code is compared with its two trailing blanks, so "V" alone is as unknown as "X  ".
TEST(WindsStatus, HeaderSourceCodes) {
  struct Case {
    const char* code;
    const char* text;
  } cases[] = {{"S  ", "Winds scrubbed"}, {"R  ", "Winds refreshed"}, {"V  ", "Vendor winds"},
               {"M  ", "Manual winds"},   {"D  ", "DUAT winds"},      {"V", ""},
               {"X  ", ""},               {"   ", ""}};
  for (const Case& c : cases) EXPECT_EQ(windsSourceText(c.code), c.text) << c.code;

  ShellStation st;
  st.setWindsHeader("14 09 M  ");
  auto r = runShell(st, shellRun("", 2, at(2026, 12, 14, 10, 0, 0)));
  EXPECT_EQ(r.row(1).substr(0, 30), "Manual winds on 14 @ 09 lcl   ");
}

// With a due day of 32, a day below 30 is taken for the next month. So the 1st is due, the 29th is
// due as well, and the 30th and 31st are not. The 13th against a due day of 14 is merely early,
// since 13 is not below 12.
TEST(WindsStatus, RefreshIsDueSixHoursOnAcrossDaysAndMonths) {
  struct Case {
    int day, hour, dueDay, dueHour;
    bool due;
  } cases[] = {
      {14, 14, 14, 15, false}, {14, 15, 14, 15, true}, {15, 0, 14, 15, true},  {13, 23, 14, 15, false},
      {31, 23, 32, 2, false},  {1, 0, 32, 2, true},    {30, 0, 32, 2, false},  {29, 0, 32, 2, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(refreshDue(c.day, c.hour, c.dueDay, c.dueHour), c.due)
        << c.day << " " << c.hour << " due " << c.dueDay << " " << c.dueHour;
}

TEST(WindsStatus, ReminderFromThreePmOnTheFourteenth) {
  // Winds of 09 local on the 14th: due from 15:00.
  for (double limit : {9.0, 15.0}) {
    // The run starts at 14:59:50, so 9 seconds end just before the due hour and 15 seconds end
    // just after it.
    ShellStation st;
    st.setWindsHeader("14 09 V  ");
    auto r = runShell(st, shellRun("", limit, at(2026, 12, 14, 14, 59, 50)));
    bool due = limit > 10;
    EXPECT_EQ(r.row(1).rfind("Refresh winds! [F10]", 0) == 0, due) << limit << " " << r.row(1);
    EXPECT_EQ(r.attr(1, 1), due ? attribute(15, 2) : attribute(7, 1));
  }
}

TEST(WindsStatus, ReminderAfterTheMonthTurns) {
  // Winds of 20 local on the 31st: due on "the 32nd" at 02, so on the 1st.
  ShellStation st;
  // 20 + 6 = 26 becomes hour 2 on day 32. On the 1st the hour has not come yet, but 1 is below 30,
  // so the reminder shows.
  st.setWindsHeader("31 20 V  ");
  auto r = runShell(st, shellRun("", 5, at(2027, 1, 1, 0, 10, 0)));
  EXPECT_EQ(r.row(1).rfind("Refresh winds! [F10]", 0), 0u) << r.row(1);
}

TEST(WindsScrub, AtSixUtcBothCapturesAndTheTable) {
  ShellStation st;  // zulu +5: 01:00:03 local is 06:00:03z
  st.write(kWindsCapture, "winds capture\r\n");
  st.write(kWeatherCapture, "weather capture\r\n");
  // Two hundred records of nines, more than a scrub blanks, so the end of the blank part can be
  // found.
  st.write(kWindsFile, padRight("20 08 V", 108) + std::string(108 * 200, '9'));
  auto r = runShell(st, shellRun("", 20, at(2026, 12, 20, 1, 0, 3)));
  ASSERT_EQ(r.end, RunEnd::kTimeLimit) << r.error;

  for (const char* capture : {kWindsCapture, kWeatherCapture}) {
    std::string text = st.read(capture);
    std::string head = "\r\n" + kRule + "\r\nScrubbed: 12-20-2026 / 01:00:0";
    ASSERT_EQ(text.substr(0, head.size()), head) << capture;
    // The last digit of the seconds depends on which tick scrubbed last. It is taken from the
    // local time and must then appear in the zulu time too, as both stamps belong to one moment.
    char second = text[head.size()];
    EXPECT_EQ(text.substr(head.size() + 1), std::string(" lcl /  6:00:0") + second + "z\r\n" + kRule + "\r\n");
  }
  std::string table = st.read(kWindsFile);
  EXPECT_EQ(table.substr(0, 9), "20 01 S  ");
  // The header counts among the 120 records, so the first nine left over stands at byte 120 * 108
  // = 12960.
  EXPECT_EQ(table.find_first_not_of(' ', 9), 120u * 108) << "12 blocks of 10 blank records";
  EXPECT_EQ(r.row(1).substr(0, 58), padRight("WINDS scrubbed on 20 @ 01 lcl", 58));
  EXPECT_EQ(r.attr(1, 1), attribute(7, 1)) << "no status message";

  // Every tick of the first ten seconds scrubs, and none after.
  EXPECT_GT(tonesOf(r, 700), 5);
  // The run starts three seconds into the ten, so no scrub may start after second 7.
  EXPECT_EQ(tonesOf(r, 700), tonesOf(r, 700, 7.0));
  // The 700 Hz tone opens a scrub and the 750 Hz tone follows the blanking of the table, so equal
  // counts mean that each scrub was carried through.
  EXPECT_EQ(tonesOf(r, 700), tonesOf(r, 750));
}

TEST(WindsScrub, NotBeforeTheHour) {
  ShellStation st;
  // Runs from 00:59:50 to just short of 01:00:00 local, which is 6:00z at this station.
  auto r = runShell(st, shellRun("", 9.5, at(2026, 12, 20, 0, 59, 50)));
  EXPECT_EQ(tonesOf(r, 700), 0);
  EXPECT_EQ(st.read(kWindsFile).substr(0, 9), "20 08 V  ");
  EXPECT_FALSE(st.exists(kWindsCapture));
}

// An empty table, an unknown source code and no file at all take the same path, because none of
// them gives a source text.
TEST(WindsScrub, TableWithoutAValidHeaderIsScrubbedAtStart) {
  for (const char* content : {"", "20 08 X  ", "missing"}) {
    ShellStation st;
    if (std::string(content) == "missing")
      st.remove(kWindsFile);
    else
      st.write(kWindsFile, content);
    auto r = runShell(st, shellRun("", 5));
    std::string table = st.read(kWindsFile);
    // The scrub brings the table to its full 120 records even when it was empty or absent before.
    EXPECT_EQ(table.size(), 12u * 1080) << content;
    EXPECT_EQ(table.substr(0, 9), "20 10 S  ");
    EXPECT_EQ(r.row(1).substr(0, 29), "WINDS scrubbed on 20 @ 10 lcl");
    ASSERT_GE(r.tones.size(), 3u);
    // The order of the tones follows the steps: 700 at the start, 900 once the captures are
    // rewritten, 750 after the table.
    EXPECT_EQ(r.tones[0].hz, 700);
    EXPECT_EQ(r.tones[1].hz, 900);
    EXPECT_EQ(r.tones[2].hz, 750);
    // 83 bytes are the empty line, the rule of 79 dashes and its CR LF; the time stamp after them
    // is not compared.
    EXPECT_EQ(st.read(kWeatherCapture).substr(0, 83), "\r\n" + kRule + "\r\n");
  }
}

}  // namespace
}  // namespace wd
