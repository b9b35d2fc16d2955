/*
 * Drives the function keys through a scripted console and checks mode labels, armed keys, row 25
 * and the stop. Steps run inside a body that records what it sees in local variables, and most
 * expectations are checked after the run ends. Mode values and the stop count are read from g_run
 * afterwards, so they show the state the last step left.
 */
#include "planner/function_keys.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/console.h"
#include "common/console_harness.h"
#include "common/cp437.h"
#include "planner/run_state.h"
#include "planner/stop.h"

namespace wd {
namespace {

// Run state and key state are both reset before the body, so no test inherits modes or bindings
// from an earlier one.
RunResult runPlannerSteps(const std::function<void()>& body, const TestStation& st, std::string keys = {}) {
  ConsoleRun run;
  run.keys = std::move(keys);
  return runBody([&] {
    resetPlannerRun();
    resetFunctionKeys();
    body();
  }, st, std::move(run));
}

// F6 and F10 are left out because their labels do not depend on the modes.
std::string labels() {
  std::string out;
  for (int k : {5, 7, 8, 9}) out += cp437ToUtf8(modeLabel(k)) + "|";
  return out;
}

TEST(FunctionKeys, StartUpTogglesAndTheirCouplings) {
  // No alert files are written here, so F8 reads N/A although alerts are on.
  TestStation st;
  std::vector<std::string> seen;
  runPlannerSteps([&] {
    initialToggles();
    seen.push_back(labels());
    toggleWinds();  // stored winds on: optimisation off
    seen.push_back(labels());
    toggleOptimise();  // optimisation on: stored winds off
    seen.push_back(labels());
    toggleAlerts();
    toggleRouteMode();
    seen.push_back(labels());
  }, st);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "»winds|optimz|♣ N/A |GREAT CIRCLE|",
                      "«WINDS|NOPTMZ|♣ N/A |GREAT CIRCLE|",
                      "»winds|optimz|♣ N/A |GREAT CIRCLE|",
                      "»winds|optimz|↓LoAlt| RHOMBIC|",
                  }));
  EXPECT_EQ(g_run.routeMode, 1);
  EXPECT_EQ(g_run.alertMode, 1);
}

TEST(FunctionKeys, AlertLabelFollowsTheAlertFiles) {
  TestStation st;
  std::string empty, present;
  // An empty grid file exists but is not usable, so the label must stay N/A.
  st.write("ALERT/TOPO.DB", "");
  runPlannerSteps([&] {
    initialToggles();
    empty = cp437ToUtf8(modeLabel(8));
  }, st);
  // The empty file is still there: one usable grid is enough, and its lower-case name must be
  // found as well.
  st.write("ALERT/tca.db", std::string(120, '\x01'));
  runPlannerSteps([&] {
    initialToggles();
    present = cp437ToUtf8(modeLabel(8));
  }, st);
  EXPECT_EQ(empty, "♣ N/A ");
  EXPECT_EQ(present, "«ALERT");
}

TEST(FunctionKeys, KeySetsBindTheirKeysAndShowTheLabelLine) {
  TestStation st;
  std::vector<std::string> rows;
  std::vector<std::vector<bool>> armed;
  std::vector<uint8_t> numberAttr, labelAttr;
  int flips = 0;
  auto snapshot = [&] {
    rows.push_back(cp437ToUtf8(rowText(screen(), 25)));
    std::vector<bool> a;
    for (int k = 1; k <= 10; ++k) a.push_back(keyArmed(k));
    armed.push_back(a);
    numberAttr.push_back(screenAttr(25, 1));
    // Column 3 is the first cell of the label when F5 leads the row, since "F5" fills columns 1
    // and 2.
    labelAttr.push_back(screenAttr(25, 3));
  };
  RunResult r = runPlannerSteps([&] {
    initialToggles();
    useKeySet(KeySet::kTypedRoute, [&] { ++flips; });
    waitKey();  // F6 flips, F9 toggles while waiting; then "x"
    snapshot();
    {
      KeySetScope processing(KeySet::kProcessing);
      waitKey();  // F9 is not bound here: it arrives as a key
      snapshot();
    }
    // Taken after the scope has closed, to show that its destructor brought the typed-route keys
    // back.
    snapshot();
    useKeySet(KeySet::kStopOnly);
    snapshot();
    useKeySet(KeySet::kNone);
    snapshot();
  }, st, "{F6}{F9}x{wait 1}{F9}");
  // Asserted first, because the indexed checks below need all five snapshots to have been taken.
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
  EXPECT_EQ(flips, 1);
  const std::string blank(80, ' ');
  // Padding counts CP437 bytes, one per screen cell; a glyph such as "»" takes more than one byte
  // in UTF-8 and would leave the line short.
  auto line = [&](const std::string& text) { return text + std::string(80 - cp437(text).size(), ' '); };
  // Start-up gives great circle, so RHOMBIC proves that the F9 press was handled during the wait.
  // Of the two blanks after Flip, one belongs to the label and one separates the keys.
  EXPECT_EQ(rows[0], line("F5»winds F6 Flip  F7optimz F8♣ N/A  F9 RHOMBIC F10►STOP"));
  EXPECT_EQ(rows[1], line("F5»winds F7optimz F10►STOP"));
  // The equality also shows that F9 pressed inside the scope left the route mode alone.
  EXPECT_EQ(rows[2], rows[0]);
  EXPECT_EQ(rows[3], line("F10►STOP"));
  EXPECT_EQ(rows[4], blank);
  auto keys = [](std::initializer_list<int> on) {
    std::vector<bool> a(10, false);
    for (int k : on) a[static_cast<size_t>(k - 1)] = true;
    return a;
  };
  EXPECT_EQ(armed[0], keys({5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(armed[1], keys({5, 7, 10}));
  EXPECT_EQ(armed[2], armed[0]);
  EXPECT_EQ(armed[3], keys({10}));
  EXPECT_EQ(armed[4], keys({}));
  // The label row is in reverse video, the key numbers are not.
  EXPECT_EQ(numberAttr[0], attribute(7, 0));
  EXPECT_EQ(labelAttr[0], attribute(0, 7));
  EXPECT_EQ(labelAttr[4], attribute(7, 0));
}

TEST(FunctionKeys, StopUnwindsAndCounts) {
  TestStation st;
  int stops = 0;
  RunResult r = runPlannerSteps([&] {
    g_run.externalRequest = true;
    for (int i = 0; i < 3; ++i) {
      try {
        // The scope is built anew on each pass, because the stop unwinds it before the catch block
        // runs.
        KeySetScope keys(KeySet::kStopOnly);
        waitKey();
        ADD_FAILURE() << "F10 did not stop";
      } catch (const PlanStop&) {
        ++stops;
      }
    }
  }, st, "{F10}{F10}{F10}");
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
  EXPECT_EQ(stops, 3);
  EXPECT_EQ(g_run.stopCount, 3);
  // The flag was set before the first stop, so a stop must have cleared it.
  EXPECT_FALSE(g_run.externalRequest);
}

}  // namespace
}  // namespace wd
