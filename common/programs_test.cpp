/*
 * Exercises program lookup, word splitting, replacement and run-and-wait against a TestStation.
 * The last two end or suspend the calling program, so small entry functions make the calls under
 * runConsole. The tests then read from its result how the run ended, which program took over and
 * which argument vectors were run.
 */
#include "common/programs.h"

#include <gtest/gtest.h>

#include "common/console.h"
#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_path.h"

namespace wd {
namespace {

int replaceEntry(const std::string& tail) { replaceProgram("zaror", tail); }

int runEntry(const std::string& tail) { return runAndWait(tail); }

TEST(Programs, FindProgramIgnoresCaseAndExtension) {
  TestStation st;
  setStationDir(st.dir());
  st.installProgram("Charter.exe");
  st.installProgram("ZAROR");
  // A file that exists but was not installed as a program must not be found.
  st.write("NOTEXEC", "");
  EXPECT_EQ(findProgram("CHARTER"), st.path("Charter.exe"));
  EXPECT_EQ(findProgram("zaror"), st.path("ZAROR"));
  EXPECT_EQ(findProgram("WB"), "");
  EXPECT_EQ(findProgram("NOTEXEC"), "");
  // ZAROR is installed, yet a name with a path in it finds nothing.
  EXPECT_EQ(findProgram("../ZAROR"), "");
  EXPECT_EQ(findProgram(""), "");
}

TEST(Programs, SplitWordsOnBlanks) {
  EXPECT_EQ(splitWords("  IXSCTN \xFE I 5  40 "), (std::vector<std::string>{"IXSCTN", "\xFE", "I", "5", "40"}));
  EXPECT_TRUE(splitWords("   ").empty());
}

TEST(Programs, ReplacementIsRecordedOrMissingIsError53) {
  TestStation st;
  auto missing = runConsole(replaceEntry, st, {});
  EXPECT_EQ(missing.end, RunEnd::kError);
  EXPECT_NE(missing.error.find("File not found"), std::string::npos);
  st.installProgram("ZAROR");
  ConsoleRun run;
  run.tail = "10 3 06:30";
  auto r = runConsole(replaceEntry, st, run);
  EXPECT_EQ(r.end, RunEnd::kReplaced);
  EXPECT_EQ(r.replacedBy, "zaror");
  EXPECT_EQ(r.replacedTail, "10 3 06:30");
}

TEST(Programs, RunAndWaitGetsAnArgumentVector) {
  TestStation st;
  st.installProgram("PONDO");
  ConsoleRun run;
  run.tail = "PONDO N123; rm -rf x";
  // The 3 returned here comes back through runAndWait as the entry's exit code.
  run.onRun = [](const std::vector<std::string>&) { return 3; };
  auto r = runConsole(runEntry, st, run);
  EXPECT_EQ(r.exitCode, 3);
  ASSERT_EQ(r.ran.size(), 1u);
  // The semicolon stays part of its word, which shows that no shell reads the line.
  EXPECT_EQ(r.ran[0], (std::vector<std::string>{"PONDO", "N123;", "rm", "-rf", "x"}));
  // NAVTLU is not installed, so the result is -1 and not the hook's 3.
  run.tail = "NAVTLU x";
  EXPECT_EQ(runConsole(runEntry, st, run).exitCode, -1);
}

}  // namespace
}  // namespace wd
