/*
 * Resolves filed intersections, typed DME entries and fixes defined by the pilot against the
 * Chicago test database on a scripted console, then checks what they leave behind. A case hands
 * run() a body and its keys; the body fills plan entries and resolves them, and the checks read
 * the plan, the status message, the NAMEDME file and the captured screen. A run whose keys give
 * out at a prompt ends as kKeysExhausted, which is how a waiting screen is examined. An end of
 * kReturned therefore also shows that no prompt was left waiting.
 */
#include "planner/route/find_xsctn.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/console.h"
#include "common/console_harness.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/sphere.h"
#include "navdb/chicago_test_fixture.h"
#include "navdb/run_navaid_list.h"
#include "planner/run_state.h"

namespace wd {
namespace {

// Element values as a body leaves them; the body runs on the Chicago
// station with the keys given.
class FindXsctnTest : public ::testing::Test {
 protected:
  FindXsctnTest() {
    setStationDir(st.dir());
    testing::writeChicagoDatabase();
  }

  // The plan is replaced just before the body is called, so entries and flags such as
  // automaticRouting have to be set in the body; set before run() they are lost. The plan is a
  // member, so its values stay readable after the run until the next run() clears them.
  RunResult run(const std::function<void()>& body, std::string keys = {}) {
    ConsoleRun r;
    r.keys = std::move(keys);
    return runBody([&] {
      resetPlannerRun();
      forgetRunNavaidList();
      plan = Plan{};
      body();
    }, st, std::move(r));
  }

  // The index record of a name in the fixture's XSCTN.V.
  long indexRecordOf(const std::string& name) const {
    std::string index = st.read("XSCTN/XSCTN.V");
    // Names lie end to end in 5 bytes each, and records count from 1: a name found at offset 10 is
    // record 10 / 5 + 1 = 3.
    return static_cast<long>(index.find(padRight(name, 5)) / 5) + 1;
  }

  // Row and column count from 1. The cut is made on the CP437 bytes, one per screen cell, and
  // converted afterwards; in UTF-8 a shade or arrow takes several bytes and n would no longer
  // count cells.
  static std::string cells(const RunResult& r, int row, int col, int n) {
    return cp437ToUtf8(r.rowBytes(row).substr(static_cast<size_t>(col - 1), static_cast<size_t>(n)));
  }

  TestStation st;
  Plan plan;
};

// Position of ORD in arc-seconds: 41 59 15 is 151155 and 87 54 17 is 316457, whole numbers that a
// float holds exactly.
const float kOrdLat = 41 * 3600 + 59 * 60 + 15, kOrdLon = 87 * 3600 + 54 * 60 + 17;

TEST_F(FindXsctnTest, PositionIntersectionTextAndTone) {
  RunResult r = run([&] {
    plan.entry[2] = "PLANO";
    resolveIntersection(plan, 2);
  });
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error << r.dump();
  // The element number shows up twice, as " 2" after the # and as 10002 at the end, directly
  // behind the longitude 875417.
  EXPECT_EQ(plan.entry[2], "<PLANO   # 2...xlatlon415907 87541710002");
  // The mark starts at offset 15: 1 for "<", 5 for the name, 3 blanks, "#", 2 for the number and 3
  // dots. Readers cut this text by position, so a shift of one byte would break them.
  EXPECT_EQ(plan.entry[2].substr(15, 7), "xlatlon");
  EXPECT_EQ(plan.latitude[2], 41 * 3600 + 59 * 60 + 7);
  EXPECT_EQ(plan.longitude[2], kOrdLon);
  EXPECT_EQ(plan.asEntered[2], "PLANO");
  EXPECT_EQ(plan.variation[2], "");
  EXPECT_FALSE(plan.nameDmeStarted);
  ASSERT_EQ(r.tones.size(), 1u);
  // The pitch gives away which index record was matched, so this also checks the look-up itself.
  EXPECT_EQ(r.tones[0].hz, indexRecordOf("PLANO") + 100);
  EXPECT_DOUBLE_EQ(r.tones[0].ticks, 1);
}

TEST_F(FindXsctnTest, DmeIntersectionPlacedOnTheTrueRadial) {
  RunResult r = run([&] {
    plan.entry[3] = "DMEAA";
    resolveIntersection(plan, 3);
  });
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error << r.dump();
  const std::string& e = plan.entry[3];
  // The 270 radial of ORD with 2 W is 268 true, 25 nm out.
  Leg leg = greatCircleLeg(kOrdLat, kOrdLon, plan.latitude[3], plan.longitude[3]);
  EXPECT_NEAR(leg.distance, 25 * 1852, 2);
  EXPECT_NEAR(leg.course, 268, 0.05);
  EXPECT_EQ(e, "<270ORD1365DMEfix" + latLonText(plan.longitude[3], plan.latitude[3]) + "    3" + "10003" +
                   " 650" + "25 ");
  // 1 + 3 + 3 + 4 + 6 for the mark, radial, navaid, frequency and "DMEfix", 13 for the position,
  // then 5 + 5 + 4 + 3 make 47.
  EXPECT_EQ(e.size(), 47u);
  EXPECT_EQ(plan.variation[3], " 2W");
  EXPECT_EQ(plan.asEntered[3], "DMEAA");
  EXPECT_EQ(st.read("NAMEDME"), "DMEAA|270|ORD|25 |113.65| 84\r\n");
}

// One point, 25 nm out on the 270 radial of ORD, is reached in three ways: as a typed entry with
// the distance first, as an answer to the define prompt with the radial first, and from the file.
// The positions must be equal to the bit, not just near.
TEST_F(FindXsctnTest, DmeEntryAndDefinedFixGiveOnePosition) {
  float lat[3], lon[3];
  RunResult r = run(
      [&] {
        plan.entry[1] = "025270ORD";
        resolveDmeEntry(plan, 1);
        plan.entry[2] = "ABCD ";  // not on file: the pilot defines it
        resolveIntersection(plan, 2);
        plan.entry[3] = "DMEAA";
        resolveIntersection(plan, 3);
        for (size_t i = 1; i <= 3; ++i) lat[i - 1] = plan.latitude[i], lon[i - 1] = plan.longitude[i];
      },
      "270ORD025{Enter}");
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error << r.dump();
  EXPECT_EQ(plan.entry[1], "<-dme-270ORD1365DMEfix" + latLonText(lon[0], lat[0]) + "    3" + "10001" + " 650" + "025");
  // The typed entry has "<-dme-" where a named fix has "<", 5 bytes more than the 47 of that form.
  EXPECT_EQ(plan.entry[1].size(), 52u);
  EXPECT_EQ(plan.entry[2], "<270ORD1365DMEfix" + latLonText(lon[0], lat[0]) + "    3" + "10002" + " 650" + "025");
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(lat[i], lat[0]) << i;
    EXPECT_EQ(lon[i], lon[0]) << i;
  }
  EXPECT_EQ(plan.asEntered[1], "025270ORD");
  EXPECT_EQ(plan.currentNavaid.state, "IL");
  EXPECT_EQ(plan.currentNavaid.name, "NAV ORD   ");
  EXPECT_EQ(plan.currentNavaid.elevation, 650);
  EXPECT_EQ(plan.currentNavaid.dmeText, "025");
  EXPECT_FLOAT_EQ(plan.currentNavaid.dmeMetres, 25 * 1852.0f);
  EXPECT_TRUE(plan.dmeEntries);
  // Lines are added in the order the fixes were resolved. A typed entry has no name and goes in as
  // "-dme-", and the distance keeps the width it came with, "025" typed or "25 " from the file.
  EXPECT_EQ(st.read("NAMEDME"),
            "-dme-|270|ORD|025|113.65| 84\r\nABCD |270|ORD|025|113.65| 84\r\nDMEAA|270|ORD|25 |113.65| 84\r\n");
}

// The six characters of 270ORD are too few, so the prompt comes up again; in the first run the
// keys end there and the screen is seen as it waits.
TEST_F(FindXsctnTest, DefinePromptAsksAgainUntilNineCharacters) {
  RunResult waiting = run(
      [&] {
        // Row 1 is filled beforehand so that the check for blanks after column 26 proves the
        // prompt clears the old text.
        putText(screen(), 1, 1, std::string(80, 'e'), attribute(0, 7));
        findXsctn(plan, "ABCD");
      },
      "270ORD{Enter}");
  ASSERT_EQ(waiting.end, RunEnd::kKeysExhausted);
  EXPECT_EQ(cells(waiting, 1, 1, 26), "►Enter Fix or modify Plan.");
  EXPECT_EQ(waiting.attr(1, 1), attribute(0, 7));
  EXPECT_EQ(cells(waiting, 1, 27, 53), std::string(53, ' '));  // the editor's help is gone
  EXPECT_EQ(waiting.attr(1, 79), attribute(0, 7));
  EXPECT_EQ(cells(waiting, 5, 20, 9), "RadVorDme");
  EXPECT_EQ(cells(waiting, 6, 5, 24), "Define ABCD :  ▒▒▒▓▓▓░░░");
  EXPECT_EQ(waiting.screen.row, 6);
  // The prompt text starts in column 5 and is 15 cells long, which puts the cursor on column 20,
  // the first of the nine answer cells.
  EXPECT_EQ(waiting.screen.col, 20);

  FixValues fix;
  // The second answer is typed in lower case and comes back in upper case.
  RunResult answered = run([&] { fix = findXsctn(plan, "ABCD"); }, "270ORD{Enter}270ord025{Enter}");
  ASSERT_EQ(answered.end, RunEnd::kReturned);
  EXPECT_EQ(fix.fixText, "       270ORD025");
  EXPECT_EQ(fix.navaid, "ORD");
  // The prompt's rows are put back.
  EXPECT_EQ(cells(answered, 6, 5, 24), std::string(24, ' '));
  EXPECT_FALSE(answered.screen.cursorVisible);
}

TEST_F(FindXsctnTest, NoAnswerOrAutomaticRoutingAbandons) {
  bool abandoned = false;
  RunResult empty = run(
      [&] {
        try {
          findXsctn(plan, "ABCD");
        } catch (const PlanAbandoned&) {
          abandoned = true;
        }
      },
      "{Enter}");
  EXPECT_TRUE(abandoned);
  // The name was passed with four letters; the message carries it blank-padded to 5.
  EXPECT_EQ(g_run.statusMessage, "Unable to locate ABCD ");

  abandoned = false;
  RunResult automatic = run([&] {
    plan.automaticRouting = true;
    try {
      findXsctn(plan, "ABCD");
    } catch (const PlanAbandoned&) {
      abandoned = true;
    }
  });
  EXPECT_EQ(automatic.end, RunEnd::kReturned);  // no prompt
  EXPECT_TRUE(abandoned);
  EXPECT_EQ(g_run.statusMessage, "Unable to locate ABCD ");

  abandoned = false;
  run([&] {
    // The radial 270 is valid, so the entry passes that check and fails only when the navaid is
    // looked up.
    plan.entry[1] = "025270XXX";
    try {
      resolveDmeEntry(plan, 1);
    } catch (const PlanAbandoned&) {
      abandoned = true;
    }
  });
  EXPECT_TRUE(abandoned);
  EXPECT_EQ(g_run.statusMessage, "XXX missing");
}

TEST_F(FindXsctnTest, Radial360IsAcceptedAnd361IsNotAvailable) {
  RunResult ok = run([&] {
    plan.entry[1] = "RAD36";
    resolveIntersection(plan, 1);
    plan.entry[2] = "025360ORD";
    resolveDmeEntry(plan, 2);
  });
  ASSERT_EQ(ok.end, RunEnd::kReturned) << ok.dump();
  // Row 1 would hold the "not available!" message had either radial of 360 been refused.
  EXPECT_EQ(trimRight(ok.row(1)), "");
  // 360 magnetic with 2 W is 358 true.
  EXPECT_NEAR(greatCircleLeg(kOrdLat, kOrdLon, plan.latitude[1], plan.longitude[1]).course, 358, 0.05);

  RunResult waiting = run([&] {
    plan.entry[1] = "BADRA";
    resolveIntersection(plan, 1);
  });
  ASSERT_EQ(waiting.end, RunEnd::kKeysExhausted);
  EXPECT_EQ(cells(waiting, 1, 1, 20), "BADRA not available!");
  EXPECT_EQ(cells(waiting, 1, 66, 14), "STRIKE ANY KEY");

  // After a key the pilot is asked to define the fix; an answer with a
  // radial above 360 is not available either and is asked again, one with
  // letters for numbers is asked again at once.
  FixValues fix;
  RunResult defined = run(
      [&] {
        g_run.externalRequest = true;
        // With fromPaste set as well, an external request still gets its prompts; with
        // externalRequest alone the plan is abandoned at once, as CommandLineRequestAsksNothing
        // checks.
        g_run.fromPaste = true;  // a hand-over: the pilot is at the desk
        fix = findXsctn(plan, "BADRA");
      },
      "{wait 1}x{wait 1}400ORD025{Enter}{wait 1}y{wait 1}ABCORD025{Enter}{wait 1}27AORD025{Enter}{wait 1}270ORD025{Enter}");
  ASSERT_EQ(defined.end, RunEnd::kReturned) << defined.dump();
  EXPECT_FALSE(g_run.externalRequest);  // the pilot is asked, so the run is interactive now
  EXPECT_EQ(fix.fixText, "       270ORD025");
  // With no keys left, each refused answer took just the keys meant for it: x and y dismiss the
  // two messages, and the two answers with letters in the radial need no such key.
  EXPECT_EQ(defined.keysLeft, "");

  // ABCD is not on file, so the first prompt comes without a message; 400 is numeric and passes
  // the prompt, and is refused afterwards for being above 360.
  RunResult shown = run([&] { findXsctn(plan, "ABCD"); }, "400ORD025{Enter}");
  ASSERT_EQ(shown.end, RunEnd::kKeysExhausted);
  EXPECT_EQ(cells(shown, 1, 1, 20), "ABCD  not available!");

  // A typed entry goes back to the route form for correction.
  bool toForm = false;
  RunResult typed = run(
      [&] {
        plan.entry[2] = "025361ORD";
        try {
          resolveDmeEntry(plan, 2);
        } catch (const PlanAbandoned& a) {
          toForm = a.toForm;
        }
      },
      "{wait 1}x");
  ASSERT_EQ(typed.end, RunEnd::kReturned) << typed.dump();
  EXPECT_EQ(cells(typed, 1, 1, 24), "025361ORD not available!");
  EXPECT_TRUE(toForm);
  // The longitude is still that of a fresh plan: the radial is refused before the fix is placed.
  EXPECT_EQ(plan.longitude[2], 0);
  EXPECT_EQ(typed.keysLeft, "");
}

// No keys are supplied, so a prompt of any kind would end the run as kKeysExhausted instead of
// kReturned.
TEST_F(FindXsctnTest, CommandLineRequestAsksNothing) {
  // Nobody answers: no prompt waits, the plan is given up with the message.
  const std::pair<const char*, const char*> cases[] = {
      {"BADRA", "BADRA not available!"}, {"ABCD ", "Unable to locate ABCD "}, {"025361ORD", "025361ORD not available!"}};
  for (const auto& [entry, message] : cases) {
    bool abandoned = false;
    // The entry is copied into the capture by name because C++17 does not let a lambda capture a
    // structured binding.
    RunResult r = run([&, entry = entry] {
      g_run.externalRequest = true;
      plan.entry[1] = entry;
      try {
        // Nine characters are a DME entry, distance, radial and navaid; the shorter ones are
        // intersection names.
        if (std::string(entry).size() == 9)
          resolveDmeEntry(plan, 1);
        else
          resolveIntersection(plan, 1);
      } catch (const PlanAbandoned&) {
        abandoned = true;
      }
    });
    EXPECT_EQ(r.end, RunEnd::kReturned) << entry << r.dump();
    EXPECT_TRUE(abandoned) << entry;
    EXPECT_EQ(g_run.statusMessage, message);
    EXPECT_TRUE(g_run.externalRequest) << entry;
  }
}

}  // namespace
}  // namespace wd
