// VIVAVEVO as a whole, through the headless console.
#include "planner/program/vivavevo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/console.h"
#include "common/console_harness.h"
#include "common/cp437.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/printer.h"
#include "common/station_path.h"
#include "common/station_state.h"
#include "planner/function_keys.h"
#include "planner/log/log_state.h"
#include "planner/messages.h"
#include "planner/planner_testing.h"
#include "planner/program/menu_table.h"
#include "planner/run_state.h"

namespace wd {
namespace {

const char* const kPrograms[] = {"ZAROR", "VIVAVEVO", "AIRPORT", "CHARTER", "IXSCTN", "S", "NAVTLU", "WB"};

// A station with the settings the planner reads and the programs it starts.
class VivavevoTest : public ::testing::Test {
 protected:
  VivavevoTest() {
    testing::writePlannerSettings(st, {.form = "BOS-JFK,Ann Lee,CFI123,N123AB,BOS,JFK,,, 8000 ,1.5,120,,5000,f14,12000"});
    std::string header(17, '\0');
    putInt16(header, 2, 2);
    st.write("OMNI/OMNI.MAG", header + std::string(34, ' '));
    for (const char* p : kPrograms) st.installProgram(p);
  }

  RunResult run(std::string keys, std::string tail = {}, double timeLimit = 3600) {
    ConsoleRun r;
    r.keys = std::move(keys);
    r.tail = std::move(tail);
    r.timeLimit = timeLimit;
    // The station's menu, with the actions the test swapped in.
    return runConsole([this](const std::string& t) { return runPlanner(t, menu_); }, st, std::move(r));
  }

  void setAction(char key, MenuAction action) { menu_[static_cast<size_t>(key - 'A')].action = action; }

  TestStation st;

 private:
  MenuTable menu_ = kFlightPlanMenu;
};

// The UTF-8 of n cells of a row.
std::string cells(const RunResult& r, int row, int col, int n) {
  return cp437ToUtf8(r.rowBytes(row).substr(static_cast<size_t>(col - 1), static_cast<size_t>(n)));
}

LastPlan testPlan() {
  LastPlan plan;
  plan.routeLine = "BOS-PVD-JFK";
  plan.headingRemark = "MAG HDGS!";
  plan.tripSummary = "HI MEA...=See Chart TRIP= 160 nm";
  plan.departureText = "BOSTON";
  plan.destinationText = "NEW YORK";
  return plan;
}

// A computed plan leaves its log for menu D, which prints it.
void computePlan() {
  recordComputedPlan(testPlan());
  writeWholeFile("PLAN", "\x1b@NAV LOG\r\n");
  writeWholeFile("FUEL", "");
}

TEST_F(VivavevoTest, MenuScreenRowsColoursAndGlyphs) {
  RunResult r = run("{Esc}");
  ASSERT_EQ(r.end, RunEnd::kReplaced) << r.dump();
  EXPECT_EQ(r.replacedBy, "ZAROR");
  const uint8_t item = attribute(7, 0), box = attribute(11, 0);

  // Title centred in the 32-column box: (32 - 27) x 0.5 + 2 = 4.5, to 4.
  EXPECT_EQ(r.row(2).substr(0, std::string("┌──N123AB «» FLIGHT PLAN MENU ───┐").size()),
            "┌──N123AB «» FLIGHT PLAN MENU ───┐");
  EXPECT_EQ(r.attr(2, 1), box);
  EXPECT_EQ(r.attr(2, 4), box);
  const char* const items[] = {
      "◄A►  Inflight Billboards",       "◄B►  LIST last Flight Plan",   "◄C►  LIST Radios/Navaids",
      "◄D►  PRINT last Flight Plan",    "◄E►  CHARTMAKER Route Graph",  "◄F►  REVISE / Navaid winds",
      "◄G►     KTAS/ALT/MAA/FUEL",      "◄H►         LOCATION",         "◄I►  ADDITIONAL Auto Routes",
      "◄J►  ATC / Saved ◄K► plans*",    "◄K►  Way-points...MIXED* plan", "◄L►  AUTOMATIC Routing {RNAV}",
      "◄M►  Pure RNAV (Loran 30+ ways)", "◄N►  Process ALTERNATE Route(s)", "◄O►  REPEAT last automatic",
      "◄P►  RECALL last ◄K► image",     "◄Q►  SEARCH Nav/Arpt/Routes",  "◄R►  ¥ AIRPORT Facilities",
      "◄S►  W & B + A/C Performance",
  };
  for (int i = 0; i < 19; ++i) {
    int row = 3 + i;
    std::string text = items[i];
    EXPECT_EQ(cells(r, row, 1, 34), "│" + text + std::string(32 - cp437(text).size(), ' ') + "│") << row;
    EXPECT_EQ(r.attr(row, 1), box) << row;
    EXPECT_EQ(r.attr(row, 2), row == 4 ? attribute(30, 3) : item) << row;
    EXPECT_EQ(r.attr(row, 33), row == 4 ? attribute(30, 3) : item) << row;
  }
  EXPECT_EQ(cells(r, 3, 2, 1), "◄");
  EXPECT_EQ(static_cast<int>(r.rowBytes(3)[1]), 0x11);
  EXPECT_EQ(static_cast<uint8_t>(r.rowBytes(20)[6]), 0x9d);  // ¥
  // " C A P S " covers the selection hint: the letters are upper case.
  EXPECT_EQ(cells(r, 22, 1, 34), "└──────────♣  C A P S  ♣─────────┘");
  EXPECT_EQ(cells(r, 1, 66, 12), " [Esc]►MAIN ");
  EXPECT_EQ(r.attr(1, 66), attribute(0, 7));
  EXPECT_EQ(r.attr(1, 77), attribute(0, 7));

  // The performance box at row 2, column 41 with FAAFORM's values.
  EXPECT_EQ(cells(r, 2, 41, 40), "┌" + std::string() + [] {
    std::string s;
    for (int i = 0; i < 38; ++i) s += "─";
    return s;
  }() + "┐");
  EXPECT_EQ(cells(r, 3, 41, 40), "│ 120kts_5000┌─┘12000'msl « 0 lbs      │");
  // No plan yet: only the route tag on row 24, nothing on row 23 and row 25.
  EXPECT_EQ(trimRight(r.row(24)), "◄Route");
  EXPECT_EQ(r.attr(24, 1), attribute(11, 2));
  EXPECT_EQ(trimRight(r.row(23)), "");
  EXPECT_EQ(trimRight(r.row(25)), "");
  EXPECT_FALSE(r.screen.cursorVisible);
  // The start-up toggles: great circle, alerts on, optimisation on, stored winds off.
  EXPECT_EQ(g_run.routeMode, -1);
  EXPECT_EQ(g_run.alertMode, -1);
  EXPECT_EQ(g_run.optimiseMode, -1);
  EXPECT_EQ(g_run.windsMode, -1);
}

TEST_F(VivavevoTest, MenuShowsTheLastPlanOrAPendingStatusMessage) {
  setAction('K', computePlan);
  setAction('L', [] { setStatusMessage("KBOSX ???"); });
  RunResult shown = run("K", {}, 10);  // the menu again, waiting for a key
  ASSERT_EQ(shown.end, RunEnd::kTimeLimit) << shown.dump();
  EXPECT_EQ(trimRight(shown.row(1)).substr(0, 9), "MAG HDGS!");
  EXPECT_EQ(shown.attr(1, 1), attribute(12, 0));
  EXPECT_EQ(trimRight(shown.row(23)), "HI MEA...=See Chart TRIP= 160 nm");
  EXPECT_EQ(shown.attr(23, 1), attribute(13, 0));
  EXPECT_EQ(trimRight(shown.row(24)), "BOS-PVD-JFK◄Route");
  EXPECT_EQ(shown.attr(24, 1), attribute(11, 2));

  RunResult message = run("L{wait 1}{Esc}");
  ASSERT_EQ(message.end, RunEnd::kReplaced);
  // The message replaces the remark; the screen was cleared again for it.
  EXPECT_EQ(cells(message, 1, 1, 9), "KBOSX ???");
  EXPECT_EQ(message.attr(1, 1), attribute(0, 7));
  EXPECT_EQ(trimRight(message.row(24)), "");
  EXPECT_EQ(cells(message, 1, 66, 12), " [Esc]►MAIN ");
}

TEST_F(VivavevoTest, UpperCaseSelectsAtOnceLowerCaseIsIgnoredArrowsMoveWithATone) {
  RunResult lower = run("ae{Esc}");
  EXPECT_EQ(lower.replacedBy, "ZAROR");
  RunResult upper = run("E");
  EXPECT_EQ(upper.replacedBy, "CHARTER");
  EXPECT_EQ(upper.keysLeft, "");

  // From B up to A, wrap to S, up to R: AIRPORT. Tones of row + 100 Hz.
  RunResult arrows = run("{Up}{Up}{Up}{Enter}");
  EXPECT_EQ(arrows.replacedBy, "AIRPORT");
  ASSERT_EQ(arrows.tones.size(), 3u);
  EXPECT_EQ(arrows.tones[0].hz, 103);
  EXPECT_EQ(arrows.tones[1].hz, 121);
  EXPECT_EQ(arrows.tones[2].hz, 120);
  EXPECT_DOUBLE_EQ(arrows.tones[0].ticks, 0.1);
  // The moved highlight is 11 on 3; the row it left is back to 7 on 0.
  EXPECT_EQ(arrows.attr(20, 2), attribute(11, 3));
  EXPECT_EQ(arrows.attr(21, 2), attribute(7, 0));
  EXPECT_EQ(arrows.attr(4, 2), attribute(7, 0));

  RunResult wrapDown = run("{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}"
                           "{Down}{Down}{Down}{Down}{Enter}");  // 18 down from B: back to A
  EXPECT_EQ(wrapDown.replacedBy, "AIRPORT");

  const std::pair<const char*, const char*> starts[] = {
      {"A", "AIRPORT"}, {"H", "IXSCTN"}, {"I", "S"}, {"Q", "NAVTLU"}, {"R", "AIRPORT"}, {"S", "WB"}};
  for (const auto& [key, program] : starts) EXPECT_EQ(run(key).replacedBy, program) << key;
}

TEST_F(VivavevoTest, IdleMenuStartsZarorAfterTenMinutes) {
  RunResult idle = run("{wait 599}a{wait 30}b", {}, 3600);
  EXPECT_EQ(idle.end, RunEnd::kReplaced);
  EXPECT_EQ(idle.replacedBy, "ZAROR");
  EXPECT_NEAR(idle.elapsed, 600, 0.01);  // ignored keys do not move the deadline
  EXPECT_EQ(idle.keysLeft, "b");
}

TEST_F(VivavevoTest, ItemsOfLaterPartsReturnToTheMenu) {
  // Keys typed during an action are discarded.
  RunResult r = run("J{wait 1}{Esc}");
  EXPECT_EQ(r.end, RunEnd::kReplaced);
  EXPECT_EQ(r.replacedBy, "ZAROR");
  EXPECT_EQ(r.keysLeft, "");
}

TEST_F(VivavevoTest, PerformanceEntryLimits) {
  // 2001 and a negative number are asked again; 60000 ft becomes 530 and
  // "53000"; an empty answer keeps the maximum altitude.
  RunResult r = run("G2001{Enter}-5{Enter}2000{Enter}60000{Enter}{Enter}{Esc}");
  ASSERT_EQ(r.end, RunEnd::kReplaced) << r.dump();
  EXPECT_EQ(g_run.performance.trueAirspeed, 2000);
  EXPECT_EQ(g_run.performance.trueAirspeedText, "2000");
  EXPECT_EQ(g_run.performance.initialAltitude, 530);
  EXPECT_EQ(g_run.performance.initialAltitudeText, "53000");
  EXPECT_EQ(g_run.performance.maximumAltitude, 120);
  EXPECT_EQ(g_run.performance.maximumAltitudeText, "12000");
  EXPECT_EQ(cells(r, 3, 43, 33), "2000kts_53000┌─┘12000'msl « 0 lbs");

  RunResult prompts = run("G1");  // waiting in the first prompt
  EXPECT_EQ(cells(prompts, 3, 43, 26), "KTAS @ sl (Std):         1");
  RunResult second = run("G{Enter}9");
  EXPECT_EQ(cells(second, 3, 43, 26), "INITIAL FIX ALT (msl):   9");
  RunResult noFuel = run("G{Enter}{Enter}{Enter}", {}, 10);  // no fuel-burn data: no fuel prompt
  EXPECT_EQ(noFuel.end, RunEnd::kTimeLimit);
  EXPECT_EQ(cells(noFuel, 3, 43, 6), "120kts");
}

TEST_F(VivavevoTest, FuelBurnDataAndTheFuelOnBoard) {
  st.write("N123AB.FB", "N123AB,SKYHAWK,CESSNA,C172,/U, 1900 , 7 , 318 , 60 , 0 , 110 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , "
                        "0 , 0 \r\n");
  // The fuel remark greets the pilot on row 1 of the first menu.
  RunResult start = run("");
  EXPECT_EQ(start.row(1).substr(0, 27), "N123AB =CESSNA SKYHAWK C172");
  EXPECT_EQ(g_run.performance.fuelOnBoard, 318);
  RunResult r = run("G{Enter}{Enter}{Enter}250{Enter}{wait 1}{Esc}");
  ASSERT_EQ(r.end, RunEnd::kReplaced) << r.dump();
  EXPECT_EQ(g_run.performance.fuelOnBoard, 250);
  EXPECT_EQ(g_fuel.remaining, 250);
  EXPECT_EQ(g_fuel.departureWeight, 1900 + 250 - 7);
  EXPECT_EQ(cells(r, 3, 43, 33), "120kts_5000┌─┘12000'msl « 250 lbs");
  g_fuel = FuelState{};
}

void waitUnderStopKey() {
  KeySetScope keys(KeySet::kProcessing);
  waitKey();
}

TEST_F(VivavevoTest, TheNineteenthStopRestartsThePlanner) {
  setAction('K', waitUnderStopKey);
  std::string eighteen;
  for (int i = 0; i < 18; ++i) eighteen += "K{wait 1}{F10}{wait 1}";
  RunResult r = run(eighteen + "{Esc}");
  EXPECT_EQ(r.replacedBy, "ZAROR");
  EXPECT_EQ(g_run.stopCount, 18);

  RunResult restart = run(eighteen + "K{wait 1}{F10}{wait 1}{Esc}");
  ASSERT_EQ(restart.end, RunEnd::kReplaced) << restart.dump();
  EXPECT_EQ(restart.replacedBy, "VIVAVEVO");
  EXPECT_EQ(restart.replacedTail, "");
  EXPECT_EQ(cells(restart, 3, 43, 31), "PLANs SAVED...Conditional RESET");
}

TEST_F(VivavevoTest, UsageLogOnlyAfterAComputedPlan) {
  RunResult none = run("{wait 60}{Esc}", "K X X X");
  EXPECT_EQ(none.replacedBy, "ZAROR");
  EXPECT_FALSE(st.exists("TIME.ING"));
  EXPECT_FALSE(st.exists("ACCOUNT.ING"));

  setAction('K', computePlan);
  RunResult logged = run("K{wait 120}{Esc}", "K X,Y");
  EXPECT_EQ(logged.replacedBy, "ZAROR");
  ASSERT_FALSE(logged.tones.empty());
  EXPECT_EQ(logged.tones.back().hz, 200);
  EXPECT_DOUBLE_EQ(logged.tones.back().ticks, 2);

  std::string time = st.read("TIME.ING");
  size_t first = time.find(',');
  ASSERT_NE(first, std::string::npos) << time;
  EXPECT_NEAR(val(time.substr(0, first)), 36120.11, 0.005);  // 120 s and the tone
  EXPECT_EQ(time.substr(first),
            ", 36000 ,10:02:00,10:00:00,Ann Lee,CFI123,12-20-2026,06-30-2026,08:00:00,BOSTON to NEW YORK,"
            "N123AB,K1,note7\r\n");
  EXPECT_EQ(st.read("ACCOUNT.ING"),
            "Ann Lee,CFI123,12-20-2026,06-30-2026,08:00:00,K1, 3,10:00:00,K X Y,note7,BOSTON to NEW YORK,N123AB\r\n");

  // The shell reads the record back field by field.
  LastRun last = readLastRun();
  EXPECT_EQ(last.startSeconds, 36000);
  EXPECT_EQ(last.route, "BOSTON to NEW YORK");
  EXPECT_EQ(last.settingsText7, "note7");

  // Another run appends; the location program is started without a log.
  run("K{wait 1}A");
  std::string account = st.read("ACCOUNT.ING");
  EXPECT_EQ(std::count(account.begin(), account.end(), '\n'), 2);
  st.remove("TIME.ING");
  RunResult location = run("K{wait 1}H");
  EXPECT_EQ(location.replacedBy, "IXSCTN");
  EXPECT_FALSE(st.exists("TIME.ING"));
}

void printUnderStopKey() {
  Printer printer("LPT1:");
  ActivePrintout printing(printer);
  printer.write("NAV LOG");
  KeySetScope keys(KeySet::kStopOnly);
  waitKey();
  printer.write(" and the rest");
}

TEST_F(VivavevoTest, StopDuringAPrintOutEndsItWithAFormFeed) {
  setAction('D', printUnderStopKey);
  setAction('K', printUnderStopKey);
  RunResult r = run("D{wait 1}{F10}{wait 1}K{wait 1}{F10}{wait 1}{Esc}");
  EXPECT_EQ(r.replacedBy, "ZAROR");
  EXPECT_EQ(g_run.stopCount, 2);
  EXPECT_EQ(g_run.printer, nullptr);
  // Only the stop of menu D feeds the page out.
  EXPECT_EQ(st.read("PRINTER.OUT"), "NAV LOG\fNAV LOG");
}

void failWith62() { raise(kInputPastEnd); }
void failWith11() { raise(kDivisionByZero); }
void failWithPrinter() { raise(kDeviceFault); }

TEST_F(VivavevoTest, ErrorHandlerMessages) {
  setAction('K', failWith62);
  setAction('L', failWith11);
  setAction('M', failWithPrinter);
  RunResult pastEnd = run("K{wait 1}x");
  ASSERT_EQ(pastEnd.end, RunEnd::kReplaced) << pastEnd.dump();
  EXPECT_EQ(pastEnd.replacedBy, "VIVAVEVO");
  EXPECT_EQ(cells(pastEnd, 1, 1, 4), "# 62");
  EXPECT_EQ(pastEnd.attr(1, 1), attribute(0, 7));
  EXPECT_EQ(trimRight(cells(pastEnd, 1, 66, 15)), "");  // the prompt erased after the key

  RunResult waiting = run("L");  // at the prompt
  EXPECT_EQ(waiting.end, RunEnd::kKeysExhausted);
  EXPECT_EQ(cells(waiting, 1, 1, 29), "Segment = 0 nm. Do not graph!");
  EXPECT_EQ(cells(waiting, 1, 66, 14), "STRIKE ANY KEY");
  EXPECT_EQ(waiting.attr(1, 66), attribute(16, 7));
  ASSERT_FALSE(waiting.tones.empty());  // the bell

  // Typed-ahead keys are discarded before the prompt.
  RunResult flushed = run("Labc");
  EXPECT_EQ(flushed.end, RunEnd::kKeysExhausted);
  EXPECT_EQ(flushed.keysLeft, "");

  // A printer error counts as a stop and returns to the menu with its message.
  RunResult printer = run("M{Esc}");
  EXPECT_EQ(printer.replacedBy, "ZAROR");
  EXPECT_EQ(cells(printer, 1, 1, 15), "Turn Printer ON");
  EXPECT_EQ(g_run.stopCount, 1);

  // Serving an external request, an error ends the program.
  RunResult request = run("{wait 1}x", "K X KBOS KJFK");
  EXPECT_EQ(request.end, RunEnd::kExited);
  EXPECT_EQ(request.exitCode, 1);
}

TEST_F(VivavevoTest, CommandLineRequestsNeverWaitForAKey) {
  // Each would stop at a prompt or at the menu with somebody at the desk;
  // run from the command line each ends at once with its reason.
  const std::pair<const char*, const char*> cases[] = {
      {"K X KBOS KJFK", "File missing!"},  // the error handler's prompt (no intersection files)
      {"B X KBOS KJFK", "File missing!"},  // no plan to list
      {"G X KBOS KJFK", "no plan computed"},  // menu G keeps every value
      {"F X KBOS KJFK", "no plan computed"},
  };
  for (const auto& [tail, reason] : cases) {
    RunResult r = run("", tail);
    ASSERT_EQ(r.end, RunEnd::kExited) << tail << r.dump();
    EXPECT_EQ(r.exitCode, 1) << tail;
    EXPECT_EQ(r.error, reason) << tail;
    EXPECT_LT(r.elapsed, 5) << tail;
  }
  EXPECT_EQ(g_run.performance.trueAirspeed, 120);
}

TEST_F(VivavevoTest, MissingSettingsFileGivesFileMissing) {
  for (const char* file : {"FAAFORM", "ID.ING", "VARIABLE.ING", "OMNI/OMNI.MAG"}) {
    std::string bytes = st.read(file);
    st.remove(file);
    RunResult r = run("{wait 1}x");
    st.write(file, bytes);
    ASSERT_EQ(r.end, RunEnd::kReplaced) << file << "\n" << r.dump();
    EXPECT_EQ(cells(r, 1, 1, 13), "File missing!") << file;
    // Restarting could only fail the same way: back to the shell.
    EXPECT_EQ(r.replacedBy, "ZAROR") << file;
  }
  st.write("FAAFORM", "a,b,c\r\n");  // short
  EXPECT_EQ(cells(run("{wait 1}x"), 1, 1, 4), "# 62");
}

void recordRequestItem() {
  g_run.word6 = std::string(1, static_cast<char>('A' + g_run.menuChoice - 1));
}

TEST_F(VivavevoTest, PasteSelectsMenuJAndAComputedRequestIsFinished) {
  setAction('J', recordRequestItem);
  st.write("PASTE", std::string("KBOS          KJFK          "));
  RunResult r = run("{Esc}", "X");
  EXPECT_EQ(r.replacedBy, "ZAROR");
  EXPECT_EQ(g_run.word6, "J");
  EXPECT_FALSE(st.exists("PASTE"));

  // A request from PASTE: the graph file is emptied, the menu comes back.
  setAction('J', computePlan);
  st.write("PASTE", std::string("KBOS          KJFK          "));
  st.write("TRESULTS.GRF", "old graph");
  RunResult paste = run("{Esc}");
  EXPECT_EQ(paste.replacedBy, "ZAROR");
  EXPECT_EQ(st.read("TRESULTS.GRF"), "");
  EXPECT_FALSE(g_run.externalRequest);

  // A request from the command line ends the program after logging.
  setAction('L', computePlan);
  st.remove("ACCOUNT.ING");
  RunResult command = run("", "L X KBOS KJFK");
  EXPECT_EQ(command.end, RunEnd::kExited);
  EXPECT_EQ(command.exitCode, 0);
  EXPECT_TRUE(st.exists("ACCOUNT.ING"));
}

TEST_F(VivavevoTest, CommandLineAndPasteCannotLeaveTheStation) {
  std::filesystem::path outside = std::filesystem::path(st.dir()).parent_path();
  const std::string evil = "wingdesk-evil-" + std::to_string(::getpid());
  setAction('K', computePlan);
  RunResult r = run("", "K ../" + evil + " ;sh_-c_id,$(id) ../" + evil + " /bin/sh");
  EXPECT_EQ(r.end, RunEnd::kExited);  // the request was refused
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.ran.empty());
  EXPECT_EQ(g_run.printerDevice, "LPT1:");
  EXPECT_FALSE(std::filesystem::exists(outside / evil));
  RunResult computed = run("", "K X ;sh_-c_id,$(id) ../" + evil + " /bin/sh");
  EXPECT_EQ(computed.end, RunEnd::kExited);  // the request was computed and ended
  EXPECT_TRUE(computed.ran.empty());
  EXPECT_FALSE(std::filesystem::exists(outside / evil));

  // A mode key names a menu item at most; PASTE texts are only texts.
  st.write("PASTE", std::string("../../x       /bin/sh       "));
  RunResult paste = run("{wait 1}{Esc}", "/bin/sh");
  EXPECT_EQ(paste.replacedBy, "ZAROR");
  EXPECT_TRUE(paste.ran.empty());
  // Menu J took it as its first route word, a waypoint of five characters.
  EXPECT_EQ(g_run.departureText, "../..");

  // Every ACCOUNT.ING line keeps its 12 fields whatever the command line holds.
  std::string account = st.read("ACCOUNT.ING");
  EXPECT_EQ(std::count(account.begin(), account.end(), ','), 11) << account;
}

}  // namespace
}  // namespace wd
