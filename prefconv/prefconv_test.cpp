/*
 * Runs the whole converter against a temporary station and compares the files byte by byte. A test
 * writes old index and route files, runs the program through the console harness, then looks at
 * the new files, the old ones and the screen. Success must leave a header plus the converted
 * records and remove the old pair; a refusal must leave old and new files as they were. The
 * expected header date depends on the harness's clock.
 */
#include "prefconv/prefconv.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/console_harness.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "prefconv/prefconv_testing.h"

namespace wd {
namespace {

// Records count from 1, as in the converter: with length 29, record 2 starts at byte 29.
std::string record(const std::string& file, size_t length, size_t n) { return file.substr((n - 1) * length, length); }

class PrefconvTest : public ::testing::Test {
 protected:
  // The default tail is the usual drive; tests of the tail itself pass their own.
  RunResult run(const std::string& tail = "C:") {
    ConsoleRun r;
    r.tail = tail;
    return runConsole(prefconvMain, st, r);
  }
  TestStation st;
};

TEST_F(PrefconvTest, ConvertsBothFilesKeepsPairsAndDeletesTheOldOnes) {
  // Three ways to find the dash: at offset 14 after a padded origin, earlier in the text (offset 7
  // after CHICAGO), and not at all, which must give a free slot.
  st.write("PREFNAV.V", oldIndex("ORD           -DEN") + oldIndex("CHICAGO-DENVER AND ON") + oldIndex("NO DASH HERE"));
  // A route word takes 33 characters, so each three-letter fix gets 30 blanks.
  std::string words = "ORD" + std::string(30, ' ') + "DEN" + std::string(30, ' ');
  // The second record fills the field to its end, 16 x 33 = 528, so a copy one byte short or
  // shifted would show.
  st.write("PREFNAV.RTE", oldRoute(2, words) + oldRoute(16, std::string(528, 'w')) + oldRoute(0, ""));
  auto r = run();
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;

  std::string index = st.read("PREFNAVX.V");
  // Three old records plus the header; 29 is two 14-character keys and the separator between them.
  ASSERT_EQ(index.size(), 4u * 29);
  EXPECT_EQ(record(index, 29, 1), "*" + std::string(13, ' ') + "\r" + "12-20-2026 <r>");
  EXPECT_EQ(record(index, 29, 2), padRight("ORD", 14) + "\r" + padRight("DEN", 14));
  EXPECT_EQ(record(index, 29, 3), padRight("CHICAGO", 14) + "\r" + padRight("DENVER AND ON", 14));
  EXPECT_EQ(record(index, 29, 4), padRight("\x0E", 14) + "\r" + padRight("\x0E", 14));

  std::string routes = st.read("PREFNAVX.RTE");
  ASSERT_EQ(routes.size(), 4u * 529);
  // Byte 0 is skipped because it holds the header's zero word count; the text and the date take 12
  // + 10 characters.
  EXPECT_EQ(record(routes, 529, 1).substr(1, 22), "Reformatted 12-20-2026");
  EXPECT_EQ(record(routes, 529, 2), "\x02" + padRight(words, 528));
  // The two-byte count 16 shrinks to the single byte 0x10, and the 196 unused bytes at the end are
  // dropped.
  EXPECT_EQ(record(routes, 529, 3), "\x10" + std::string(528, 'w'));
  EXPECT_EQ(record(routes, 529, 4)[0], '\0');

  EXPECT_FALSE(st.exists("PREFNAV.V"));
  EXPECT_FALSE(st.exists("PREFNAV.RTE"));
  EXPECT_EQ(r.row(1).substr(0, 58), "One time only....Streamlining ATC Preferred Pool Plans....");
  // Column 36 is offset 35. The two graphic characters take three bytes each in UTF-8, so nine
  // bytes cover five columns. The count is overwritten in place, which leaves the last one, 3.
  EXPECT_EQ(r.row(14).substr(35, 9), "─► 3 ");
  EXPECT_EQ(r.row(15).substr(35, 9), "─► 3 ");
}

TEST_F(PrefconvTest, SecondRunRewritesOnlyTheHeaders) {
  st.write("PREFNAV.V", oldIndex("ORD-DEN"));
  st.write("PREFNAV.RTE", oldRoute(1, "ORD"));
  ASSERT_EQ(run().end, RunEnd::kReturned);
  std::string index = st.read("PREFNAVX.V"), routes = st.read("PREFNAVX.RTE");
  // With the old pair gone both counts are 0, which passes the pairing check; record 1 is written
  // again with the same date and the records behind it stay.
  auto again = run("");
  ASSERT_EQ(again.end, RunEnd::kReturned) << again.error;
  EXPECT_EQ(st.read("PREFNAVX.V"), index);
  EXPECT_EQ(st.read("PREFNAVX.RTE"), routes);
  EXPECT_FALSE(st.exists("PREFNAV.V"));  // the empty ones it made are gone again
}

// Covers both checks that stop a damaged file: a length that is no multiple of the record (38
// bytes against 35, 700 against 726) and a word count above 255.
TEST_F(PrefconvTest, DamagedOldFilesStopTheRunAndAreKept) {
  struct Case {
    std::string index, routes;
  } cases[] = {
      {oldIndex("ORD-DEN") + "ORD", oldRoute(1, "ORD")},      // index cut inside a record
      {oldIndex("ORD-DEN"), oldRoute(300, "ORD")},            // a count no byte can hold
      {oldIndex("ORD-DEN"), oldRoute(1, "ORD").substr(0, 700)},
  };
  // Recognisable contents in the new files reveal a converter that opens or writes them before all
  // old records have converted.
  st.write("PREFNAVX.V", "the planner's pool");
  st.write("PREFNAVX.RTE", "its routes");
  for (const auto& c : cases) {
    st.write("PREFNAV.V", c.index);
    st.write("PREFNAV.RTE", c.routes);
    auto r = run();
    EXPECT_EQ(r.end, RunEnd::kError);
    EXPECT_NE(r.error.find("nothing converted"), std::string::npos) << r.error;
    EXPECT_EQ(st.read("PREFNAV.V"), c.index);
    EXPECT_EQ(st.read("PREFNAV.RTE"), c.routes);
    EXPECT_EQ(st.read("PREFNAVX.V"), "the planner's pool");
    EXPECT_EQ(st.read("PREFNAVX.RTE"), "its routes");
  }
}

// Index record j names the plan of route record j: files that do not pair up
// would put every route under another plan's name.
TEST_F(PrefconvTest, MismatchedPairIsRefusedAndBothOldFilesAreKept) {
  struct Case {
    std::optional<std::string> index, routes;  // nullopt: no such file
    const char* message;
  } cases[] = {
      {oldIndex("ORD-DEN") + oldIndex("MCI-STL"), oldRoute(1, "ORD"), "PREFNAV.V holds 2 records but PREFNAV.RTE 1"},
      {oldIndex("ORD-DEN"), oldRoute(1, "ORD") + oldRoute(1, "MCI") + oldRoute(1, "STL"), "holds 1 records but PREFNAV.RTE 3"},
      {std::nullopt, oldRoute(1, "ORD"), "holds 0 records but PREFNAV.RTE 1"},
      {oldIndex("ORD-DEN"), "", "holds 1 records but PREFNAV.RTE 0"},
  };
  for (const auto& c : cases) {
    // The cases share one station, so files of the case before must go first, or a missing file
    // would not be missing.
    st.remove("PREFNAV.V");
    st.remove("PREFNAV.RTE");
    if (c.index) st.write("PREFNAV.V", *c.index);
    if (c.routes) st.write("PREFNAV.RTE", *c.routes);
    auto r = run();
    EXPECT_EQ(r.end, RunEnd::kError);
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("not a pair; nothing converted, both kept"), std::string::npos) << r.error;
    // Reading gives an empty text for a missing file too; this check tells the two apart and
    // catches a run that creates the file it looked for.
    EXPECT_EQ(st.exists("PREFNAV.V"), c.index.has_value());
    EXPECT_EQ(st.read("PREFNAV.V"), c.index.value_or(""));
    EXPECT_EQ(st.read("PREFNAV.RTE"), c.routes.value_or(""));
    EXPECT_FALSE(st.exists("PREFNAVX.V"));
    EXPECT_FALSE(st.exists("PREFNAVX.RTE"));
  }
}

// An empty pair is valid, 0 records against 0, and still yields a new file with its header. The
// tail goes in front of the station path, so a drive letter is accepted while a climbing path must
// end in an error.
TEST_F(PrefconvTest, DriveIsIgnoredAndNoPathLeavesTheStation) {
  st.write("PREFNAV.V", "");
  st.write("PREFNAV.RTE", "");
  EXPECT_EQ(run("D:").end, RunEnd::kReturned);
  EXPECT_TRUE(st.exists("PREFNAVX.V"));
  EXPECT_EQ(run("..\\..").end, RunEnd::kError);
}

}  // namespace
}  // namespace wd
