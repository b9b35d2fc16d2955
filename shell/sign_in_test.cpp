// Sign-in before the planner and weight-and-balance, through the whole shell.
#include "shell/sign_in.h"

#include <gtest/gtest.h>

#include "common/screen.h"
#include "shell/shell_test_station.h"

namespace wd {
namespace {

// F3 at 2 s; the replies come a second later, after the sign-in has
// discarded type-ahead.
ConsoleRun clearance(const std::string& replies, double limit = 3600) {
  return shellRun("{wait 2}{F3}{wait 1}" + replies, limit);
}

// Holds the programs behind F3 and F2, and NAVTLU, whose start by F1 shows that the keys are
// armed.
struct SignInStation : ShellStation {
  SignInStation() {
    installProgram("VIVAVEVO");
    installProgram("WB");
    installProgram("NAVTLU");
  }
};

// Only the first date and the time differ from the station's own settings. The clock starts at
// 10:00:00 and the script waits 2 s and 1 s, hence 10:00:03.
const std::string kRewrittenSettings = " 5 , 0 , 12 \r\n12-20-2026,12-01-2026,10:00:03,T4,WINGDESK FBO,T6,T7\r\n";

// The name keeps its case while certificate and tail number are upper-cased. Comparing the whole
// settings file shows that the other fields survive the rewrite.
TEST(SignIn, ClearanceWritesIdThenSettingsAndStartsThePlanner) {
  SignInStation st;
  auto r = runShell(st, clearance("Ann Smith{Enter}c123{Enter}n45x{Enter}"));
  ASSERT_EQ(r.end, RunEnd::kReplaced) << r.dump();
  EXPECT_EQ(r.replacedBy, "VIVAVEVO");
  EXPECT_EQ(st.read(kIdFile), "Ann Smith,C123,N45X\r\n");
  EXPECT_EQ(st.read(kSettingsFile), kRewrittenSettings);
}

// F2 goes through the same signInAndReplace as F3, so ID.ING has the same form and only the
// program that follows differs.
TEST(SignIn, WeightAndBalanceTakesTheSameSignIn) {
  SignInStation st;
  auto r = runShell(st, shellRun("{wait 2}{F2}{wait 1}Bo{Enter}x{Enter}n1{Enter}"));
  EXPECT_EQ(r.replacedBy, "WB");
  EXPECT_EQ(st.read(kIdFile), "Bo,X,N1\r\n");
}

// Names and certificates are cut to 15 characters, tail numbers to 8: "Bartholomew
// Featherstonehaugh" becomes "Bartholomew Fea" and "n12345678x" becomes N1234567. A refused reply
// leaves nothing behind, as the next one is taken in its place.
TEST(SignIn, RepliesAreCutCasedOrRefused) {
  struct Case {
    const char* replies;
    const char* id;
    int refused;  // each refusal beeps and asks again
  } cases[] = {
      {"/{Enter}", "Jane Pilot,CERT123,N123AB\r\n", 0},  // the last flight's pilot, no more prompts
      {"Bartholomew Featherstonehaugh{Enter}abcdefghijklmnopq{Enter}n12345678x{Enter}",
       "Bartholomew Fea,ABCDEFGHIJKLMNO,N1234567\r\n", 0},
      {"Smith, J{Enter}Smith{Enter}c1{Enter}n1{Enter}", "Smith,C1,N1\r\n", 1},
      {"\"Ace{Enter}Ace{Enter}c1{Enter}n1{Enter}", "Ace,C1,N1\r\n", 1},
      {"Al{Enter}c,1{Enter}c1{Enter}N1/2{Enter}n 1{Enter}N-12{Enter}", "Al,C1,N-12\r\n", 3},
  };
  for (const Case& c : cases) {
    SignInStation st;
    auto r = runShell(st, clearance(std::string(c.replies) + "{wait 1}zzz"));
    EXPECT_EQ(r.end, RunEnd::kReplaced) << c.replies << "\n" << r.dump();
    EXPECT_EQ(st.read(kIdFile), c.id) << c.replies;
    // The z keys come a second after the last reply. Finding them unread shows that no further
    // prompt was waiting when the planner took over.
    EXPECT_EQ(r.keysLeft, "zzz");
    int beeps = 0;
    for (const Tone& t : r.tones) beeps += t.hz == 800;
    EXPECT_EQ(beeps, c.refused) << c.replies;
  }
}

// Each row stops one prompt further on, and the limit of 100 s ends the run while that prompt
// still waits. The values are redrawn in a new colour before each prompt, so the colour tells
// which step was reached.
TEST(SignIn, EachStepHasItsColours) {
  struct Case {
    const char* replies;
    const char* prompt;
    int promptBg, valueFg;
    const char* nameShown;
  } cases[] = {
      {"", "PILOT's NAME ( </>...[Enter] = Repeat):? ", 1, 10, "Jane Pilot     "},
      {"Ann{Enter}", "Certificate #:? ", 2, 11, "Ann            "},
      {"Ann{Enter}c{Enter}", "A/C TAIL No. :? ", 3, 12, "Ann            "},
  };
  for (const Case& c : cases) {
    SignInStation st;
    auto r = runShell(st, clearance(c.replies, 100));
    ASSERT_EQ(r.end, RunEnd::kTimeLimit) << c.replies;
    EXPECT_EQ(r.row(1), padRight(c.prompt, 80)) << c.replies;
    EXPECT_EQ(r.attr(1, 1), attribute(15, c.promptBg));
    // The value rows start at column 34 and are 32 wide: a label of 17 characters and a value
    // filled to 15, which wipes a longer old name.
    EXPECT_EQ(r.rowBytes(10).substr(33, 32), std::string(" Pilot's Name =  ") + c.nameShown);
    EXPECT_EQ(r.rowBytes(12).substr(33, 32), " A/C TAIL No. =  N123AB         ");
    EXPECT_EQ(r.attr(10, 40), attribute(c.valueFg, 0));
    EXPECT_EQ(r.rowBytes(9).substr(32, 35), "\xc9" + std::string(33, '\xcd') + "\xbb");
    EXPECT_EQ(r.rowBytes(3).substr(41, 17), "\x10   CLEARANCE   \x11");
    EXPECT_TRUE(r.screen.cursorVisible);
  }
}

// The rows cancel at each of the three prompts, first with a bare Enter and then with blanks. The
// station starts without ID.ING, so its absence afterwards shows that writeSignIn was not reached.
TEST(SignIn, CancelWritesNothingAndTheKeysWorkAgain) {
  struct Case {
    const char* replies;
    const char* pilot;
  } cases[] = {{"{Enter}", "Jane Pilot  "},
               {"Zed{Enter}{Enter}", "Zed         "},
               {"Zed{Enter}c9{Enter}{Enter}", "Zed         "},
               // A reply of blanks is no reply.
               {"   {Enter}", "Jane Pilot  "},
               {"Zed{Enter} {Enter}", "Zed         "},
               {"Zed{Enter}c9{Enter}    {Enter}", "Zed         "}};
  for (const Case& c : cases) {
    SignInStation st;
    std::string settings = st.read(kSettingsFile);
    auto r = runShell(st, clearance(std::string(c.replies) + "{wait 5}{F1}", 20));
    EXPECT_EQ(r.end, RunEnd::kTimeLimit) << c.replies << "\n" << r.dump();
    EXPECT_FALSE(st.exists(kIdFile));
    EXPECT_EQ(st.read(kSettingsFile), settings);
    EXPECT_EQ(r.ran, (std::vector<std::vector<std::string>>{{"NAVTLU", "\xfe"}})) << "F1 works again";
  }
  // Before F1 clears it, the LAST box shows the name just typed in the
  // cancel colours.
  SignInStation st;
  // The limit of 4 s falls after the replies and before any other screen is drawn.
  auto r = runShell(st, clearance("Zed{Enter}{Enter}", 4));
  EXPECT_EQ(r.rowBytes(20).substr(1, 19), "\xba \x0fPlt:Zed         ");
  EXPECT_EQ(r.attr(20, 5), attribute(11, 6));
}

// 601 s without a key is one second past the limit of the open prompt, which then counts as an
// empty reply and cancels. F1 follows to show that endActivity armed the keys.
TEST(SignIn, EachPromptGivesUpAfterTenMinutesWithoutAKey) {
  for (const char* replies : {"", "Zed{Enter}", "Zed{Enter}c9{Enter}"}) {
    SignInStation st;
    std::string settings = st.read(kSettingsFile);
    auto r = runShell(st, clearance(std::string(replies) + "{wait 601}{F1}", 700));
    EXPECT_EQ(r.end, RunEnd::kTimeLimit) << replies << "\n" << r.dump();
    EXPECT_FALSE(st.exists(kIdFile)) << replies;
    EXPECT_EQ(st.read(kSettingsFile), settings);
    EXPECT_EQ(r.ran, (std::vector<std::vector<std::string>>{{"NAVTLU", "\xfe"}})) << "the keys work again";
  }
  // The ten minutes count from the last key, not from the prompt.
  SignInStation st;
  // The three waits come to 1797 s in all, yet no single gap reaches 600 s, so the sign-in
  // completes. The first wait falls in the middle of the name, which still arrives whole as "Ann".
  auto r = runShell(st, clearance("A{wait 599}nn{Enter}{wait 599}c{Enter}{wait 599}n{Enter}", 3600));
  EXPECT_EQ(r.replacedBy, "VIVAVEVO") << r.dump();
  EXPECT_EQ(st.read(kIdFile), "Ann,C,N\r\n");
}

TEST(SignIn, FailedStartReadsTheSettingsBeforeRewritingThem) {
  // ZULU.BAS missing: the settings are read all the same, and F3 writes
  // them back, not empty ones.
  SignInStation st;
  st.remove(kZuluFile);
  // The x closes the error box of the failed start; without it F3 would be taken as the key the
  // box waits for.
  auto r = runShell(st, shellRun("{wait 1}x{wait 1}{F3}{wait 1}Ann{Enter}c{Enter}n{Enter}"));
  EXPECT_EQ(r.replacedBy, "VIVAVEVO") << r.dump();
  EXPECT_EQ(st.read(kSettingsFile).substr(0, 25), " 5 , 0 , 12 \r\n12-20-2026,");
  // The last digit of the seconds is left open, as this run's exact time is not what is tested.
  EXPECT_NE(st.read(kSettingsFile).find(",12-01-2026,10:00:0"), std::string::npos);
  EXPECT_NE(st.read(kSettingsFile).find(",T4,WINGDESK FBO,T6,T7\r\n"), std::string::npos);

  // With settings that cannot be read: ID.ING is written first, then the box.
  SignInStation st2;
  // An empty file fails at the start and again in writeSignIn. The second error finds the title of
  // the activity still set, so the box carries CLEARANCE.
  st2.write(kSettingsFile, "");
  r = runShell(st2, shellRun("{wait 1}x{wait 1}{F3}{wait 1}Ann{Enter}c{Enter}n{Enter}", 300));
  EXPECT_EQ(r.end, RunEnd::kTimeLimit);
  EXPECT_EQ(st2.read(kIdFile), "Ann,C,N\r\n");
  EXPECT_NE(r.rowBytes(17).find("\x10   CLEARANCE   \x11 \x11\x11\x11Press"), std::string::npos) << r.dump();
}

// The count is whole minutes plus one: 0 s and 59 s both give 1, and 60 s gives 2. The leading
// blank belongs to the text.
TEST(LastBox, TotalMinutesAcrossMidnight) {
  struct Case {
    float end, start;
    const char* text;
  } cases[] = {{210, 86280, " 6"}, {36000, 36000, " 1"}, {36059, 36000, " 1"}, {36060, 36000, " 2"}};
  for (const Case& c : cases) EXPECT_EQ(totalMinutesText(c.end, c.start), c.text) << c.end << " " << c.start;

  SignInStation st;
  st.write(kLastRunFile, " 210 , 86280 ,00:03:30,23:58:00,Jane Pilot,CERT123,12-19-2026,x,x,KORD to KMDW,N1,x,x\r\n");
  auto r = runShell(st, clearance(""));
  EXPECT_NE(r.row(21).find("TIME: 23:58:00 to 00:03:30    TOTAL MINUTES =  6 "), std::string::npos) << r.dump();
}

// The 60-character date and route would push rows 20 and 21 past the 76 columns inside the frame.
// Indexes 1 and 78 are the border columns 2 and 79, which must still hold the frame character.
TEST(LastBox, LongValuesStayInsideTheFrame) {
  SignInStation st;
  std::string longText(60, 'W');
  st.write(kLastRunFile, " 1 , 0 ," + longText + "," + longText + ",P,C," + longText + ",x,x," + longText + "," +
                           longText + ",x,x\r\n");
  auto r = runShell(st, clearance(""));
  for (int row = 20; row <= 22; ++row) {
    EXPECT_EQ(r.rowBytes(row)[1], '\xba') << row;
    EXPECT_EQ(r.rowBytes(row)[78], '\xba') << row;
  }
}

}  // namespace
}  // namespace wd
