// Menu F through the whole planner: a navaid's winds shown, one level
// revised and stored into WINDSALO, and the lines refused.
#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/cp437.h"
#include "planner/log/log_test_fixture.h"
#include "planner/log/wind_test_support.h"
#include "planner/program/vivavevo.h"

namespace wd {
namespace {

class NavaidWindsTest : public ::testing::Test {
 protected:
  NavaidWindsTest() {
    st.write("VARIABLE.ING", "5,0,12\r\n12-19-2026,06-30-2026,08:00:00,x,TEST FIELD,K1,note7\r\n");
    st.write("ID.ING", "JANE PILOT,CERT123,N12345AB\r\n");
    st.write("FAAFORM", "X,JANE PILOT,CERT123,N12345AB,,,,, 0 ,0,120,,6000,IFR,12000,\x9f\r\n");
    for (const char* p : {"ZAROR", "VIVAVEVO"}) st.installProgram(p);
    setStationDir(st.dir());
    testing::writeMeridianDatabase();  // AAA on list line 1, BBB on line 2
    // BBB: 6000 ft 270/20/+03.
    st.write("WINDSALO", padRight("20 09 V", 108) +
                             testing::windsRecordBytes({"", "", testing::slot("270", "20", "+03")}));
  }

  RunResult run(std::string keys) {
    ConsoleRun r;
    r.keys = std::move(keys);
    r.timeLimit = 300;
    return runConsole(vivavevoMain, st, std::move(r));
  }

  // Slot `level` of WINDSALO record n.
  std::string slotOf(int n, int level) {
    return st.read("WINDSALO").substr(static_cast<size_t>((n - 1) * 108 + (level - 1) * 9), 9);
  }

  TestStation st;
};

TEST_F(NavaidWindsTest, ShowsTheNavaidAndStoresTheRevisedLevel) {
  RunResult shown = run("F{wait 1}BBB{Enter}{wait 1}");
  EXPECT_EQ(cp437ToUtf8(shown.rowBytes(21).substr(37, 17)), "270│ 20│+03│ 6000");
  EXPECT_NE(shown.row(19).find("BBB 113.65"), std::string::npos);
  EXPECT_NE(shown.row(19).find("{41 00'00'' - 090 00'00''}"), std::string::npos);
  EXPECT_NE(shown.row(7).find("  6000' 270│ 20│+03"), std::string::npos) << shown.dump();

  // 9000 ft typed over the line: the wind goes into that level.
  RunResult r = run("F{wait 1}BBB{Enter}{wait 1}250 35-05 9000{End}{wait 1}{Enter}{wait 1}{Esc}");
  ASSERT_EQ(r.end, RunEnd::kReplaced) << r.dump();
  EXPECT_EQ(slotOf(2, 4), "250 35-05");
  EXPECT_EQ(slotOf(2, 3), "270 20+03");  // the level shown first is kept
  EXPECT_EQ(slotOf(1, 1), "20 09 V  ");
}

TEST_F(NavaidWindsTest, RefusedLines) {
  // A direction above 360 is not stored.
  RunResult dir = run("F{wait 1}BBB{Enter}{wait 1}361{End}{wait 1}");
  EXPECT_NE(dir.row(1).find("WIND DIR>360"), std::string::npos) << dir.dump();
  EXPECT_EQ(slotOf(2, 3), "270 20+03");
  // An altitude above 53000 ft is taken as 53000 ft, and said.
  RunResult alt = run("F{wait 1}BBB{Enter}{wait 1}250 99-6060000{End}{wait 1}");
  EXPECT_NE(alt.row(1).find("ALT> 53"), std::string::npos) << alt.dump();
  EXPECT_EQ(slotOf(2, 12), "250 99-60");
  // A navaid not on file.
  RunResult none = run("F{wait 1}QQQ{Enter}{wait 1}");
  EXPECT_NE(none.row(1).find("QQQ ???"), std::string::npos);
  // Esc in the wind line goes back to the menu with nothing stored.
  RunResult esc = run("F{wait 1}BBB{Enter}{wait 1}111{Esc}{wait 1}");
  EXPECT_NE(esc.row(2).find("FLIGHT PLAN MENU"), std::string::npos);
  EXPECT_EQ(slotOf(2, 3), "270 20+03");
}

TEST_F(NavaidWindsTest, FieldsThatAreNotWindsAreRefused) {
  // Typed over the 6000 ft line "270|020|+03| 6000" from its first column;
  // the editor steps over the separators.
  struct {
    const char* typed;
    const char* message;  // "" = stored
    const char* slot;     // slot 3 of BBB afterwards
  } cases[] = {
      {"XYZ", "WIND DIR 0-360", "270 20+03"},
      {"27O", "WIND DIR 0-360", "270 20+03"},
      {"-10", "WIND DIR 0-360", "270 20+03"},
      {"2702O", "WIND KTS 0-999", "270 20+03"},
      {"270-20", "WIND KTS 0-999", "270 20+03"},
      {"2701 5", "WIND KTS 0-999", "270 20+03"},
      {"270020+X3", "TEMP +/-99", "270 20+03"},
      {"2700203+ ", "TEMP +/-99", "270 20+03"},
      {"270020ABC", "TEMP +/-99", "270 20+03"},
      {"270020503", "TEMP +/-99", "270 20+03"},
      {"361", "WIND DIR>360", "270 20+03"},
      {"360999-45", "", "360999-45"},
      {"000000+00", "", "000000+00"},
      {"010005  5", "", "010005  5"},
  };
  for (const auto& c : cases) {
    st.write("WINDSALO", padRight("20 09 V", 108) +
                             testing::windsRecordBytes({"", "", testing::slot("270", "20", "+03")}));
    RunResult r = run(std::string("F{wait 1}BBB{Enter}{wait 1}") + c.typed + "{End}{wait 1}");
    if (*c.message)
      EXPECT_NE(r.row(1).find(c.message), std::string::npos) << c.typed << "\n" << r.dump();
    else
      EXPECT_EQ(r.row(1).find("WIND"), std::string::npos) << c.typed << "\n" << r.dump();
    EXPECT_EQ(slotOf(2, 3), c.slot) << c.typed;
  }
}

TEST_F(NavaidWindsTest, ACommandLineRequestDoesNotWait) {
  ConsoleRun r;
  r.tail = "F X AAA BBB";
  r.timeLimit = 60;
  RunResult res = runConsole(vivavevoMain, st, r);
  EXPECT_EQ(res.end, RunEnd::kExited);
  EXPECT_NE(res.end, RunEnd::kKeysExhausted);
}

}  // namespace
}  // namespace wd
