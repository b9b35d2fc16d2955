// Menu J, the automatic save and the PASTE hand-over through the whole
// planner, on a pool the converter started.
#include "planner/route/preferred_menu.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "planner/plan.h"
#include "planner/program/vivavevo.h"
#include "planner/route/preferred_routes.h"
#include "planner/route/route_screens.h"
#include "planner/route/route_testing.h"
#include "planner/route/route_word.h"
#include "prefconv/prefconv.h"

namespace wd {
namespace {

// Drives the planner with scripted keys and checks both the screen and the pool files each run
// leaves. The constructor builds a station and runs the converter, so each test starts with a pool
// holding only the header record. It then points the station directory at the same files, which
// lets recallPool and savePool be called directly beside the planner runs. Tests often chain
// several runs on one station: what an earlier run saved is what a later one recalls.
class PreferredMenuTest : public ::testing::Test {
 protected:
  PreferredMenuTest() {
    testing::writePlannerStation(st);
    RunResult r = runConsole(prefconvMain, st, {});
    EXPECT_EQ(r.end, RunEnd::kReturned) << r.error;
    setStationDir(st.dir());
  }
  // The plan is a global that outlives a run, so it is reset here; otherwise the next test would
  // start with this one's waypoints.
  ~PreferredMenuTest() override { g_plan = Plan{}; }

  RunResult run(std::string keys, std::string tail = {}) {
    return testing::runPlanner(st, std::move(keys), std::move(tail));
  }
  // The header counts as a record, so an empty pool gives 1 and one stored route gives 2.
  long poolRecords() const { return static_cast<long>(st.read("PREFNAVX.V").size() / kPoolIndexLength); }
  // The waypoint fields of a recalled route.
  static std::vector<std::string> waypoints(const PoolRoute& route) {
    // Only the first 5 of a word's 33 bytes are compared, which leaves the other columns of the
    // form out of the test.
    std::vector<std::string> out;
    for (const std::string& w : route.words) out.push_back(w.substr(0, 5));
    return out;
  }
  // Row and column count from 1. The cut is made on the CP437 bytes, one per cell, and converted
  // afterwards: in UTF-8 a box character takes several bytes and would shift the columns.
  static std::string cells(const RunResult& r, int row, int col, int n) {
    return cp437ToUtf8(r.rowBytes(row).substr(static_cast<size_t>(col - 1), static_cast<size_t>(n)));
  }

  TestStation st;
};

const std::string kOrdMdw = poolKey("ORD", "%KMDW");
// A name shorter than five characters keeps the form's filler byte 0x16 behind it, so ORD needs
// two and %KMDW none.
const std::vector<std::string> kViaJot{"ORD\x16\x16", "JOT\x16\x16", "%KMDW"};

TEST_F(PreferredMenuTest, ProcessedPlanIsSavedAndMenuJBringsItBack) {
  RunResult typed = run("K{wait 1}ORD{Enter}JOT{Enter}%KMDW{End}{wait 1} {wait 1}{Esc}{wait 1}");
  ASSERT_EQ(typed.end, RunEnd::kTimeLimit) << typed.error << typed.dump();
  std::optional<PoolRoute> saved = recallPool(kOrdMdw);
  ASSERT_TRUE(saved);
  // Record 2 is the first behind the header.
  EXPECT_EQ(saved->record, 2);
  EXPECT_EQ(waypoints(*saved), kViaJot);

  // Another day: the pair on menu J, the route back in the editor.
  RunResult shown = run("J{wait 1}ORD{Enter}%KMDW{End}{wait 1}");
  ASSERT_EQ(shown.end, RunEnd::kKeysExhausted) << shown.error << shown.dump();
  EXPECT_EQ(cells(shown, 5, 7, 23), "MAKE CHANGES AS DESIRED");
  EXPECT_EQ(cells(shown, 6, 7, 22), "Press► [End] = PROCESS");
  EXPECT_EQ(cells(shown, 6, 42, 7), " 1.-ORD");
  EXPECT_EQ(cells(shown, 7, 42, 7), " 2.-JOT");
  EXPECT_EQ(cells(shown, 8, 42, 9), " 3.-%KMDW");

  // Processed again, it is stored again under the same pair, once.
  RunResult again = run("J{wait 1}ORD{Enter}%KMDW{End}{wait 1}{Down}PLANO{End}{wait 1} {wait 1}{Esc}{wait 1}");
  ASSERT_EQ(again.end, RunEnd::kTimeLimit) << again.error << again.dump();
  // [Down] moves to the second row, where PLANO overtypes JOT. The ends are unchanged, so savePool
  // finds the key in record 2 and writes there again: header plus one route is still 2.
  EXPECT_EQ(poolRecords(), 2);
  EXPECT_EQ(waypoints(*recallPool(kOrdMdw)), (std::vector<std::string>{"ORD\x16\x16", "PLANO", "%KMDW"}));
}

// The planner reads typed fixes in any case, so the pair does too: a route
// typed in lower case replaces the pair's route instead of hiding beside it.
TEST_F(PreferredMenuTest, PairIsKeptWhateverTheCaseTyped) {
  ASSERT_EQ(run("K{wait 1}ORD{Enter}JOT{Enter}%KMDW{End}{wait 1} {wait 1}{Esc}{wait 1}").end, RunEnd::kTimeLimit);
  RunResult lower = run("K{wait 1}ord{Enter}plano{Enter}%kmdw{End}{wait 1} {wait 1}{Esc}{wait 1}");
  ASSERT_EQ(lower.end, RunEnd::kTimeLimit) << lower.error << lower.dump();
  EXPECT_EQ(poolRecords(), 2);
  std::optional<PoolRoute> saved = recallPool(kOrdMdw);
  ASSERT_TRUE(saved);
  // Only the key is raised to upper case; the stored words stay as typed.
  EXPECT_EQ(trimRight(saved->words[1].substr(0, 5)), "plano");

  RunResult shown = run("J{wait 1}ord{Enter}%kmdw{End}{wait 1}");
  EXPECT_EQ(cells(shown, 7, 42, 9), " 2.-plano");
  // A leading * marks a city, which keeps its case, while the fix beside it is raised.
  EXPECT_EQ(poolKey("*Chicago", "ord"), "*Chicago      \rORD           ");
}

TEST_F(PreferredMenuTest, PairScreenAndAPairNotInThePool) {
  RunResult form = run("J{wait 1}");
  EXPECT_EQ(cells(form, 5, 6, 23), "city example = *CHICAGO");
  EXPECT_EQ(cells(form, 8, 46, 33), "Waypt┌─*City---└──or──►│DmeRadVor");
  EXPECT_NE(form.row(25).find("F6 Flip "), std::string::npos);

  RunResult r = run("J{wait 1}ORD{Enter}JOT{End}{wait 1}");
  ASSERT_EQ(r.end, RunEnd::kTimeLimit) << r.error << r.dump();
  EXPECT_EQ(r.row(1).substr(0, 16), " NOT PREFRD RTE ");
  EXPECT_NE(r.row(3).find("Inflight Billboards"), std::string::npos);  // the menu
}

TEST_F(PreferredMenuTest, ShortAndFlippedRoutesAreNotSaved) {
  RunResult two = run("K{wait 1}ORD{Enter}%KMDW{End}{wait 1} {wait 1}{Esc}{wait 1}");
  ASSERT_EQ(two.end, RunEnd::kTimeLimit) << two.error << two.dump();
  RunResult flipped = run("K{wait 1}ORD{Enter}JOT{Enter}%KMDW{wait 1}{F6}{wait 1}{End}{wait 1} {wait 1}{Esc}{wait 1}");
  ASSERT_EQ(flipped.end, RunEnd::kTimeLimit) << flipped.error << flipped.dump();
  // The reversed route in PLAN proves the flipped plan was processed, so the single record left,
  // the header, means the save was skipped and not that the run failed.
  EXPECT_NE(st.read("PLAN").find("%KMDW-JOT-ORD"), std::string::npos);
  EXPECT_EQ(poolRecords(), 1);
}

TEST_F(PreferredMenuTest, AFullPoolSaysSoAndThePlanStands) {
  std::string index = st.read("PREFNAVX.V");
  // Keys A2 to A4999 fill every record up to the last one allowed, with none free and none equal
  // to the new pair. The save would need record 5000 and is refused before the route file is
  // touched, so only the index has to be filled here.
  for (int k = 2; k <= 4999; ++k) index += poolKey("A" + std::to_string(k), "B");
  st.write("PREFNAVX.V", index);
  RunResult r = run("K{wait 1}ORD{Enter}JOT{Enter}%KMDW{End}{wait 1} {wait 1}{Esc}{wait 1}");
  ASSERT_EQ(r.end, RunEnd::kTimeLimit) << r.error << r.dump();
  EXPECT_EQ(r.row(1).substr(0, 20), "PREFERRED FILE FULL!");
  EXPECT_EQ(st.read("PREFNAVX.V"), index);
  EXPECT_NE(st.read("PLAN").find("ORD-JOT-%KMDW"), std::string::npos);
}

TEST_F(PreferredMenuTest, PasteOpensMenuJAndTheNextMenuKStartsEmpty) {
  ASSERT_TRUE(savePool(kOrdMdw, {routeWordWithText("ORD"), routeWordWithText("JOT"), routeWordWithText("%KMDW")}));
  // PASTE holds the two ends as 14-character fields. The keys below never press J: the file alone
  // opens that menu, and the K typed afterwards must not inherit its pair.
  st.write("PASTE", padRight("ORD", 14) + padRight("%KMDW", 14));
  RunResult r = run("{wait 1}K{wait 1}");
  ASSERT_EQ(r.end, RunEnd::kKeysExhausted) << r.error << r.dump();
  EXPECT_FALSE(st.exists("PASTE"));
  EXPECT_NE(st.read("PLAN").find("ORD-JOT-%KMDW"), std::string::npos);
  // Menu K waits for the pilot on an empty form.
  EXPECT_EQ(cells(r, 6, 42, 9), " 1.-" + cp437ToUtf8(std::string(5, kEmptyWaypointByte)));
  EXPECT_TRUE(st.exists("TRESULTS.GRF"));
}

TEST_F(PreferredMenuTest, CommandLineRequestIsPrintedOrEndsWithoutWaiting) {
  ASSERT_TRUE(savePool(kOrdMdw, {routeWordWithText("ORD"), routeWordWithText("JOT"), routeWordWithText("%KMDW")}));
  RunResult found = run("", "J X ORD %KMDW");
  ASSERT_EQ(found.end, RunEnd::kExited) << found.error << found.dump();
  EXPECT_EQ(found.exitCode, 0);
  EXPECT_NE(st.read("PRINTER.OUT").find("ORD-JOT-%KMDW"), std::string::npos);

  // With no pilot to read the menu, a pair not in the pool ends the run with exit code 1 and the
  // status text as its error.
  RunResult missing = run("", "J X ORD JOT");
  ASSERT_EQ(missing.end, RunEnd::kExited) << missing.error << missing.dump();
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.error, " NOT PREFRD RTE ");
}

}  // namespace
}  // namespace wd
