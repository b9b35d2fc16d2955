#include "standins/standin.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/text_file.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {
namespace {

const char* g_program = "";
// The result of findStandIn is dereferenced unchecked, so g_program must name an entry of the
// table before a run.
int entry(const std::string& tail) { return runStandIn(*findStandIn(g_program), tail); }

RunResult runProgram(const char* program, const TestStation& st, std::string tail, std::string keys) {
  g_program = program;
  ConsoleRun run;
  run.tail = std::move(tail);
  run.keys = std::move(keys);
  return runConsole(entry, st, run);
}

TEST(StandIns, SayWhatTheyStandInForAndWaitForAKey) {
  struct Case {
    const char* program;
    const char* tail;
    bool backToShell;
    double returnsAfter;  // the help screen of the unattended desk returns by itself
  } cases[] = {{"NAVTLU", "\xfe", false, 0},  {"IXSCTN", "\xfe I 5 40", false, 0}, {"HELPSCRN", "", false, 60},
               {"WB", "", true, 0},                 {"Q", "", true, 0},
               {"AIRPORT", "", true, 0}};
  for (const Case& c : cases) {
    TestStation st;
    st.installProgram("ZAROR");
    auto waiting = runProgram(c.program, st, c.tail, "");
    if (c.returnsAfter > 0) {
      EXPECT_EQ(waiting.end, RunEnd::kReturned) << c.program;
      EXPECT_NEAR(waiting.elapsed, c.returnsAfter, 0.01) << c.program;
    } else {
      EXPECT_EQ(waiting.end, RunEnd::kKeysExhausted) << c.program;
    }
    EXPECT_NE(waiting.row(3).find(std::string(c.program) + "  -  stand-in"), std::string::npos) << waiting.dump();
    EXPECT_NE(waiting.rowBytes(9).find(std::string("Command line: ") + c.program), std::string::npos);

    // runStandIn empties the keyboard before it waits, so the x is sent after a pause; sent at
    // once, it could be dropped.
    auto done = runProgram(c.program, st, c.tail, "{wait 1}x");
    if (c.backToShell) {
      EXPECT_EQ(done.end, RunEnd::kReplaced) << c.program;
      EXPECT_EQ(done.replacedBy, "ZAROR");
    } else {
      EXPECT_EQ(done.end, RunEnd::kReturned) << c.program;
    }
  }
  // Compares pointers: both spellings must find the same table entry.
  EXPECT_EQ(findStandIn("airport"), findStandIn("AIRPORT"));
  EXPECT_EQ(findStandIn("CHARTER"), nullptr);  // the station's own chart maker
  EXPECT_EQ(findStandIn("VIVAVEVO"), nullptr);
}

TEST(StandIns, WeightAndBalanceShowsTheSignIn) {
  TestStation st;
  st.write(kIdFile, "Ann,C123,N45X\r\n");
  auto r = runProgram("WB", st, "", "");
  EXPECT_NE(r.row(11).find("Signed in: Ann / C123 / N45X"), std::string::npos) << r.dump();
}

TEST(Pondo, WritesTheFuelBurnRecordTheStationReads) {
  TestStation st;
  // The answers follow the order of PONDO's questions, a bare {Enter} keeping the default. Both
  // 1,2 and x go to the weight question and are refused before 1700 is taken; 70 and 55 are the
  // climb and cruise burns. The k after the pause answers the closing prompt.
  auto r = runProgram("PONDO", st, "n45x",
                      "PIPER{Enter}{Enter}PA28{Enter}{Enter}1,2{Enter}x{Enter}1700{Enter}{Enter}{Enter}"
                      "70{Enter}55{Enter}{Enter}{Enter}{Enter}{wait 1}k");
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.dump();
  setStationDir(st.dir());
  const std::string file = std::string("N45X") + kFuelBurnExtension;
  std::string bytes = st.read(file);
  EXPECT_GT(bytes.size(), 75u);
  TextInput in(file);
  // Index 0 stays unused, so f[9] is field 9 of the record; 5 texts and 15 numbers make the 20
  // fields.
  std::vector<std::string> f(21);
  for (int i = 1; i <= 20; ++i) f[static_cast<size_t>(i)] = in.readField();
  // Typed as n45x: PONDO raises the tail number for both the record and the file name.
  EXPECT_EQ(f[1], "N45X");
  EXPECT_EQ(f[2], "SKYHAWK");
  EXPECT_EQ(f[3], "PIPER");
  EXPECT_EQ(f[4], "PA28");
  EXPECT_EQ(f[5], "/U");
  // The shell's type text: f3 f2 f4f5.
  EXPECT_EQ(f[3] + " " + f[2] + " " + f[4] + f[5], "PIPER SKYHAWK PA28/U");
  EXPECT_EQ(val(f[6]), 1700);
  EXPECT_EQ(val(f[7]), 7);
  EXPECT_EQ(val(f[8]), 318);
  // The planner: climb burn 9 - 10, cruise burn 11 - 9.
  EXPECT_EQ(val(f[9]) - val(f[10]), 70);
  // Field 9 holds 70, field 10 holds 0 and field 11 holds 70 + 55 = 125, so 125 - 70 gives back
  // the cruise burn.
  EXPECT_EQ(val(f[11]) - val(f[9]), 55);
  int beeps = 0;
  for (const Tone& t : r.tones) beeps += t.hz == 800;
  EXPECT_EQ(beeps, 2) << "a number with a comma and a text for a number are refused";
}

TEST(Pondo, RefusesATailNumberThatCannotNameAFile) {
  // The cases are an empty tail, a dot and slash, an inner blank, which trimming the ends leaves
  // in place, and a semicolon.
  for (const char* tail : {"", "../X", "N1 2", "N1;rm"}) {
    TestStation st;
    // One key is enough, as the refusal comes before the first question.
    auto r = runProgram("PONDO", st, tail, "{wait 1}x");
    EXPECT_EQ(r.end, RunEnd::kReturned) << tail;
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.rowBytes(11).find("nothing was written"), std::string::npos) << r.dump();
  }
}

}  // namespace
}  // namespace wd
