/*
 * Exercises the station's record files through a real directory, comparing exact bytes as well as
 * the values read back. The fixture points the station path at the directory of its TestStation,
 * so files planted or inspected through st are the ones the readers and writers use. Failures are
 * checked by error code: a missing file, a short record and a refused field each have their own.
 * The date tests at the end need no files and use plain tables of cases.
 */
#include "common/station_state.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_path.h"

namespace wd {
namespace {

// SetUp must run before a reader or writer is called, since those find their files through the
// station directory. The tests for missing files also count on st starting without them.
class StationStateTest : public ::testing::Test {
 protected:
  void SetUp() override { setStationDir(st.dir()); }

  TestStation st;
};

TEST_F(StationStateTest, SettingsRewriteKeepsEveryOtherFieldByteForByte) {
  st.write("variable.ing",
           "5,0,12\r\n01-02-2020,06-30-2026,08:00:00,  x y ,\"FBO, North\",K1 ,\r\n");
  StationSettings s = readSettings();
  EXPECT_EQ(s.numbers, (std::array<float, 3>{5, 0, 12}));
  EXPECT_EQ(s.text[1], "06-30-2026");
  EXPECT_EQ(s.text[3], "x y ");
  EXPECT_EQ(s.text[4], "FBO, North");
  EXPECT_EQ(s.text[5], "K1 ");
  EXPECT_EQ(s.text[6], "");
  writeSettings(s, "12-20-2026", "10:15:00");
  // The existing lower-case file is the one rewritten.
  EXPECT_EQ(st.read("variable.ing"),
            " 5 , 0 , 12 \r\n12-20-2026,06-30-2026,10:15:00,  x y ,\"FBO, North\",K1 ,\r\n");
  // The stored form keeps the quotes and leading blanks that the text form drops, which is what
  // lets a second rewrite give the same line.
  EXPECT_EQ(readSettings().stored, (std::array<std::string, 7>{"12-20-2026", "06-30-2026", "10:15:00", "  x y ",
                                                               "\"FBO, North\"", "K1 ", ""}));
}

TEST_F(StationStateTest, SignInAndLastRunRoundTrip) {
  writeIdFile({"Ann Lee", "CFI123", "N123AB"});
  EXPECT_EQ(st.read("ID.ING"), "Ann Lee,CFI123,N123AB\r\n");
  SignIn s = readIdFile();
  EXPECT_EQ(s.name, "Ann Lee");
  EXPECT_EQ(s.tail, "N123AB");

  LastRun r;
  r.endSeconds = 37000;
  // A half is exact in a float, so both the printed text and the equality check below can be
  // strict.
  r.startSeconds = 36000.5f;
  r.endTime = "10:16:40";
  r.startTime = "10:00:00";
  r.pilotName = "Ann Lee";
  r.certificate = "CFI123";
  r.date = "12-20-2026";
  r.navDataDate = "06-30-2026";
  r.settingsTime = "08:00:00";
  r.route = "KBOS to KJFK";
  r.tail = "N123AB";
  r.settingsText6 = "a";
  // An empty last field leaves the record ending in a comma; the reader must take it as field 13
  // and not as a short record.
  r.settingsText7 = "";
  writeLastRun(r);
  EXPECT_EQ(st.read("TIME.ING"),
            " 37000 , 36000.5 ,10:16:40,10:00:00,Ann Lee,CFI123,12-20-2026,06-30-2026,08:00:00,"
            "KBOS to KJFK,N123AB,a,\r\n");
  LastRun back = readLastRun();
  EXPECT_EQ(back.endSeconds, 37000);
  EXPECT_EQ(back.startSeconds, 36000.5f);
  EXPECT_EQ(back.route, "KBOS to KJFK");
  EXPECT_EQ(back.tail, "N123AB");
  EXPECT_EQ(back.settingsText7, "");
}

TEST_F(StationStateTest, ZuluOffsetAndAlarmHandOff) {
  // Planted without the blanks that writeZuluOffset puts around a number, to show that the reader
  // accepts both spellings.
  st.write("ZULU.BAS", "-7\r\n");
  EXPECT_EQ(readZuluOffset(), -7);
  writeZuluOffset(5);
  EXPECT_EQ(st.read("ZULU.BAS"), " 5 \r\n");
  EXPECT_EQ(readZuluOffset(), 5);

  writeAlarmHandOff("3");
  EXPECT_EQ(st.read("SUCCESS"), "3,\x8c");
  EXPECT_EQ(readAlarmHandOff(), "3");
  deleteAlarmHandOff();
  EXPECT_FALSE(st.exists("SUCCESS"));
  deleteAlarmHandOff();  // already gone
}

TEST_F(StationStateTest, MissingAndShortFiles) {
  EXPECT_EQ(errorOf([] { readIdFile(); }), kFileNotFound);
  EXPECT_EQ(errorOf([] { readSettings(); }), kFileNotFound);
  EXPECT_EQ(errorOf([] { readLastRun(); }), kFileNotFound);
  EXPECT_EQ(errorOf([] { readZuluOffset(); }), kFileNotFound);
  EXPECT_EQ(errorOf([] { readAlarmHandOff(); }), kFileNotFound);

  struct Case {
    const char* file;
    const char* bytes;
    std::function<void()> read;
  };
  const Case cases[] = {
      {"ID.ING", "Ann,CFI", [] { readIdFile(); }},
      {"VARIABLE.ING", "5,0\r\na,b,c,d,e,f,g\r\n", [] { readSettings(); }},
      {"VARIABLE.ING", "5,0,12\r\n", [] { readSettings(); }},
      {"VARIABLE.ING", "5,0,12\r\na,b,c,d,e,f\r\n", [] { readSettings(); }},
      {"TIME.ING", " 1 , 2 ,a,b,c,d,e,f,g,h,i,j\r\n", [] { readLastRun(); }},
      {"ZULU.BAS", "", [] { readZuluOffset(); }},
      {"SUCCESS", "\x1a", [] { readAlarmHandOff(); }},
  };
  for (const Case& c : cases) {
    st.write(c.file, c.bytes);
    EXPECT_EQ(errorOf(c.read), kInputPastEnd) << c.file << ": " << c.bytes;
  }
}

TEST_F(StationStateTest, WritersRefuseFieldsThatWouldCorruptTheRecord) {
  // A good record goes in first, so that the check after the loop can tell a refused write from
  // one that emptied the file. TIME.ING is never written, so a refusal must not create it either.
  writeIdFile({"Ann", "C1", "N1"});
  for (const char* bad : {"Lee, Ann", "Ann\r\n", "Ann\x1a"}) {
    EXPECT_EQ(errorOf([&] { writeIdFile({bad, "C1", "N1"}); }), kIllegalFunctionCall) << bad;
    LastRun r;
    r.route = bad;
    EXPECT_EQ(errorOf([&] { writeLastRun(r); }), kIllegalFunctionCall) << bad;
  }
  EXPECT_EQ(st.read("ID.ING"), "Ann,C1,N1\r\n");  // the refused writes left it whole
  EXPECT_FALSE(st.exists("TIME.ING"));

  StationSettings s;
  // The setter refuses the comma before it changes the settings; the next step then puts the same
  // text straight into the array to reach the check inside writeSettings.
  EXPECT_EQ(errorOf([&] { setSettingsField(s, 4, "A,B"); }), kIllegalFunctionCall);
  s.stored[4] = "A,B";  // set behind the setter's back
  EXPECT_EQ(errorOf([&] { writeSettings(s, "12-20-2026", "10:00:00"); }), kIllegalFunctionCall);
  s.stored[4] = "\"A,B\"";  // a quoted comma is one field
  writeSettings(s, "12-20-2026", "10:00:00");
  EXPECT_EQ(readSettings().text[4], "A,B");
}

TEST(NavDataAge, FiftySixThirtyDayMonthDaysWithTheYearInFull) {
  // 12-20-2026 less 56 days of 30-day months is 10-24-2026.
  EXPECT_EQ(stationDayNumber("10-24-2026") + 56, stationDayNumber("12-20-2026"));
  // The cases sit on both sides of the limit, also across a century: from 11-10-2099 to 01-05-2100
  // is 55 days by this count, to 01-07-2100 it is 57. Data dated after today are not stale, and an
  // empty date is.
  struct Case {
    const char* navDate;
    const char* today;
    bool stale;
  } cases[] = {
      {"10-24-2026", "12-20-2026", false}, {"10-23-2026", "12-20-2026", true},
      {"12-20-2026", "12-20-2026", false}, {"", "12-20-2026", true},
      {"12-21-1999", "12-21-2026", true},  // one century's "99" is not newer than the next's "26"
      {"11-10-2099", "01-05-2100", false}, {"11-10-2099", "01-07-2100", true},
      {"12-21-2026", "12-21-1999", false},
  };
  for (const Case& c : cases) EXPECT_EQ(navDataStale(c.navDate, c.today), c.stale) << c.navDate << " " << c.today;
}

TEST(NavDataAge, DataOfAnAiracCycleIsStaleWhenTheNextTakesEffect) {
  // Pairs take the last day of a cycle and the day after. Data of 10-29-2026 are only 52 days old
  // on 12-21-2026 by 30-day months, so the 56-day rule would still pass them; the cycle rule must
  // be the one that answers.
  struct Case {
    const char* navDate;
    const char* today;
    bool stale;
  } cases[] = {
      // 2026.12 took effect on 11-26-2026, 2026.13 on 12-24-2026.
      {"11-26-2026", "12-23-2026", false},
      {"11-26-2026", "12-24-2026", true},
      {"10-29-2026", "12-21-2026", true},
      // 2013.10 ran from 09-19-2013 to 10-16-2013.
      {"09-19-2013", "10-16-2013", false},
      {"09-19-2013", "10-17-2013", true},
      // A day that opens no cycle keeps the 56-day rule.
      {"11-27-2026", "12-24-2026", false},
  };
  for (const Case& c : cases) EXPECT_EQ(navDataStale(c.navDate, c.today), c.stale) << c.navDate << " " << c.today;
}

}  // namespace
}  // namespace wd
