/*
 * Checks the valid line from its text to the note kept in the header record. Parsing and expiry
 * run through tables of cases, with expected times from a small calendar of the test's own, so
 * that an error in the tested date arithmetic is not repeated in the expected values. The last
 * test goes through a station directory and WindsStore, and looks at the raw bytes as well as at
 * what readWindsNote returns.
 */
#include "winds/bulletin_valid.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "winds/winds_store.h"

namespace wd {
namespace {

// Accepted lines are compared through validText, which shows that extra blanks, a closing period
// and trailing words are dropped. The refused ones have a digit too few, a day 32 with hour 60, a
// minute 70, a wrong first word, or nothing after VALID.
TEST(BulletinValid, TheValidLineAsServicesSendIt) {
  struct {
    const char* line;
    const char* text;  // "" = not a valid line
  } cases[] = {
      {"VALID 201800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000", "VALID 201800Z FOR USE 1400-2100Z"},
      {"VALID 180600Z FOR USE 0200-0900Z", "VALID 180600Z FOR USE 0200-0900Z"},
      {"VALID 190000Z  FOR USE 2100-0600Z.", "VALID 190000Z FOR USE 2100-0600Z"},
      {"VALID 18060Z FOR USE 0200-0900Z", ""},
      {"VALID 326000Z FOR USE 0200-0900Z", ""},
      {"VALID 180600Z FOR USE 0200-0970Z", ""},
      {"VALIDATED 180600Z", ""},
      {"VALID", ""},
  };
  for (const auto& c : cases) {
    std::optional<BulletinValid> v = parseValidLine(c.line);
    EXPECT_EQ(v ? validText(*v) : std::string(), c.text) << c.line;
  }
}

// Minutes of a UTC calendar time, counted here from the days of each month.
UtcMinute utc(int year, int month, int day, int hhmm) {
  // February has 28 days here; the leap day is added in the sums below.
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  long days = 0;
  for (int y = 1970; y < year; ++y) days += (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 366 : 365;
  // The short leap test is enough for the years used here; it would be wrong for 2100.
  for (int m = 1; m < month; ++m) days += kDays[m - 1] + (m == 2 && year % 4 == 0 ? 1 : 0);
  // hhmm is a plain decimal number: 859 gives 8 * 60 + 59 = 539. Callers write 100 and not 0100,
  // which C++ would read as octal.
  return {days + day - 1, hhmm / 100 * 60 + hhmm % 100};
}

// Pairs one minute apart, such as 0859 and 0900, fix the end minute as the first one that counts
// as ended. In the 190000Z cases the period starts on the evening before the valid time, so its
// end is on the valid day itself.
TEST(BulletinValid, TheUsePeriodEnds) {
  struct {
    const char* line;
    UtcMinute now;
    bool ended;
  } cases[] = {
      {"VALID 180600Z FOR USE 0200-0900Z", utc(2026, 12, 18, 859), false},
      {"VALID 180600Z FOR USE 0200-0900Z", utc(2026, 12, 18, 900), true},
      {"VALID 180600Z FOR USE 0200-0900Z", utc(2026, 12, 21, 1000), true},  // filed days later
      {"VALID 180600Z FOR USE 0200-0900Z", utc(2026, 12, 18, 100), false},  // before its use period
      {"VALID 190000Z FOR USE 2100-0600Z", utc(2026, 12, 18, 2200), false},
      {"VALID 190000Z FOR USE 2100-0600Z", utc(2026, 12, 19, 559), false},
      {"VALID 190000Z FOR USE 2100-0600Z", utc(2026, 12, 19, 600), true},
      // Across the turn of a month and a year.
      {"VALID 311800Z FOR USE 1400-2100Z", utc(2027, 1, 1, 30), true},
      {"VALID 311800Z FOR USE 1400-2100Z", utc(2026, 12, 31, 2059), false},
      {"VALID 010600Z FOR USE 0200-0900Z", utc(2026, 12, 31, 2300), false},
      {"VALID 300600Z FOR USE 0200-0900Z", utc(2027, 3, 1, 1200), true},  // the 30th of January
  };
  for (const auto& c : cases) {
    std::optional<BulletinValid> v = parseValidLine(c.line);
    // ASSERT stops the test here, as *v below must not be read when the line did not parse.
    ASSERT_TRUE(v) << c.line;
    EXPECT_EQ(useEnded(*v, c.now), c.ended) << c.line << " at day " << c.now.days << " minute " << c.now.minute;
  }
}

TEST(BulletinValid, TheStationsLocalTimeInUtc) {
  // 20:00 plus 5 hours passes midnight, and here the end of the year too.
  UtcMinute u = utcOf("12-31-2026", "20:00:00", 5);
  UtcMinute want = utc(2027, 1, 1, 100);
  EXPECT_EQ(u.days, want.days);
  EXPECT_EQ(u.minute, want.minute);
  // A negative offset goes the other way: 03:10 less 7 hours is 20:10 on the day before.
  u = utcOf("01-01-2027", "03:10:00", -7);
  want = utc(2026, 12, 31, 2010);
  EXPECT_EQ(u.days, want.days);
  EXPECT_EQ(u.minute, want.minute);
}

TEST(BulletinValid, ANoteExpiresWhenItsUsePeriodEnds) {
  const std::string note = "VALID 180600Z FOR USE 0200-0900Z";
  EXPECT_EQ(noteAt(note, utc(2026, 12, 18, 800)), note);
  EXPECT_EQ(noteAt(note, utc(2026, 12, 18, 900)), "EXPIRED " + note);
  // An expired note stays expired even when asked about a time before its period ended.
  EXPECT_EQ(noteAt("EXPIRED " + note, utc(2026, 12, 18, 800)), "EXPIRED " + note);
  EXPECT_EQ(noteAt("", utc(2026, 12, 18, 900)), "");
}

TEST(BulletinValid, TheNoteKeptInTheHeaderRecord) {
  TestStation st;
  setStationDir(st.dir());
  EXPECT_EQ(readWindsNote(), "");
  WindsStore store;
  store.open();
  std::optional<BulletinValid> v = parseValidLine("VALID 180600Z FOR USE 0200-0900Z");
  store.writeHeader("21", "10", 'V', windsNote(*v, true));
  store.close();
  std::string bytes = st.read(kWindsFile);
  // The file holds the header record alone: 9 bytes before the note and 99 for it.
  ASSERT_EQ(bytes.size(), 108u);
  EXPECT_EQ(bytes.substr(0, 9), "21 10 V  ");
  // The note has 40 characters; the 41st is the blank padding that readWindsNote trims off.
  EXPECT_EQ(bytes.substr(9, 41), "EXPIRED VALID 180600Z FOR USE 0200-0900Z ");
  EXPECT_EQ(readWindsNote(), "EXPIRED VALID 180600Z FOR USE 0200-0900Z");
  // What an older station's free bytes hold is no note.
  st.write(kWindsFile, padRight("21 10 V  garbage", 108));
  // The text "garbage" starts exactly at the note's offset, so it is the test of the first word
  // that turns it away.
  EXPECT_EQ(readWindsNote(), "");
  // A scrub leaves none.
  store.open();
  // An unexpired note is written first, so that the scrub has one to remove.
  store.writeHeader("21", "10", 'V', windsNote(*v, false));
  store.blankAll(20, "21", "11");
  store.close();
  EXPECT_EQ(readWindsNote(), "");
}

}  // namespace
}  // namespace wd
