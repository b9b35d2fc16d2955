// Menus K, L and M through the whole planner on the headless console.
#include "planner/route/process_route.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "navdb/navdb_writer.h"
#include "planner/plan.h"
#include "planner/program/vivavevo.h"
#include "planner/route/route_testing.h"
#include "planner/route/route_word.h"
#include "planner/run_state.h"

namespace wd {
namespace {

class RouteMenuTest : public ::testing::Test {
 protected:
  RouteMenuTest() { testing::writePlannerStation(st); }
  ~RouteMenuTest() override { g_plan = Plan{}; }

  RunResult run(std::string keys, std::string tail = {}) {
    return testing::runPlanner(st, std::move(keys), std::move(tail));
  }

  static std::string cells(const RunResult& r, int row, int col, int n) {
    return cp437ToUtf8(r.rowBytes(row).substr(static_cast<size_t>(col - 1), static_cast<size_t>(n)));
  }
  static std::string formText(const RunResult& r, int row) { return r.rowBytes(row).substr(45, 5); }

  std::vector<std::string> imageLines() const {
    std::string file = st.read("RIMAGE");
    std::vector<std::string> lines;
    for (size_t at = 0; at < file.size(); at += 35) lines.push_back(file.substr(at, 33));
    return lines;
  }

  TestStation st;
};

TEST_F(RouteMenuTest, TypedRouteIsResolvedAndTheScreenComesBack) {
  RunResult r = run("K{wait 1}ORD{Enter}JOT{Enter}%KMDW{End}{wait 1} ");
  ASSERT_EQ(r.end, RunEnd::kKeysExhausted) << r.error << r.dump();
  // The plan: two navaids and the airport, with their legs.
  EXPECT_EQ(g_plan.fixCount, 3);
  EXPECT_EQ(g_plan.entry[1].substr(0, 4), "$ORD");
  EXPECT_EQ(g_plan.entry[2].substr(0, 4), "$JOT");
  EXPECT_EQ(g_plan.entry[3].substr(0, 6), "<%KMDW");
  EXPECT_EQ(g_plan.departureFixText, "ORD");
  EXPECT_EQ(g_plan.destinationFixText, "%KMDW");
  EXPECT_NEAR(g_plan.legDistance[1] / 1852, 31.5, 1);  // ORD to JOT
  EXPECT_GT(g_plan.legDistance[2], 0);
  EXPECT_FALSE(g_plan.magneticHeadings);

  // RIMAGE holds the form's 16 rows as they were.
  std::vector<std::string> image = imageLines();
  ASSERT_EQ(image.size(), 16u);
  EXPECT_EQ(image[0].substr(0, 5), "ORD\x16\x16");
  EXPECT_EQ(image[2].substr(0, 5), "%KMDW");
  EXPECT_EQ(image[3], emptyRouteWord());

  // The route screen again, with the same lines and the route keys.
  EXPECT_EQ(cells(r, 4, 45, 16), "╤═══ *city...══╤");
  EXPECT_EQ(cells(r, 5, 45, 34), "┌waypt┐  N_Lat │ W_Lon ▐▌DmeRadVor");
  EXPECT_EQ(cells(r, 6, 42, 7), " 1.-ORD");
  EXPECT_EQ(cells(r, 8, 42, 9), " 3.-%KMDW");
  EXPECT_EQ(cells(r, 21, 42, 4), "16.-");
  EXPECT_EQ(r.attr(6, 42), attribute(11, 4));
  EXPECT_EQ(cells(r, 23, 1, 9), "☼>>==(1)=");
  EXPECT_EQ(trimRight(r.row(25)).substr(0, 2), "F5");
  EXPECT_NE(r.row(25).find("F6 Flip "), std::string::npos);
  EXPECT_NE(r.row(25).find("F10►STOP"), std::string::npos);
}

TEST_F(RouteMenuTest, ProcessedPlanIsListedBeforeTheRouteComesBack) {
  RunResult r = run("K{wait 1}ORD{Enter}JOT{End}");
  ASSERT_EQ(r.end, RunEnd::kKeysExhausted) << r.error << r.dump();
  EXPECT_EQ(cells(r, 3, 1, 10), "Way-point ");
  EXPECT_NE(r.row(1).find("STRIKE ANY KEY"), std::string::npos);
}

TEST_F(RouteMenuTest, EditingKeysInsertDeleteAndFlip) {
  // Ins on row 2 opens a row for PLANO; Del on row 4 takes a stray line out;
  // F6 turns the route round.
  RunResult r = run("K{wait 1}ORD{Enter}JOT{Enter}%KMDW{Enter}XXX{Home}{Down}{Ins}PLANO{Down}{Down}{Down}{Del}{wait 1}{F6}{End}{wait 1} ");
  // (F6 is an event: it waits for the keys typed before it.)
  ASSERT_EQ(r.end, RunEnd::kKeysExhausted) << r.error << r.dump();
  ASSERT_EQ(g_plan.fixCount, 4) << r.dump();
  EXPECT_EQ(g_plan.entry[1].substr(0, 6), "<%KMDW");
  EXPECT_EQ(g_plan.entry[2].substr(0, 4), "$JOT");
  EXPECT_EQ(g_plan.entry[3].substr(0, 6), "<PLANO");
  EXPECT_EQ(g_plan.entry[4].substr(0, 4), "$ORD");
  EXPECT_NE(r.row(25).find("F6 FLOP "), std::string::npos);
}

TEST_F(RouteMenuTest, DefinePromptDuringProcessing) {
  RunResult r = run("K{wait 1}ORD{Enter}ABCD{End}{wait 1}270ORD025{Enter}{wait 1} ");
  ASSERT_EQ(r.end, RunEnd::kKeysExhausted) << r.error << r.dump();
  EXPECT_EQ(g_plan.entry[2].substr(0, 17), "<270ORD1365DMEfix");
  EXPECT_NEAR(g_plan.legDistance[1] / 1852, 25, 0.1);
  EXPECT_EQ(st.read("NAMEDME"), "ABCD |270|ORD|025|113.65| 84\r\n");
  EXPECT_EQ(formText(r, 7), "ABCD\x16");
}

TEST_F(RouteMenuTest, RejectedLineShowsOnTheMenu) {
  // A position of 91 degrees north, typed in the N_Lat and W_Lon fields; a
  // six-character DME field.
  RunResult lat = run("K{wait 1}ORD{Enter}{Tab}9100000875417{End}");
  ASSERT_EQ(lat.end, RunEnd::kTimeLimit) << lat.dump();
  EXPECT_EQ(cells(lat, 1, 1, 18), "910000 0875417 ???");
  EXPECT_EQ(lat.attr(1, 1), attribute(0, 7));
  EXPECT_NE(lat.row(3).find("Inflight Billboards"), std::string::npos);  // the menu

  RunResult dme = run("K{wait 1}ORD{Enter}{Tab}{Tab}{Tab}270ORD{End}");
  EXPECT_EQ(cells(dme, 1, 1, 10), "270ORD ???");

  // An unknown DME navaid abandons the plan.
  RunResult missing = run("K{wait 1}ORD{Enter}{Tab}{Tab}{Tab}025270QQQ{End}");
  EXPECT_EQ(cells(missing, 1, 1, 11), "QQQ missing");
}

TEST_F(RouteMenuTest, TypedNumbersAreChecked) {
  // Letters or a sign in a position or in a DME fix's distance and radial
  // reject the line like a position out of range.
  const std::pair<const char*, const char*> cases[] = {
      {"{Tab}41x9070875417", "41X907 0875417 ???"},
      {"{Tab}-10000-875417", "-10000 -875417 ???"},
      {"{Tab}4175000875417", "417500 0875417 ???"},  // 75 minutes
      {"{Tab}4159600875417", "415960 0875417 ???"},  // 60 seconds
      {"{Tab}4159000876017", "415900 0876017 ???"},
      {"{Tab}{Tab}{Tab}025ABCORD", "025ABCORD ???"},
      {"{Tab}{Tab}{Tab}02-270ORD", "02-270ORD ???"},
  };
  for (const auto& [typed, message] : cases) {
    RunResult r = run(std::string("K{wait 1}ORD{Enter}") + typed + "{End}");
    ASSERT_EQ(r.end, RunEnd::kTimeLimit) << message << r.dump();
    EXPECT_EQ(cells(r, 1, 1, static_cast<int>(std::string(message).size())), message);
    EXPECT_NE(r.row(3).find("Inflight Billboards"), std::string::npos);  // the menu
    EXPECT_FALSE(st.exists("PLAN")) << message;
  }
}

TEST_F(RouteMenuTest, DmeEntryBeyond360IsAskedAgainOnTheForm) {
  RunResult r = run("K{wait 1}ORD{Enter}{Tab}{Tab}{Tab}025400ORD{End}{wait 1}");
  ASSERT_EQ(r.end, RunEnd::kKeysExhausted) << r.dump();
  EXPECT_EQ(cells(r, 1, 1, 24), "025400ORD not available!");
  EXPECT_EQ(cells(r, 1, 66, 14), "STRIKE ANY KEY");

  // After the key the form is back with the same lines; nothing was planned.
  RunResult again = run("K{wait 1}ORD{Enter}{Tab}{Tab}{Tab}025400ORD{End}{wait 1}x{wait 1}");
  ASSERT_EQ(again.end, RunEnd::kKeysExhausted) << again.dump();
  EXPECT_EQ(cells(again, 6, 42, 7), " 1.-ORD");
  EXPECT_EQ(again.rowBytes(7).substr(69, 9), "025400ORD");
  EXPECT_FALSE(st.exists("PLAN"));
  EXPECT_FALSE(st.exists("NAMEDME"));
}

TEST_F(RouteMenuTest, UnresolvedFixesMakeNoPlan) {
  // The pilot is told which fix failed; no plan is stored or shown.
  const std::pair<const char*, const char*> cases[] = {
      {"ORD{Enter}%KXYZ{Enter}JOT", "Unable to locate %KXYZ"},
      {"ORD{Enter}V6{Enter}JOT", "V6 NOT FOUND"},  // the station has no airway files
  };
  for (const auto& [typed, message] : cases) {
    RunResult r = run(std::string("K{wait 1}") + typed + "{End}{wait 1}");
    ASSERT_EQ(r.end, RunEnd::kTimeLimit) << message << r.dump();
    EXPECT_EQ(cells(r, 1, 1, static_cast<int>(std::string(message).size())), message);
    EXPECT_FALSE(g_run.planComputed) << message;
    EXPECT_EQ(trimRight(r.row(23)), "") << message;
    for (const char* file : {"PLAN", "FUEL", "PLANLIST", "PLANOMNI"}) EXPECT_FALSE(st.exists(file)) << file;
  }

  // City lines alone have no fix to fly to: the route form comes back.
  RunResult cities = run("K{wait 1}*CHICAGO{Enter}*DETROIT{End}{wait 1}");
  ASSERT_EQ(cities.end, RunEnd::kKeysExhausted) << cities.dump();
  EXPECT_EQ(cells(cities, 6, 42, 12), " 1.-*CHICAGO");
  EXPECT_FALSE(st.exists("PLAN"));
}

TEST_F(RouteMenuTest, CommandLineRequestThatCannotBePlannedFailsAtOnce) {
  // No key is ever given: nothing may wait for one.
  const std::pair<const char*, const char*> cases[] = {
      {"K X ORD %KXYZ", "Unable to locate %KXYZ"},
      {"K X ORD QQQQQ", "Unable to locate QQQQQ"},  // the define prompt is not asked
      {"K X ORD BADRA", "BADRA not available!"},
      {"K X *CHICAGO *DETROIT", "no plan computed"},
      {"Z X ORD JOT", "no menu item for the request"},
      {"X X ORD JOT", "no menu item for the request"},
  };
  for (const auto& [tail, reason] : cases) {
    RunResult r = run("", tail);
    ASSERT_EQ(r.end, RunEnd::kExited) << tail << r.dump();
    EXPECT_EQ(r.exitCode, 1) << tail;
    EXPECT_EQ(r.error, reason) << tail;
    EXPECT_LT(r.elapsed, 5) << tail;
    EXPECT_FALSE(st.exists("PRINTER.OUT")) << tail;
    EXPECT_FALSE(st.exists("PLAN")) << tail;
  }
}

TEST_F(RouteMenuTest, CommandLineRequestOverTheSegmentLimitDoesNotWait) {
  NavaidDatabase db;
  db.navaids.push_back(navaid("JOT", 41, 32, 48, 88, 19, 5));
  db.navaids.push_back(navaid("ORD", 41, 59, 15, 87, 54, 17));
  db.navaids.push_back(navaid("SEA", 47, 26, 8, 122, 18, 35));  // some 1500 nm away
  writeNavaidDatabase(db);
  RunResult r = run("", "K X ORD SEA");
  ASSERT_EQ(r.end, RunEnd::kExited) << r.dump();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(st.read("PLAN").find("SEE CHART-SEG > 999 nm"), std::string::npos);
  EXPECT_NE(st.read("PRINTER.OUT").find("SEE CHART-SEG > 999 nm"), std::string::npos);
}

TEST_F(RouteMenuTest, PrintTargetOnTheCommandLineIsNeverAStationFile) {
  // Refused, and not printed elsewhere either: the caller asked for a file.
  st.write("NAMEDME", "kept\r\n");
  for (const char* tail : {"K NAMEDME ORD JOT", "K ../OUT.PRN ORD JOT", "K LPT2: ORD JOT"}) {
    RunResult r = run("", tail);
    ASSERT_EQ(r.end, RunEnd::kExited) << tail << r.dump();
    EXPECT_EQ(r.exitCode, 1) << tail;
    EXPECT_EQ(r.error.rfind("print target ", 0), 0u) << r.error;
    EXPECT_FALSE(st.exists("PRINTER.OUT")) << tail;
    EXPECT_FALSE(st.exists("PLAN")) << tail;
  }
  EXPECT_EQ(st.read("NAMEDME"), "kept\r\n");
  RunResult ok = run("", "K ROUTE.PRN ORD JOT");
  EXPECT_EQ(ok.exitCode, 0);
  EXPECT_NE(st.read("ROUTE.PRN").find("ORD-JOT"), std::string::npos);
}

TEST_F(RouteMenuTest, AirwayFirstIsReportedAndThePlanComputed) {
  st.write("VICTORX.###", "");
  RunResult r = run("K{wait 1}V6{Enter}ORD{Enter}JOT{End}{wait 1} {wait 1}{Esc}");
  ASSERT_EQ(r.end, RunEnd::kTimeLimit) << r.dump();
  EXPECT_EQ(cells(r, 1, 1, 23), "Must start/end with Fix");
}

TEST_F(RouteMenuTest, TwoFixScreenRemembersItsLines) {
  RunResult first = run("L{wait 1}ORD{Enter}%KMDW{End}{wait 1} {wait 1}L");
  ASSERT_EQ(first.end, RunEnd::kKeysExhausted) << first.dump();
  EXPECT_EQ(cells(first, 6, 42, 7), "St►┐ORD");
  EXPECT_EQ(cells(first, 7, 42, 9), "De◄┘%KMDW");
  EXPECT_EQ(cells(first, 8, 46, 33), "Waypt┌──────or────────►│DmeRadVor");
  EXPECT_EQ(cells(first, 10, 43, 36), " Waypt  =  Nav id or Xsctn or %Arpt ");
  EXPECT_EQ(g_plan.maxWaypoints, 20);

  // Too short to route: the two ends are planned direct.
  RunResult shown = run("L{wait 1}ORD{Enter}%KMDW{End}{wait 1} ");
  ASSERT_EQ(shown.end, RunEnd::kTimeLimit) << shown.dump();
  EXPECT_EQ(cells(shown, 1, 1, 13), "Distance<60nm");
}

TEST_F(RouteMenuTest, TwoFixScreenFromTheCommandLine) {
  // Both texts given: an external request, read without editing. Too short
  // for RNAV waypoints, it is planned direct and printed.
  RunResult r = run("", "M X JOT ORD");
  ASSERT_EQ(r.end, RunEnd::kExited) << r.dump();
  EXPECT_EQ(r.exitCode, 0) << r.error;
  EXPECT_EQ(g_plan.maxWaypoints, kMaxWaypointsRnav);
  EXPECT_NE(st.read("PRINTER.OUT").find("JOT-ORD"), std::string::npos);

  RunResult unknown = run("", "L X ORD QQQQQ");
  EXPECT_EQ(unknown.end, RunEnd::kExited);
  EXPECT_EQ(unknown.error, "Unable to locate QQQQQ");
}

TEST_F(RouteMenuTest, StrangeTypingNeverBreaksThePlannerOrRimage) {
  // Pseudo-random keys over the whole form, then [End]; a define prompt gets
  // a short answer and then none. In the first rounds every row is then given
  // a character in column 1, so the form is accepted and saved whatever else
  // it holds; the later ones type blanks and Backspace too, and may leave a
  // form that is shown again for correction (then Esc leaves it unsaved).
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  const char* named[] = {"{Up}", "{Down}", "{Left}", "{Right}", "{Tab}", "{Ins}", "{Del}", "{Home}", "{Enter}", "{Bksp}"};
  for (int round = 0; round < 6; ++round) {
    const bool accepted = round < 4;
    st.remove("RIMAGE");
    std::string keys = "K{wait 1}";
    for (int i = 0; i < 600; ++i) {
      unsigned v = next();
      if (v % 5 == 0) {
        keys += named[v / 5 % (accepted ? 9 : 10)];
      } else {
        char c = static_cast<char>((accepted ? '!' : ' ') + v % (accepted ? 94 : 95));
        keys += c == '{' ? std::string("{{") : std::string(1, c);
      }
    }
    if (accepted) {
      keys += "{Home}";
      for (int row = 0; row < 16; ++row) keys += "Z{Down}{Left}";
    }
    keys += "{End}{wait 1}X{Enter}{wait 1}{Enter}{wait 1}x{wait 1}{Esc}{wait 1}{Esc}";
    RunResult r = run(keys);
    EXPECT_NE(r.end, RunEnd::kError) << r.error << r.dump();
    std::string file = st.read("RIMAGE");
    if (!accepted && file.empty()) continue;
    ASSERT_EQ(file.size(), 16u * 35u) << round << r.dump();
    for (size_t at = 33; at < file.size(); at += 35) EXPECT_EQ(file.substr(at, 2), "\r\n") << round;
    EXPECT_EQ(file.find('\x1a'), std::string::npos);
    EXPECT_EQ(file.substr(0, 1), accepted ? "Z" : file.substr(0, 1));
  }
}

}  // namespace
}  // namespace wd
