/*
 * Runs both listings on a test console and reads the screen back by row, with colours as attribute
 * bytes. The fixture first lets a planning run store its files, so a listing shows what the
 * planner itself wrote; some tests then replace or remove a file before the listing opens it. Each
 * listing ends at a key prompt, so the console gets one late key to let it return.
 */
#include "planner/log/plan_list.h"

#include <gtest/gtest.h>

#include "common/cp437.h"
#include "planner/log/log_test_fixture.h"

namespace wd {
namespace {

using namespace wd::testing;

ConsoleRun anyKey() {
  ConsoleRun r;
  r.keys = "{wait 1}x";  // the prompt discards type-ahead
  return r;
}

int listPlanEntry(const std::string&) {
  listPlan();
  return 0;
}

int listRadiosEntry(const std::string&) {
  listRadios();
  return 0;
}

class PlanListTest : public StationTest {
 protected:
  // A fatal assertion here keeps the test body from running, so no test reads the files of a
  // failed plan.
  void SetUp() override {
    StationTest::SetUp();
    setLogRun(120, 60);
    ASSERT_EQ(runLog(meridianPlan(writeMeridianDatabase()), station).end, RunEnd::kReturned);
  }
};

TEST_F(PlanListTest, PlanListingShowsTitleHeaderAndLinesWithoutTheirMarker) {
  RunResult r = runConsole(listPlanEntry, station, anyKey());
  EXPECT_EQ(r.end, RunEnd::kReturned) << r.dump();
  EXPECT_EQ(r.rowBytes(1).substr(0, 19), cp437("%KAAA-AAA-BBB-%KCCC"));
  EXPECT_EQ(r.attr(1, 1), 0x70);
  EXPECT_EQ(r.rowBytes(2).substr(0, 20), cp437("φTRUE Course   N1234"));
  // Yellow (14) on red (4): 4 x 16 + 14 = 0x4e.
  EXPECT_EQ(r.attr(2, 1), 0x4e);
  EXPECT_EQ(r.rowBytes(3).substr(0, 17), cp437("Way-point │Course"));
  EXPECT_EQ(r.rowBytes(4).substr(0, 25), cp437("%KA    .  │   -   ▐      "));
  EXPECT_EQ(r.rowBytes(5).substr(0, 40), cp437("AAA  113.6│360----▐-------|030▐ 60- 30▐ "));
  EXPECT_EQ(r.row(8), std::string(80, ' '));  // the "_" line
  EXPECT_EQ(r.rowBytes(9).substr(0, 33), cp437("TRUE HDNGS! ADJST MAG VAR ENRTE. "));
  EXPECT_EQ(r.rowBytes(10).substr(0, 20), cp437("HI MEA...=See Chart "));
  EXPECT_EQ(r.rowBytes(24).substr(0, 32), cp437("TRUE HDNGS! ADJST MAG VAR ENRTE."));
}

TEST_F(PlanListTest, LongListingScrollsInsideRows4To23) {
  std::string omni = "THE ROUTE\r\n";
  for (int i = 1; i <= 25; ++i) omni += ".line " + std::to_string(i) + "\r\n";
  station.write("PLANOMNI", omni);
  RunResult r = runConsole(listRadiosEntry, station, anyKey());
  EXPECT_EQ(r.rowBytes(1).substr(0, 9), cp437("THE ROUTE"));
  EXPECT_EQ(r.rowBytes(3).substr(0, 12), cp437("NAV FREQ+FSS"));
  EXPECT_EQ(r.rowBytes(4).substr(0, 8), cp437("line 6  "));
  EXPECT_EQ(r.rowBytes(23).substr(0, 8), cp437("line 25 "));
}

TEST_F(PlanListTest, MissingFileIsFileNotFound) {
  station.remove("PLANOMNI");
  RunResult r = runConsole(listRadiosEntry, station, anyKey());
  EXPECT_EQ(r.end, RunEnd::kError);
  EXPECT_EQ(r.error, "File not found: PLANOMNI");
}

}  // namespace
}  // namespace wd
