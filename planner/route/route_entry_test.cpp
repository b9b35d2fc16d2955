/*
 * Tests route entry in its two stages. The TypedLines tests fill a plan with setLines, call
 * readTypedLines and look at the entries, counts and texts without any station files. ResolveTest
 * writes a planner station and runs both stages on the test console, so that prompts can be
 * answered by keys and tones can be checked. The expected texts are spelled out in full because
 * their columns matter, not only their content.
 */
#include "planner/route/route_entry.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "navdb/sphere.h"
#include "planner/route/find_xsctn.h"
#include "navdb/run_navaid_list.h"
#include "planner/route/route_testing.h"
#include "planner/run_state.h"

namespace wd {
namespace {

// Starts from a fresh plan, so nothing carries over from an earlier case. Typed lines count from
// 1, hence j + 1.
void setLines(Plan& plan, const std::vector<std::string>& lines) {
  plan = Plan{};
  for (size_t j = 0; j < lines.size(); ++j) plan.typedLine[j + 1] = lines[j];
}

std::vector<std::string> entries(const Plan& plan) {
  std::vector<std::string> v;
  for (int n = 1; n <= plan.entryCount; ++n) v.push_back(plan.entry[static_cast<size_t>(n)]);
  return v;
}

// The city line loses its trailing blanks but keeps its lower case; the blank inside the position
// stays, as it is the separator.
TEST(TypedLines, FromTheFormsWords) {
  EXPECT_EQ(typedLinesFromWords({"ord", "*Chicago     ", "25270ORD ", "abcd ", "415907 0875417"}),
            (std::vector<std::string>{"ORD", "*Chicago", "25270ORD", "ABCD", "415907 0875417"}));
}

TEST(TypedLines, AcceptedFormsBecomeTheirEntries) {
  // The cases sit on the edges of the rules: "V0" and "VA" are no airways and are padded as
  // navaids, "V10" is one by its first two characters, and exactly 90 and 180 degrees are still
  // accepted.
  const std::pair<const char*, const char*> cases[] = {
      {"ORD", "ORD"},         {"OR", "OR "},          {"O", "O  "},
      {"ABCD", "ABCD"},       {"PLANO", "PLANO"},     {"%KMDW", "%KMDW"},
      {"%MDW", "%MDW"},       {"25270ORD", "025270ORD"}, {"5270ORD", "005270ORD"},
      {"025270ORD", "025270ORD"}, {"V6", "+V6"},     {"J146", "+J146"},
      {"V10", "+V10"},        {"J9Z", "+J9Z"},        {"V0", "V0 "},
      {"VA", "VA "},          {"JA1", "JA1"},         {"415907 0875417", "415907 0875417"},
      {"900000 1800000", "900000 1800000"},
  };
  for (const auto& [line, entry] : cases) {
    Plan plan;
    setLines(plan, {line, "JOT"});
    LinesRead read = readTypedLines(plan);
    EXPECT_FALSE(read.rejected) << line;
    EXPECT_EQ(plan.fixCount, 2) << line;
    EXPECT_EQ(plan.entry[1], entry) << line;
  }
}

TEST(TypedLines, PositionIsSetAtOnceAndCheckedForRange) {
  Plan plan;
  setLines(plan, {"415907 0875417", "ORD"});
  readTypedLines(plan);
  EXPECT_EQ(plan.latitude[1], 41 * 3600 + 59 * 60 + 7);
  EXPECT_EQ(plan.longitude[1], 87 * 3600 + 54 * 60 + 17);

  // The first two are positions beyond 90 and 180 degrees. The others have lengths that no form
  // uses: 6, 10, 13, 15 and 16 characters.
  for (const char* bad : {"910000 0875417", "415907 1810000", "ABCDEF", "ABCDEFGHIJ", "4159070875417",
                          "415907 08754170", "ABCDEFGHIJKLMNOP"}) {
    setLines(plan, {"ORD", bad, "JOT"});
    LinesRead read = readTypedLines(plan);
    EXPECT_TRUE(read.rejected) << bad;
    EXPECT_EQ(read.rejectedLine, bad);
  }
}

TEST(TypedLines, CityLines) {
  Plan plan;
  // A city, two navaids, a second city, a third navaid: the third is left out.
  setLines(plan, {"*CHICAGO", "ORD", "JOT", "*DETROIT", "PLANO"});
  readTypedLines(plan);
  EXPECT_EQ(plan.departureText, "CHICAGO");
  EXPECT_EQ(plan.destinationText, "DETROIT");
  EXPECT_EQ(entries(plan), (std::vector<std::string>{"*CHICAGO", "ORD", "JOT", "*DETROIT"}));
  EXPECT_EQ(plan.fixKind[1], "*");
  EXPECT_EQ(plan.departureFixText, "ORD");
  EXPECT_EQ(plan.destinationFixText, "JOT");

  // A first city line after fixes: line 1 is the departure text.
  setLines(plan, {"ORD", "JOT", "*DETROIT", "PLANO"});
  readTypedLines(plan);
  EXPECT_EQ(plan.departureText, "ORD");
  EXPECT_EQ(plan.destinationText, "DETROIT");
  EXPECT_EQ(plan.fixCount, 3);

  // Without a second city the destination text stays empty, while the destination fix is still the
  // last line.
  setLines(plan, {"*CHICAGO", "ORD", "V6", "JOT"});
  readTypedLines(plan);
  EXPECT_EQ(plan.departureText, "CHICAGO");
  EXPECT_EQ(plan.destinationText, "");
  EXPECT_EQ(plan.fixKind[3], "+");
  EXPECT_EQ(plan.destinationFixText, "JOT");

  // An empty line ends the route.
  setLines(plan, {"ORD", "", "JOT"});
  readTypedLines(plan);
  EXPECT_EQ(plan.fixCount, 1);

  // The RNAV line only sets the flag and takes no slot, so JOT becomes entry 2.
  setLines(plan, {"ORD", "RNAV", "JOT"});
  LinesRead rnav = readTypedLines(plan);
  EXPECT_TRUE(rnav.rnavRequested);
  EXPECT_EQ(entries(plan), (std::vector<std::string>{"ORD", "JOT"}));
}

TEST(TypedLines, AirwayAtEitherEnd) {
  Plan plan;
  for (auto lines : {std::vector<std::string>{"V6", "ORD", "JOT"}, {"*CHICAGO", "V6", "JOT"}, {"ORD", "JOT", "J146"}}) {
    setLines(plan, lines);
    readTypedLines(plan);
    // Cleared for each route, so that a message left by the one before cannot satisfy the check.
    g_run.statusMessage.clear();
    EXPECT_TRUE(checkAirwayEnds(plan)) << lines[0];
    EXPECT_EQ(g_run.statusMessage, "Must start/end with Fix");
  }
  // The cities are passed over: here the ends are ORD and JOT, and the airway between them is
  // allowed.
  setLines(plan, {"ORD", "V6", "JOT", "*DETROIT"});
  readTypedLines(plan);
  EXPECT_FALSE(checkAirwayEnds(plan));
  g_run.statusMessage.clear();
}

// Holds the station, the plan and the abandoned flag, which resolve changes and the tests then
// read.
class ResolveTest : public ::testing::Test {
 protected:
  ResolveTest() { testing::writePlannerStation(st); }

  // The lines read and resolved into `plan`; `abandoned` when a fix gave
  // the plan up (the status message says why).
  RunResult resolve(const std::vector<std::string>& lines, std::string keys = {}) {
    abandoned = false;
    ConsoleRun r;
    r.keys = std::move(keys);
    return runBody([&] {
      // The run state and the navaid list outlive a single call, so both are reset before the
      // lines are read; otherwise a second resolve in one test could see what the first one left.
      resetPlannerRun();
      forgetRunNavaidList();
      setLines(plan, lines);
      // A rejected line ends the body normally with abandoned still false and nothing resolved.
      if (readTypedLines(plan).rejected) return;
      try {
        resolveEntries(plan);
      } catch (const PlanAbandoned&) {
        abandoned = true;
      }
    }, st, std::move(r));
  }

  TestStation st;
  Plan plan;
  bool abandoned = false;
};

TEST_F(ResolveTest, EveryKindResolvesToItsText) {
  // An empty file is enough, since resolving an airway entry only asks whether the file exists.
  st.write("VICTORX.###", "");  // airway files present; expanding them is not route entry's
  RunResult r = resolve({"ORD", "PLANO", "%KMDW", "415907 0875417", "XYZ", "DMEAA", "025270ORD", "JOT", "V6", "*DETROIT"});
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error << r.dump();
  ASSERT_FALSE(abandoned) << g_run.statusMessage;
  auto e = [this](size_t n) { return plan.entry[n]; };
  auto pos = [this](size_t n) { return latLonText(plan.longitude[n], plan.latitude[n]); };
  // The digits 415915 and 0875417 inside this text are the position checked in seconds further
  // down; the last five columns are the magnetic record number, right-aligned.
  EXPECT_EQ(e(1), "$ORD1365ORD 8441591508754171dT    3");
  EXPECT_EQ(e(2), "<PLANO   # 2...xlatlon415907 87541710002");
  EXPECT_EQ(e(3), "<%KMDW   # 3xxx xxxapt414710 874509         1  620");
  EXPECT_EQ(e(4), "<-way-   # 4xxx xxxway4159070875417     ");
  EXPECT_EQ(e(5), "<XYZ     # 5...xlatlon410000 88000010005");  // not a navaid: an intersection
  // The position is taken from the plan itself, so this line checks only the layout. That entries
  // 6 and 7 give the same point is checked separately below.
  EXPECT_EQ(e(6), "<270ORD1365DMEfix" + pos(6) + "    3" + "10006" + " 650" + "25 ");
  EXPECT_EQ(e(7), "<-dme-270ORD1365DMEfix" + pos(7) + "    3" + "10007" + " 650" + "025");
  EXPECT_EQ(e(8), "$JOT1365JOT 8441324808819051dT    2");
  EXPECT_EQ(e(9), "+V6");
  EXPECT_EQ(e(10), "*DETROIT");
  // Navaid 35, intersection and waypoint 40, airport 50, DME fix 47. The typed DME entry has 52
  // because "-dme-" adds five characters at the front.
  EXPECT_EQ(std::vector<size_t>({e(1).size(), e(2).size(), e(3).size(), e(4).size(), e(6).size(), e(7).size()}),
            (std::vector<size_t>{35, 40, 50, 40, 47, 52}));

  EXPECT_EQ(plan.variation[1], " 2W");
  EXPECT_EQ(plan.variation[3], "");
  EXPECT_EQ(plan.latitude[1], 41 * 3600 + 59 * 60 + 15);
  EXPECT_EQ(plan.longitude[1], 87 * 3600 + 54 * 60 + 17);
  EXPECT_EQ(plan.latitude[3], 41 * 3600 + 47 * 60 + 10);
  EXPECT_EQ(plan.longitude[3], 87 * 3600 + 45 * 60 + 9);
  EXPECT_EQ(plan.latitude[6], plan.latitude[7]);
  EXPECT_EQ(plan.longitude[6], plan.longitude[7]);
  EXPECT_TRUE(plan.magneticHeadings);
  EXPECT_EQ(plan.departureText, "ORD");
  EXPECT_EQ(plan.destinationText, "DETROIT");
}

TEST_F(ResolveTest, PaddedIdentifiers) {
  // A 2-character line is a navaid look-up first, then an intersection; a
  // 4-character one an intersection straight away.
  RunResult r = resolve({"OR", "ABCD"}, "270ORD025{Enter}270ORD030{Enter}");
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.dump();
  EXPECT_EQ(plan.entry[1].substr(0, 7), "<270ORD");
  EXPECT_EQ(plan.asEntered[1], "OR   ");
  // Columns 44 to 46 are the last three of the 47-character DME fix text and hold the distance.
  EXPECT_EQ(plan.entry[2].substr(44, 3), "030");
  EXPECT_EQ(plan.asEntered[2], "ABCD ");
}

TEST_F(ResolveTest, MagneticHeadingsOnlyWithAirwaysOrDmeEntries) {
  // DMEAA resolves to a DME fix text as well, but it was typed as an intersection name, so the
  // flag stays off. Only a nine-character entry or an airway sets it.
  resolve({"ORD", "PLANO", "DMEAA", "JOT"});
  EXPECT_FALSE(plan.magneticHeadings);
  resolve({"ORD", "025270ORD"});
  EXPECT_TRUE(plan.magneticHeadings);
  st.write("VICTORX.###", "");
  resolve({"ORD", "V6", "JOT"});
  EXPECT_TRUE(plan.magneticHeadings);
}

TEST_F(ResolveTest, AFixThatCannotBeFoundGivesThePlanUp) {
  // Every plan here would otherwise have a fix without a position: a log of
  // skipped legs.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"ORD", "%KXYZ", "JOT"}, "Unable to locate %KXYZ"},
      {{"ORD", "V6", "JOT"}, "V6 NOT FOUND"},  // no airway files at all
      {{"ORD", "000000 0000000"}, "Unable to locate 000000 0000000"},
  };
  for (const auto& [lines, message] : cases) {
    RunResult r = resolve(lines);
    ASSERT_EQ(r.end, RunEnd::kReturned) << message << r.dump();
    EXPECT_TRUE(abandoned) << message;
    EXPECT_EQ(g_run.statusMessage, message);
  }
  RunResult airway = resolve({"ORD", "V6", "JOT"});
  // The airway case is run again for its sound: the last tone must be the 150 Hz one given just
  // before the plan is abandoned.
  ASSERT_FALSE(airway.tones.empty());
  EXPECT_EQ(airway.tones.back().hz, 150);
  EXPECT_DOUBLE_EQ(airway.tones.back().ticks, 10);
}

// A missing file comes out of resolveEntries as a runtime error, unlike an unknown airport, which
// gives up the plan.
TEST_F(ResolveTest, MissingAirportFilesAreAFileError) {
  st.remove("AIRPORT/AIRPORT.RRR");
  EXPECT_EQ(errorOf([&] {
              setStationDir(st.dir());
              setLines(plan, {"ORD", "%KMDW"});
              readTypedLines(plan);
              resolveEntries(plan);
            }),
            kFileNotFound);
}

}  // namespace
}  // namespace wd
