// Menus K, B, C, D and P through the whole planner: a typed route becomes its
// navigation log, which is listed, printed and recalled.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/console_harness.h"
#include "common/cp437.h"
#include "common/printer_command.h"
#include "planner/log/log_test_fixture.h"
#include "planner/plan.h"
#include "planner/planner_testing.h"
#include "planner/program/vivavevo.h"

namespace wd {
namespace {

using testing::fileLines;
using testing::kMeridianFixLines;
using testing::kMeridianTrip;

// Gives each test its own station with settings, installed programs and a small navigation
// database. The tests type keys or pass a command line, then check the last screen and the files
// left in the station.
class PlanMenusTest : public ::testing::Test {
 protected:
  PlanMenusTest() {
    testing::writePlannerSettings(st, {.station = "TEST FIELD",
                                       .pilot = "JANE PILOT,CERT123,N12345AB",
                                       .form = "X,JANE PILOT,CERT123,N12345AB,,,,, 0 ,0,120,,6000,IFR,12000"});
    // ZAROR is what Esc at the menu starts; VIVAVEVO is started again after the short fuel file
    // below.
    for (const char* p : {"ZAROR", "VIVAVEVO"}) st.installProgram(p);
    // Set before writeMeridianDatabase, which is not given the station.
    setStationDir(st.dir());
    testing::writeMeridianDatabase();
  }
  // g_plan is global and outlives the fixture; emptying it keeps one test's plan out of the next.
  ~PlanMenusTest() override { g_plan = Plan{}; }

  // Each call is a separate planner run on the same station, so files written by one run are there
  // for the next. The tail is the command line, and the printer is a command that stands in for
  // the device.
  RunResult run(std::string keys, std::string tail = {}, std::optional<std::string> printer = {}) {
    ConsoleRun r;
    r.keys = std::move(keys);
    r.tail = std::move(tail);
    r.timeLimit = 300;
    r.printerCommand = std::move(printer);
    return runConsole(vivavevoMain, st, std::move(r));
  }

  // Menu K: the route typed and processed, the route screen left with Esc.
  static constexpr const char* kTypeRoute = "K{wait 1}%KAAA{Enter}AAA{Enter}BBB{Enter}%KCCC{End}{wait 1} {wait 1}{Esc}{wait 1}";

  TestStation st;
};

TEST_F(PlanMenusTest, TypedRouteWritesTheFourFilesAndTheMenuShowsThePlan) {
  RunResult r = run(std::string(kTypeRoute) + "{Esc}");
  // Esc at the menu hands over to another program, so the run ends as replaced, not as exited.
  ASSERT_EQ(r.end, RunEnd::kReplaced) << r.error << r.dump();
  EXPECT_EQ(r.replacedBy, "ZAROR");

  std::vector<std::string> log = fileLines(st.read("PLAN"));
  auto plan = std::find(log.begin(), log.end(), "PLAN:");
  ASSERT_GE(log.end() - plan, 8);
  // Skips "PLAN:" and the line after it; the four lines compared are the route's points %KAAA,
  // AAA, BBB and %KCCC.
  EXPECT_EQ(std::vector<std::string>(plan + 2, plan + 6), kMeridianFixLines);
  EXPECT_EQ(plan[8], kMeridianTrip);
  EXPECT_EQ(log[5], "ROUTE: %KAAA-%KCCC");
  EXPECT_EQ(log[6], "%KAAA-AAA-BBB-%KCCC");
  EXPECT_EQ(fileLines(st.read("FUEL")), (std::vector<std::string>(4, " 0 ")));
  std::vector<std::string> list = fileLines(st.read("PLANLIST"));
  ASSERT_EQ(list.size(), 9u);
  // The literal is split after \xb3 because a hex escape takes in all hex digits that follow it;
  // 360 would become part of the escape.
  EXPECT_EQ(list[3], ".AAA  113.6\xb3" "360----\xde-------|030\xde 60- 30\xde  30-  90\xde 16\xde");
  std::vector<std::string> omni = fileLines(st.read("PLANOMNI"));
  ASSERT_EQ(omni.size(), 5u);
  EXPECT_EQ(omni[1].substr(14, 3), "apt");
  EXPECT_EQ(omni[2].substr(0, 4), ".AAA");

  // The computed plan is logged when the planner leaves.
  std::string account = st.read("ACCOUNT.ING");
  // The commas on both sides demand the route as a whole field, so a longer route containing it
  // would not match.
  EXPECT_NE(account.find(",%KAAA-AAA-BBB-%KCCC,"), std::string::npos) << account;
}

TEST_F(PlanMenusTest, MenuShowsTheRemarkAndTripAndListsThePlan) {
  // Without a last Esc the keys run out at the menu, which leaves its screen to be read.
  RunResult menu = run(kTypeRoute);
  EXPECT_EQ(menu.row(1).substr(0, 32), "TRUE HDNGS! ADJST MAG VAR ENRTE.");
  EXPECT_EQ(menu.row(23).substr(0, std::string(kMeridianTrip).size()), kMeridianTrip);
  // Position 0 asks that the route begins the row, not merely that it appears there.
  EXPECT_EQ(menu.row(24).find("%KAAA-AAA-BBB-%KCCC"), 0u);

  RunResult b = run(std::string(kTypeRoute) + "B{wait 1}");
  // The expected text holds the CP437 byte \xed, so the raw bytes of the row are compared.
  EXPECT_EQ(b.rowBytes(2).substr(0, 5), "\xedTRUE");
  EXPECT_EQ(b.rowBytes(5).substr(0, 11), "AAA  113.6\xb3");
  RunResult c = run(std::string(kTypeRoute) + "C{wait 1}");
  EXPECT_EQ(c.rowBytes(3).substr(0, 12), "NAV FREQ+FSS");
  EXPECT_EQ(c.rowBytes(5).substr(0, 4), "AAA1");
}

TEST_F(PlanMenusTest, PrintOutOfTheStoredLog) {
  RunResult r = run(std::string(kTypeRoute) + "D{wait 1}{Esc}");
  ASSERT_EQ(r.end, RunEnd::kReplaced) << r.dump();
  std::vector<std::string> printed = fileLines(st.read("PRINTER.OUT"));
  auto plan = std::find(printed.begin(), printed.end(), "PLAN:");
  ASSERT_GE(printed.end() - plan, 6);
  // plan[3] is the second point, AAA. The control bytes between the fields are compared too, so a
  // change in print styling fails here as a change in the numbers does.
  EXPECT_EQ(plan[3], "\x0f        \x0e\x92" "AAA\x8f {360----}\x94-------| ... |\x94" "030|\x8e 60- 30\x94|  30-  90"
                     "|\x8e 16\x94|___|  60|  35| 116|______|");
  std::string bytes = st.read("PRINTER.OUT");
  // The print-out must end with a form feed, which ejects the last page.
  EXPECT_EQ(bytes.back(), '\x0c');
}

TEST_F(PlanMenusTest, PrinterFaultAndShortFuelFile) {
  // Leaves a stored plan behind; the runs below print it from the station's files without typing
  // the route again.
  run(kTypeRoute);
  // The command false exits with a failure status at once, which stands for a printer that is off.
  RunResult off = run("D{wait 1}", {}, "false");
  EXPECT_EQ(cp437ToUtf8(off.rowBytes(1)).substr(0, 15), "Turn Printer ON") << off.dump();
  // A printer command that never ends is ended after its time limit.
  setPrinterTimeLimit(0.3);
  RunResult hung = run("D{wait 1}", {}, "sleep 60");
  // The limit is not tied to the fixture, so the normal one is put back before anything else
  // prints.
  setPrinterTimeLimit(kPrinterTimeLimit);
  EXPECT_EQ(cp437ToUtf8(hung.rowBytes(1)).substr(0, 15), "Turn Printer ON") << hung.dump();

  // One fuel line for a plan of four points. The fault shows on row 1, and after the key x the
  // planner starts itself again.
  st.write("FUEL", " 0 \r\n");
  RunResult shortFuel = run("D{wait 1}x");
  EXPECT_EQ(shortFuel.end, RunEnd::kReplaced) << shortFuel.dump();
  EXPECT_EQ(shortFuel.replacedBy, "VIVAVEVO");
  EXPECT_EQ(shortFuel.row(1).substr(0, 4), "# 62");
}

TEST_F(PlanMenusTest, RecallBringsTheLastTypedRouteBack) {
  run(std::string(kTypeRoute) + "{Esc}");
  // With PLAN gone, the log checked at the end can only come from processing the recalled route.
  st.remove("PLAN");
  RunResult shown = run("P{wait 1}");
  EXPECT_EQ(shown.row(5).substr(6, 23), "MAKE CHANGES AS DESIRED");
  EXPECT_EQ(shown.rowBytes(6).substr(6, 22), cp437("Press► [End] = PROCESS"));
  EXPECT_EQ(shown.rowBytes(7).substr(41, 7), " 2.-AAA");

  // End processes the recalled route, the blank passes the next stop, the first Esc leaves the
  // route screen and the second leaves the menu.
  RunResult again = run("P{wait 1}{End}{wait 1} {wait 1}{Esc}{wait 1}{Esc}");
  EXPECT_EQ(again.replacedBy, "ZAROR");
  std::vector<std::string> log = fileLines(st.read("PLAN"));
  auto plan = std::find(log.begin(), log.end(), "PLAN:");
  ASSERT_GE(log.end() - plan, 6);
  EXPECT_EQ(std::vector<std::string>(plan + 2, plan + 6), kMeridianFixLines);
}

TEST_F(PlanMenusTest, CommandLineRequestOfTheStoredRouteIsPrintedLoggedAndEnds) {
  run(std::string(kTypeRoute) + "{Esc}");
  // Both files are removed so that finding them later proves this request printed and logged; the
  // typed run before it had already left an account.
  st.remove("PRINTER.OUT");
  st.remove("ACCOUNT.ING");
  // No keys are given: P comes from the command line, and the run has to end by itself.
  RunResult r = run("", "P X KAAA KCCC");
  EXPECT_EQ(r.end, RunEnd::kExited) << r.dump();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(st.read("TRESULTS.GRF"), "");
  std::vector<std::string> printed = fileLines(st.read("PRINTER.OUT"));
  EXPECT_NE(std::find(printed.begin(), printed.end(), "SYMBOLS:"), printed.end());
  EXPECT_TRUE(st.exists("ACCOUNT.ING"));
}

// The second request meets the file left by the first and must still succeed. The name is typed in
// lower case and found in upper case.
TEST_F(PlanMenusTest, NamedPrintFileTakesASecondRequest) {
  for (int n = 1; n <= 2; ++n) {
    RunResult r = run("", "K out.prn %KAAA %KCCC");
    ASSERT_EQ(r.end, RunEnd::kExited) << n << r.dump();
    EXPECT_EQ(r.exitCode, 0) << n << r.error;
  }
  // Like a DOS print file, it is written anew.
  std::vector<std::string> printed = fileLines(st.read("OUT.PRN"));
  // Appending would leave two "SYMBOLS:" lines after two requests.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), "SYMBOLS:"), 1);
}

TEST_F(PlanMenusTest, CommandLineRequestOfATypedRouteIsPlannedDirectPrintedAndEnds) {
  RunResult r = run("", "K X %KAAA %KCCC");
  EXPECT_EQ(r.end, RunEnd::kExited) << r.error << r.dump();
  std::vector<std::string> log = fileLines(st.read("PLAN"));
  auto plan = std::find(log.begin(), log.end(), "PLAN:");
  ASSERT_GE(log.end() - plan, 4);
  // The two airports stand on neighbouring lines, so no point was put between them.
  EXPECT_EQ(plan[2].substr(11, 5), "%KAAA");
  EXPECT_EQ(plan[3].substr(11, 5), "%KCCC");
  std::vector<std::string> printed = fileLines(st.read("PRINTER.OUT"));
  EXPECT_NE(std::find(printed.begin(), printed.end(), "SYMBOLS:"), printed.end());
  EXPECT_TRUE(st.exists("ACCOUNT.ING"));

  // A printer that fails ends the request with its message, not at the menu.
  RunResult off = run("", "K X %KAAA %KCCC", "false");
  // Exit with code 1 and the printer message as the error: the caller learns the reason without a
  // screen.
  ASSERT_EQ(off.end, RunEnd::kExited) << off.dump();
  EXPECT_EQ(off.exitCode, 1);
  EXPECT_EQ(off.error, "Turn Printer ON");
}

}  // namespace
}  // namespace wd
