// The winds table viewer on a station of eight navaids from list line 8:
// AAA has winds at every level, the others none.
#include "shell/winds/winds_viewer.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/screen.h"
#include "common/station_path.h"
#include "navdb/navdb_test_fixture.h"
#include "shell/state/shell_state.h"

namespace wd {
namespace {

const char* const kIds[] = {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "HHH"};
// One empty slot as drawn: 3 for direction, 3 for speed, 3 for temperature and two blanks between
// them make 11, then the separator.
const std::string kNoWinds = std::string(11, ' ') + "\xb3";

class WindsViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    setStationDir(station.dir());
    writeListedNavaids(kIds);
    // The record must come to 108 bytes: 9 here, then eleven slots of 9 (direction, speed and
    // temperature, 3 each). A slot of another length would shift every slot after it.
    std::string aaa = "   " + std::string(6, ' ');  // slot 1 unused
    const char* slots[] = {"290 15+05", "300 22+05", "310 26+00", "320 31-05", "330 42-17", "340 50-29",
                           "230115-45", " 10155-52", "000000-62", "250109-45", "260109-52"};
    for (const char* s : slots) aaa += s;
    // Seven blank records of 108 bytes put AAA's winds in record 8, the one that matches its list
    // line.
    station.write("WINDSALO", std::string(7 * 108, ' ') + aaa);
  }
  // Each call starts from a fresh shell state, so the cases of a loop don't inherit a scroll
  // position or set. The start at 10:00 local with offset 5 makes it 15:00 UTC, which the
  // valid-time test relies on.
  RunResult view(const std::string& keys) {
    resetShellState();
    shell().navaidCount = 16;
    shell().zuluOffset = 5;
    ConsoleRun run;
    run.start = {2026, 12, 20, 10 * 3600.0};
    run.keys = "{wait 1}" + keys;  // the selection discards type-ahead
    return runConsole([](const std::string&) { viewWinds(); return 0; }, station, run);
  }
  // A warble alternates 600 and 900 Hz, so counting the 600 Hz tones alone counts each pair once.
  static int warbles(const RunResult& r) {
    int n = 0;
    for (const Tone& t : r.tones) n += t.hz == 600;
    return n;
  }
  TestStation station;
};

TEST_F(WindsViewer, LowLevelsInAFramedWindow) {
  RunResult r = view("L{wait 1}{Esc}");
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
  // Offsets into rowBytes count from 0, while attr counts columns from 1: substr(2) and attr
  // column 3 are the same cell.
  EXPECT_EQ(r.rowBytes(5).substr(1, 77), "\xc9" + std::string(75, '\xcd') + "\xbb");
  EXPECT_EQ(r.rowBytes(13).substr(1, 77), "\xc8" + std::string(75, '\xcd') + "\xbc");
  EXPECT_EQ(r.rowBytes(6).substr(2, 75), padRight("\x20\x19 Ft\xc4\x10  3000        6000        9000       12000       18000", 75));
  EXPECT_EQ(r.rowBytes(7).substr(2, 23), " \xda\xc4 Dir Kts  \xf8" "C\xb3" "Dir Kts");
  EXPECT_EQ(r.rowBytes(8).substr(2, 75),
            "AAA\xf0" "290  15 +05\xb3" "300  22 +05\xb3" "310  26 +00\xb3" "320  31 -05\xb3" "330  42 -17\xb3" +
                std::string(11, ' '));
  std::string bbb = "BBB\xf0";
  // Five low slots of 12 after the 4 bytes of identifier and mark give 64, so 11 blanks fill the
  // row to 75.
  for (int i = 0; i < 5; ++i) bbb += kNoWinds;
  EXPECT_EQ(r.rowBytes(9).substr(2, 75), bbb + std::string(11, ' '));
  EXPECT_EQ(r.rowBytes(11).substr(2, 4), "DDD\xf0");
  for (int row = 8; row <= 11; ++row) EXPECT_EQ(r.attr(row, 3), attribute(row % 2 ? 12 : 13, 0)) << row;
  int clicks = 0;
  for (const Tone& t : r.tones) clicks += t.hz == 6000;
  EXPECT_EQ(clicks, 7);
  EXPECT_EQ(warbles(r), 1) << "Esc in the table";
}

// Four rows show at a time, so with eight navaids the top row can go no further than EEE. Four
// steps forward reach it and the fifth is refused with a warble. Every count includes the one for
// Esc, so 2 means one refused key. The arrow follows the last direction asked for, even when the
// step was refused.
TEST_F(WindsViewer, ScrollingAndSwitchingSets) {
  struct Case {
    const char* what;
    const char* keys;
    const char* topRow;  // identifier on table row 8
    const char* bottomRow;
    int warbles;
    char arrow;
  } cases[] = {
      {"one row forward", "L{wait 1}x{wait 1}{Esc}", "BBB", "EEE", 1, '\x19'},
      {"backward from the start stays on record 8", "L{wait 1}{PgUp}{wait 1}{Esc}", "AAA", "DDD", 2, '\x18'},
      {"forward past the last navaid", "L{wait 1}x{wait 1}x{wait 1}x{wait 1}x{wait 1}x{wait 1}{Esc}", "EEE",
       "HHH", 2, '\x19'},
      {"back again after the end", "L{wait 1}xxxx{wait 1}{PgUp}{wait 1}{PgUp}{wait 1}{Esc}", "CCC", "FFF", 1,
       '\x18'},
      {"H while the low set is shown", "L{wait 1}H{wait 1}{Esc}", "AAA", "DDD", 2, '\x19'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunResult r = view(c.keys);
    ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
    EXPECT_EQ(r.rowBytes(8).substr(2, 3), c.topRow);
    EXPECT_EQ(r.rowBytes(11).substr(2, 3), c.bottomRow);
    EXPECT_EQ(warbles(r), c.warbles);
    EXPECT_EQ(r.rowBytes(6)[3], c.arrow);
  }
}

// The identifier found goes to the top row unless fewer than four rows would remain: GGG is
// seventh of eight, so the table stops at EEE to HHH. In the last case the A after a whole FFF
// begins a new search instead of adding to the old one.
TEST_F(WindsViewer, ATypedIdentifierShowsFromItsRow) {
  struct Case {
    const char* what;
    const char* keys;
    const char* topRow;
    const char* bottomRow;
    int beeps;
  } cases[] = {
      {"a first letter", "L{wait 1}D{wait 1}{Esc}", "DDD", "GGG", 0},
      {"the whole identifier", "L{wait 1}DDD{wait 1}{Esc}", "DDD", "GGG", 0},
      {"near the end the last four rows", "L{wait 1}GGG{wait 1}{Esc}", "EEE", "HHH", 0},
      {"one that starts with H after a slash", "L{wait 1}/H{wait 1}{Esc}", "EEE", "HHH", 0},
      {"then scrolling goes on from there", "L{wait 1}C{wait 1}x{wait 1}{Esc}", "DDD", "GGG", 0},
      {"back to the start", "L{wait 1}FFF{wait 1}A{wait 1}{Esc}", "AAA", "DDD", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunResult r = view(c.keys);
    ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
    EXPECT_EQ(r.rowBytes(8).substr(2, 3), c.topRow) << r.dump();
    EXPECT_EQ(r.rowBytes(11).substr(2, 3), c.bottomRow);
  }
  // What is typed shows on the frame until the identifier is whole.
  RunResult typing = view("L{wait 1}DD{wait 1}");
  // Neither run sends Esc, so the frame is read while the table is still open.
  EXPECT_EQ(typing.rowBytes(13).substr(3, 12), " Find: DD_  ");
  RunResult whole = view("L{wait 1}DDD{wait 1}");
  EXPECT_EQ(whole.rowBytes(13).substr(1, 77), "\xc8" + std::string(75, '\xcd') + "\xbc");
}

// The note sits in the first record, after 9 bytes of header. 1400-2100Z covers 15:00 and shows in
// colour 14, while 0200-0900Z is over and gains the word EXPIRED in colour 28. A note that already
// says EXPIRED keeps that colour though its period is still open, and the word is not doubled.
TEST_F(WindsViewer, TheBulletinsValidTimeOnTheFrame) {
  // At 15:00 UTC on the 20th.
  struct {
    const char* note;
    const char* shown;
    int fg;
  } cases[] = {
      {"VALID 201800Z FOR USE 1400-2100Z", " VALID 201800Z FOR USE 1400-2100Z ", 14},
      {"VALID 200600Z FOR USE 0200-0900Z", " EXPIRED VALID 200600Z FOR USE 0200-0900Z ", 28},
      {"EXPIRED VALID 201800Z FOR USE 1400-2100Z", " EXPIRED VALID 201800Z FOR USE 1400-2100Z ", 28},
  };
  std::string table = station.read("WINDSALO");
  for (const auto& c : cases) {
    // Only the first 108 bytes are replaced, so AAA's record keeps its place.
    station.write("WINDSALO", padRight(std::string("20 10 V  ") + c.note, 108) + table.substr(108));
    RunResult r = view("L{wait 1}{Esc}");
    std::string shown = c.shown;
    EXPECT_EQ(r.rowBytes(5).substr(3, shown.size()), shown) << c.note;
    EXPECT_EQ(r.attr(5, 5), attribute(c.fg, 0)) << c.note;
  }
  // With the first record blank again there is no note, and the border must be unbroken.
  station.write("WINDSALO", table);
  RunResult none = view("L{wait 1}{Esc}");
  EXPECT_EQ(none.rowBytes(5).substr(1, 77), "\xc9" + std::string(75, '\xcd') + "\xbb");
}

// Six slots of 12 and the 4 leading bytes would make 76, so the cut drops just the last separator.
// The digits appear as stored: " 10" keeps its blank and "000" its zeros.
TEST_F(WindsViewer, HighRowIsCutTo75Characters) {
  RunResult r = view("H{wait 1}{Esc}");
  EXPECT_EQ(r.rowBytes(6).substr(2, 9), " \x19 Ft\xc4\x10 2");
  std::string row = "AAA\xf0" "340  50 -29\xb3" "230 115 -45\xb3" " 10 155 -52\xb3" "000 000 -62\xb3" "250 109 -45\xb3"
                    "260 109 -52";
  EXPECT_EQ(r.rowBytes(8).substr(2, 75), row);
  EXPECT_EQ(r.attr(8, 3), attribute(10, 0));
  EXPECT_EQ(r.attr(9, 3), attribute(11, 0));
  // A record without winds must fill the same width.
  EXPECT_EQ(windsRow("AAA", WindsRecord(12), true).size(), 75u);
}

// A key that is neither L nor H leaves the selection up. Esc is silent here, unlike Esc in the
// table, which warbles once.
TEST_F(WindsViewer, EscapeAtTheSelectionLeaves) {
  RunResult r = view("q{wait 1}{Esc}");
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
  EXPECT_EQ(r.rowBytes(12).substr(2, 21), " \x0fSelect Winds Aloft\xc4");
  EXPECT_EQ(r.attr(12, 3), attribute(29, 5));
  EXPECT_EQ(warbles(r), 0);
}

}  // namespace
}  // namespace wd
