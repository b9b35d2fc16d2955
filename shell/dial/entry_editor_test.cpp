// The directory's editing commands on the headless console: U, P and T, *,
// C and A, and what they leave in FBOWEATH.DAT.
#include "shell/dial/entry_editor.h"

#include <gtest/gtest.h>

#include "common/station_files.h"
#include "shell/dial/dial_test_station.h"

namespace wd {
namespace {

// F10 opens the directory before the test's own keys are played. Scripts that stop inside the
// directory come with a limit of 30, so the result shows the screen as it stood there; the others
// leave by Escape, a wait and Escape.
RunResult inDirectory(const DialStation& st, const std::string& keys, double timeLimit = 3600) {
  return runShell(st, shellRun("{wait 1}{F10}{wait 1}" + keys, timeLimit));
}

// Records are 80 bytes with nothing between them and n counts from 1, so record 2 starts at offset
// 80 and the colour record, 10, at offset 720.
std::string record(const DialStation& st, int n) { return st.read(kDirectoryFile).substr((n - 1) * 80, 80); }

TEST(UpdateEntry, NumberChoicesAndLogonSaved) {
  DialStation st;
  // One Enter closes each of the eight fields: the name is kept, the number is typed over, the
  // blank steps the first choice field once, the next four are kept, and the logon comes last.
  const std::string keys =
      "U{wait 1}1{wait 1}{Enter}{wait 1}(713) 555-9876{Enter}{wait 1} {Enter}{Enter}{Enter}{Enter}{Enter}"
      "{wait 1}999999,7777777{Enter}{wait 1}";
  auto asking = inDirectory(st, keys, 30);
  EXPECT_NE(asking.row(11).find("Save Changes to Disk?  (Y or N) => "), std::string::npos) << asking.dump();
  EXPECT_NE(asking.row(9).find("NBL999999"), std::string::npos) << asking.dump();
  EXPECT_EQ(asking.dump().find("7777777"), std::string::npos) << "the password is never shown";

  // The first run stops at the question; this one plays the same keys on the same station and
  // answers Y.
  auto r = inDirectory(st, keys + "Y{wait 1}{Esc}{wait 3}{Esc}");
  std::string want = directoryRecordBytes("GWDI WEATHER", ".-713-555-9876", "999999,7777777");
  // The single step in the first choice field shows up as 4800 in the four bytes from offset 35;
  // the rest of the record is built from the typed number and logon.
  want.replace(35, 4, "4800");
  EXPECT_EQ(record(st, 1), want);
  // The neighbouring record must stay as it was, which a write at a wrong offset or of a wrong
  // length would break.
  EXPECT_EQ(record(st, 2), directoryRecordBytes("ACCU WEATHER", "9-713-555-1234", "ABCDEFG1234567"));
  EXPECT_EQ(r.exitCode, 0);
}

// The first case does save, so it proves that an unchanged form writes back the same bytes. The
// cases that type 12345678901 make a real change first, so a save that should not happen would
// show.
TEST(UpdateEntry, EnterEverywhereKeepsEscapeAndNoWriteNothing) {
  struct {
    const char* what;
    const char* keys;
  } cases[] = {
      {"enter on every field, saved", "U{wait 1}2{wait 1}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y"},
      {"escape in a choice field", "U{wait 1}2{wait 1}{Enter}12345678901{Enter} {Esc}"},
      {"no at the question", "U{wait 1}2{wait 1}{Enter}12345678901{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}N"},
      {"escape at the entry number", "U{wait 1}{Esc}"},
  };
  // Each case gets a fresh station, and the whole file is compared, not just record 2, so a stray
  // write to another entry fails too.
  for (const auto& c : cases) {
    DialStation st;
    std::string before = st.read(kDirectoryFile);
    inDirectory(st, std::string(c.keys) + "{wait 1}{Esc}{wait 3}{Esc}");
    EXPECT_EQ(st.read(kDirectoryFile), before) << c.what;
  }
}

// The keys cover both gaps in the accepted range: 0 lies below 1 - 5, while 6 and 7 lie between 5
// and 8.
TEST(UpdateEntry, EntriesSixSevenAndZeroAreRefused) {
  for (const char* key : {"6", "7", "0"}) {
    DialStation st;
    auto r = inDirectory(st, std::string("U{wait 1}") + key + "{wait 1}", 30);
    EXPECT_NE(r.row(9).find("Only selections 1 - 5, 8 - 9 are updateable.........."), std::string::npos)
        << key << r.dump();
  }
}

TEST(DialSettings, PulseToneAndPortInEveryRecord) {
  DialStation st;
  // The x is no port, so it must be passed over and the prompt must still take the 2 that follows.
  auto r = inDirectory(st, "P{wait 1}*{wait 1}x{wait 1}2{wait 1}", 30);
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(record(st, n).substr(57, 4), "ATDP") << n;
    EXPECT_EQ(record(st, n).substr(72, 4), "COM2") << n;
  }
  EXPECT_EQ(r.rowBytes(20).substr(22, 5), "PULSE");
  EXPECT_EQ(r.rowBytes(21).substr(60, 4), "COM2");
  // A second run on the same station turns pulse back to tone; record 9 is read because it is the
  // last entry, which an update that stopped early would miss.
  inDirectory(st, "T{wait 1}{Esc}{wait 3}{Esc}");
  EXPECT_EQ(record(st, 9).substr(57, 4), "ATDT");
}

// A key such as x steps the current item by one and Enter goes on to the next of seven. So xx
// takes the background from 1 to 3, and text colour 15 wraps to 0. Escape on item 4 also drops the
// step already made on item 1.
TEST(ColourSettings, StepsSavesAndAbandons) {
  struct {
    const char* what;
    const char* keys;
    std::string colours;
  } cases[] = {
      {"seven enters and no", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{wait 1}N",
       colourRecordBytes(1, 15, 14, 4, 15, 14, 11)},
      {"text colour 15 steps to 0", "{Enter}x{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{wait 1}Y",
       colourRecordBytes(1, 0, 14, 4, 15, 14, 11)},
      {"background two on, help one on", "xx{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}x{Enter}{wait 1}Y",
       colourRecordBytes(3, 15, 14, 4, 15, 14, 12)},
      {"escape on item 4", "x{Enter}{Enter}{Enter}{Esc}", colourRecordBytes(1, 15, 14, 4, 15, 14, 11)},
  };
  for (const auto& c : cases) {
    DialStation st;
    inDirectory(st, "C{wait 1}" + std::string(c.keys) + "{wait 1}{Esc}{wait 3}{Esc}");
    EXPECT_EQ(record(st, 10), c.colours) << c.what;
  }
}

TEST(ColourSettings, DirectoryDrawnInTheSavedColours) {
  DialStation st;
  // One x takes the background from 1 to 2, and the keys end inside the directory, so the
  // attribute read is that of the redrawn screen.
  auto r = inDirectory(st, "C{wait 1}x{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{wait 1}Y{wait 1}", 30);
  EXPECT_EQ(r.attr(2, 2), attribute(15, 2)) << r.dump();
}

// The three domestic areas are answered y, n and Y, which gives "x x": one byte per area, x for
// chosen and blank for not. The q counts as no answer; otherwise the third byte would come from
// the n and be blank. Escape at the foreign area leaves its single blank.
TEST(AreaForecast, ChoicesSavedAndSentWithTheBriefing) {
  DialStation st;
  st.write("USAREA1.DAT", " 3 ,CHI,Chicago,NYC,New York,DFW,Dallas\r\n");
  st.write("FRNAREA1.DAT", " 1 ,MX,Mexico\r\n");
  inDirectory(st, "A{wait 1}1{wait 1}yqn{wait 1}Y{wait 1}{Esc}{wait 1}{Esc}{wait 3}{Esc}");
  EXPECT_EQ(st.read("USAFCST1.CMD"), "x x");
  EXPECT_EQ(st.read("FRGFCST1.CMD"), " ");
  inDirectory(st, "A{wait 1}1{wait 1}{Esc}{wait 1}{Esc}{wait 3}{Esc}");
  EXPECT_EQ(st.read("USAFCST1.CMD"), "x x") << "escape keeps what was chosen";
}

}  // namespace
}  // namespace wd
