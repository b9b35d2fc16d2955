// F7: the load program for a tail number, and its fuel-burn line.
#include "shell/load_program.h"

#include <gtest/gtest.h>

#include "common/screen.h"
#include "shell/shell_test_station.h"

namespace wd {
namespace {

using Ran = std::vector<std::vector<std::string>>;

// The fuel-burn file of the tail number in the station's TIME.ING.
const std::string kLastTailFile = std::string("N123AB") + kFuelBurnExtension;

// Each row scripts F7 and its replies and expects the exact command line PONDO got. "n123456789"
// is accepted, then cut to eight characters and upper-cased to N1234567. "../X", "N1 2" and "n;rm"
// are each refused with a beep and the prompt stays open, until "n-12" gives N-12.
TEST(LoadProgram, RunsPondoForTheTailNumber) {
  struct Case {
    const char* replies;
    Ran ran;
    int refused;
  } cases[] = {
      {"n45x{Enter}", {{"PONDO", "N45X"}}, 0},
      {"{Enter}", {{"PONDO", "N123AB"}}, 0},  // empty keeps the current tail number
      {"n123456789{Enter}", {{"PONDO", "N1234567"}}, 0},
      {"../X{Enter}N1 2{Enter}n;rm{Enter}n-12{Enter}", {{"PONDO", "N-12"}}, 3},
  };
  for (const Case& c : cases) {
    ShellStation st;
    st.installProgram("PONDO");
    auto r = runShell(st, shellRun(std::string("{wait 2}{F7}{wait 1}") + c.replies, 10));
    EXPECT_EQ(r.ran, c.ran) << c.replies << "\n" << r.dump();
    // Tones of 800 Hz are the refusals; tones of other pitches in the run are left out of the
    // count.
    int beeps = 0;
    for (const Tone& t : r.tones) beeps += t.hz == 800;
    EXPECT_EQ(beeps, c.refused) << c.replies;
    EXPECT_EQ(r.rowBytes(25).substr(0, 8), "1SEARCH ") << "keys on again";
  }
}

// The limit of 100 s ends the run well inside the prompt's ten minutes, so the screen is caught
// with the question still open. The box keeps 14 on 6 because runLoadProgram draws it before it
// sets 14 on 4 for the prompt.
TEST(LoadProgram, PromptOnRowOneOverTheLastBox) {
  ShellStation st;
  auto r = runShell(st, shellRun("{wait 2}{F7}", 100));
  ASSERT_EQ(r.end, RunEnd::kTimeLimit);
  EXPECT_EQ(r.rowBytes(1), padRight("A/C TAIL No.(\xe1lank=no change) :", 80));
  EXPECT_EQ(r.attr(1, 1), attribute(14, 4));
  EXPECT_EQ(r.attr(20, 5), attribute(14, 6));
  EXPECT_EQ(r.rowBytes(24).substr(0, 79), std::string(79, ' '));
  EXPECT_EQ(r.attr(25, 1), attribute(0, 7)) << "keys off";
}

// F1 serves as the probe: NAVTLU can start only if runLoadProgram reached armKeys after leaving
// PONDO out.
TEST(LoadProgram, LeftWithoutPondoWhenNoTailNumberCanBeUsedOrNobodyAnswers) {
  // Keeping a tail number that cannot name a file, or a prompt that gave up
  // after ten minutes: no PONDO, and the keys work again (F1).
  struct Case {
    const char* what;
    const char* timeIng;
    const char* keys;
  } cases[] = {
      {"kept tail cannot name a file", " 1 , 0 ,a,b,P,C,d,x,x,r,../../X,x,x\r\n", "{wait 1}{Enter}{wait 1}{F1}"},
      {"no tail number at all", " 1 , 0 ,a,b,P,C,d,x,x,r,,x,x\r\n", "{wait 1}{Enter}{wait 1}{F1}"},
      {"no key for 600 s", nullptr, "{wait 601}{F1}"},
  };
  for (const Case& c : cases) {
    ShellStation st;
    st.installProgram("PONDO");
    st.installProgram("NAVTLU");
    // The last case has no TIME.ING text of its own and keeps the station's N123AB, so there it is
    // silence alone that stops PONDO.
    if (c.timeIng) st.write(kLastRunFile, c.timeIng);
    auto r = runShell(st, shellRun(std::string("{wait 2}{F7}") + c.keys, 700));
    EXPECT_EQ(r.end, RunEnd::kTimeLimit) << c.what << "\n" << r.dump();
    EXPECT_EQ(r.ran, (Ran{{"NAVTLU", "\xfe"}})) << c.what;
    EXPECT_FALSE(st.exists("../X.FB"));
  }
  // A key within the ten minutes starts them anew.
  ShellStation st;
  st.installProgram("PONDO");
  // The two waits add up to 1198 s, but neither gap reaches 600 s, so the reply N9 still counts.
  auto r = runShell(st, shellRun("{wait 2}{F7}{wait 599}n{wait 599}9{Enter}", 1300));
  EXPECT_EQ(r.ran, (Ran{{"PONDO", "N9"}})) << r.dump();
}

// The type text is fields 3, 2, 4 and 5 of the record, the last two joined: CESSNA, SKYHAWK, then
// C172 and /U as C172/U.
TEST(FuelBurn, TypeTextFromTheLoadProgramsFile) {
  std::string record76 = "N123AB,SKYHAWK,CESSNA,C172,/U,1650,6,300,60,10,70,.1,0,0,0,0,0,0,.01,2";
  // Blanks bring the record to 76 bytes, the shortest length readFuelBurn looks into; one byte
  // less counts as no record yet.
  record76 += std::string(76 - record76.size(), ' ');
  ASSERT_EQ(record76.size(), 76u);
  struct Case {
    const char* what;
    std::string content;
    bool present;
    const char* type;
  } cases[] = {
      {"none yet", "", false, "Fuel Burned as per PONDO"},
      {"75 bytes", record76.substr(0, 75), true, "Fuel Burned as per PONDO"},
      {"76 bytes", record76, true, "CESSNA SKYHAWK C172/U"},
  };
  for (const Case& c : cases) {
    ShellStation st;
    if (c.present) st.write(kLastTailFile, c.content);
    auto r = runShell(st, shellRun("", 100));
    EXPECT_NE(r.row(22).find(std::string(" TYPE: ") + c.type + " "), std::string::npos) << c.what << "\n"
                                                                                          << r.dump();
    // Opening for append creates a missing file but must leave an existing one as it was, so the
    // content is compared too.
    EXPECT_TRUE(st.exists(kLastTailFile)) << c.what;
    EXPECT_EQ(st.read(kLastTailFile), c.content) << c.what;
  }
}

// With an empty file name readFuelBurn returns before it opens anything. The cut to eight
// characters comes before the check and the extension, so N12345678 gives N1234567.FB.
TEST(FuelBurn, TailNumberThatCannotNameAFileMakesNone) {
  ShellStation st;
  st.write(kLastRunFile, " 1 , 0 ,a,b,P,C,d,x,x,r,../EVIL,x,x\r\n");
  auto r = runShell(st, shellRun("", 100));
  EXPECT_NE(r.row(22).find(" TYPE: Fuel Burned as per PONDO"), std::string::npos) << r.dump();
  EXPECT_EQ(fuelBurnFileName("../EVIL"), "");
  EXPECT_EQ(fuelBurnFileName("N123AB"), "N123AB.FB");
  EXPECT_EQ(fuelBurnFileName("N12345678"), "N1234567.FB");
  EXPECT_EQ(fuelBurnFileName(""), "");
}

// 80 bytes pass the length test, but the fields run out before the fifth. readStartState catches
// the error and shows its box, which waits 600 s for a key and so is still up at 300 s.
TEST(FuelBurn, ShortRecordLandsInTheErrorBox) {
  ShellStation st;
  st.write(kLastTailFile, std::string(80, 'x'));  // one field, no more
  auto r = runShell(st, shellRun("", 300));
  EXPECT_EQ(r.end, RunEnd::kTimeLimit);
  EXPECT_NE(r.rowBytes(17).find("\x11\x11\x11Press"), std::string::npos) << r.dump();
}

}  // namespace
}  // namespace wd
