// Airway expansion on a small airway database written item by item: what
// the expanded fix list holds for each route, and each failure's message.
#include "planner/route/airway_expansion.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "planner/log/geometry.h"
#include "navdb/airway_stream.h"
#include "navdb/airway_writer.h"
#include "navdb/navdb_test_fixture.h"
#include "navdb/xsctn_writer.h"
#include "planner/plan.h"
#include "planner/route/find_xsctn.h"
#include "planner/route/route_entry.h"
#include "planner/run_state.h"

namespace wd {
namespace {

// Navaids on a grid: AAA, BBB, CCC west to east on 41 N; FFF, CCC, DDD,
// EEE south to north on 88 W.
void writeNavaids() {
  NavaidDatabase db;
  db.navaids = {navaid("AAA", 41, 0, 0, 90, 0, 0), navaid("BBB", 41, 0, 0, 89, 0, 0),
                navaid("CCC", 41, 0, 0, 88, 0, 0), navaid("DDD", 42, 0, 0, 88, 0, 0),
                navaid("EEE", 43, 0, 0, 88, 0, 0), navaid("FFF", 40, 0, 0, 88, 0, 0)};
  writeNavaidDatabase(db);
  writeXsctnFiles(layoutXsctn({{"PLANO", "433000 880000   "}}), "XSCTN");
}

std::string leg(int nm, int course, int mea) { return legItem(nm, course, "---") + segmentItem(mea); }

std::string longAirway() {
  std::string s = navaidItem("AAA");
  for (int i = 0; i < 140; ++i) s += leg(5, 90, 30) + navaidItem("BBB");
  return s + leg(5, 90, 30) + navaidItem("CCC") + kStreamEnd;
}

void writeAirways() {
  AirwayDatabase db;
  db.keys.victor = {{"V1", false}, {"V2", false}, {"V3", true}, {"V3", false},
                    {"V4", false}, {"V5", true},  {"V5", false}, {"V7", false}, {"V8", false}};
  db.keys.jet = {{"J1", false}};
  std::string end(1, kStreamEnd);
  db.entries = {
      // V1: AAA, two intersections off AAA, BBB, CCC.
      navaidItem("AAA") + leg(30, 90, 30) + intersectionItem("INT01", 90, "AAA") + leg(10, 90, 30) +
          intersectionItem("INT02", 90, "AAA") + leg(5, 91, 35) + navaidItem("BBB") + leg(45, 92, 40) +
          navaidItem("CCC") + end,
      // V2: FFF, CCC, DDD, EEE.
      navaidItem("FFF") + leg(60, 360, 50) + navaidItem("CCC") + leg(60, 1, 60) + navaidItem("DDD") +
          leg(60, 2, 70) + navaidItem("EEE") + end,
      // V3 in two entries: EEE, DDD, then on to PLANO.
      navaidItem("EEE") + leg(60, 180, 20) + navaidItem("DDD") + end,
      leg(90, 360, 25) + intersectionItem("PLANO", 0, "") + end,
      // V4: AAA, then BBB from the shared piece, then CCC.
      navaidItem("AAA") + comboItem(1) + leg(45, 92, 40) + navaidItem("CCC") + end,
      // V5: AAA to BBB, and a piece DDD to EEE apart from it.
      navaidItem("AAA") + leg(60, 90, 30) + navaidItem("BBB") + end,
      crossoverItem() + navaidItem("DDD") + leg(60, 2, 70) + navaidItem("EEE") + end,
      // V7: too long for the expanded fix list.
      longAirway(),
      // V8: DDD, CCC, EEE, and CCC again.
      navaidItem("DDD") + leg(60, 181, 60) + navaidItem("CCC") + leg(120, 1, 60) + navaidItem("EEE") +
          leg(120, 181, 60) + navaidItem("CCC") + end,
      // J1: AAA to EEE.
      navaidItem("AAA") + leg(150, 40, 180) + navaidItem("EEE") + end,
  };
  db.combos = {leg(60, 90, 30) + navaidItem("BBB")};
  writeAirwayDatabase(db);
}

// The route to expand, and what the expansion left.
std::vector<std::string> g_route;
FixList g_list;
bool g_abandoned = false;

int expandRoute(const std::string&) {
  g_plan = Plan{};
  g_run.statusMessage.clear();
  forgetAirwayKeyList();
  for (size_t i = 0; i < g_route.size(); ++i) g_plan.typedLine[i + 1] = g_route[i];
  g_list = FixList{};
  g_abandoned = false;
  try {
    readTypedLines(g_plan);
    resolveEntries(g_plan);
    planLegs(g_plan, kGreatCircle, kSegmentLimit);
    g_list = buildFixList(g_plan);
  } catch (const PlanAbandoned&) {
    g_abandoned = true;
  }
  return 0;
}

// An entry in short: a navaid by its identifier, an intersection by its 12
// characters and "+" when a VOR's text follows; the rest as it is.
std::string brief(const std::string& e) {
  if (e.empty()) return "";
  if (e[0] == '$') return left(e, 4);
  if (e[0] == '<') return left(e, 12) + (e.size() > 12 ? "+" : "");
  return e == " " ? e : trimRight(e);
}

class AirwayExpansionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setStationDir(st.dir());
    writeNavaids();
    writeAirways();
  }
  void TearDown() override { g_plan = Plan{}; }

  RunResult expand(std::vector<std::string> route, std::string keys = {}) {
    g_route = std::move(route);
    ConsoleRun run;
    run.keys = std::move(keys);
    return runConsole(expandRoute, st, std::move(run));
  }

  std::vector<std::string> briefList() const {
    std::vector<std::string> out;
    for (const std::string& e : g_list.entries) out.push_back(brief(e));
    return out;
  }

  TestStation st;
};

using List = std::vector<std::string>;

TEST_F(AirwayExpansionTest, RoutesAlongTheAirways) {
  struct Case {
    const char* what;
    std::vector<std::string> route;
    List want;
    const char* link = "";
  } cases[] = {
      {"forward, two intersections off one VOR",
       {"AAA", "V1", "CCC"},
       {"$AAA", "", "!V1", "$AAA", ">030090---", "]030090---", "<INT01090AAA+", ">010090---", "]030090---",
        "<INT02090AAA", ">005091---", "]035091---", "$BBB", ">045092---", "]040092---", "$CCC", "!>-<",
        "$CCC", "'<<<-End->>>"}},
      {"backward",
       {"CCC", "V1", "BBB"},
       {"$CCC", "", "[V1", "$CCC", "]040092---", ">045092---", "$BBB", "!>-<", "$BBB", "'<<<-End->>>"}},
      {"linked ahead of the entry point",
       {"AAA", "V1", "V2", "EEE"},
       {"$AAA", "", "!V1", "$AAA", ">030090---", "]030090---", "<INT01090AAA+", ">010090---", "]030090---",
        "<INT02090AAA", ">005091---", "]035091---", "$BBB", ">045092---", "]040092---", "$CCC", "!V2", "$CCC",
        ">060001---", "]060001---", "$DDD", ">060002---", "]070002---", "$EEE", "!>-<", "$EEE", "'<<<-End->>>"},
       "CCC"},
      {"linked behind the entry point",
       {"EEE", "V2", "V1", "BBB"},
       {"$EEE", "", "[V2", "$EEE", "]070002---", ">060002---", "$DDD", "]060001---", ">060001---", "$CCC",
        "[V1", "$CCC", "]040092---", ">045092---", "$BBB", "!>-<", "$BBB", "'<<<-End->>>"},
       "CCC"},
      {"a continuation entry",
       {"EEE", "V3", "PLANO"},
       {"$EEE", "", "!V3", "$EEE", ">060180---", "]020180---", "$DDD", ">090360---", "]025360---",
        "<PLANO    # ", "!>-<"}},
      {"a shared piece inside the entry",
       {"AAA", "V4", "CCC"},
       // The shared piece's blank padding stays as a blank entry, which the log skips.
       {"$AAA", "", "!V4", "$AAA", ">060090---", "]030090---", "$BBB", " ", ">045092---", "]040092---", "$CCC",
        "!>-<", "$CCC", "'<<<-End->>>"}},
      {"linked where the next airway first meets the fix",
       {"AAA", "V1", "V8", "EEE"},
       {"$AAA", "", "!V1", "$AAA", ">030090---", "]030090---", "<INT01090AAA+", ">010090---", "]030090---",
        "<INT02090AAA", ">005091---", "]035091---", "$BBB", ">045092---", "]040092---", "$CCC", "!V8", "$CCC",
        ">120001---", "]060001---", "$EEE", "!>-<", "$EEE", "'<<<-End->>>"},
       "CCC"},
      {"a Jet airway",
       {"AAA", "J1", "EEE"},
       {"$AAA", "", "!J1", "$AAA", ">150040---", "]180040---", "$EEE", "!>-<", "$EEE", "'<<<-End->>>"}},
  };
  for (const Case& c : cases) {
    RunResult r = expand(c.route);
    ASSERT_FALSE(g_abandoned) << c.what << ": " << g_run.statusMessage;
    List got = briefList();
    // The to-fix's own entry follows the part's end; the continuation case
    // ends on an intersection whose own entry is the XSCTN text.
    if (std::string(c.what) == "a continuation entry") got.resize(c.want.size());
    EXPECT_EQ(got, c.want) << c.what;
    int airway = 2;
    EXPECT_EQ(g_plan.airwayLink[airway], c.link) << c.what;
    // One log line per fix: the copies next to the fixes' own entries go.
    List lines;
    for (const std::string& e : withoutRepeatedFixes(g_list).entries)
      if (!e.empty() && (e[0] == '$' || e[0] == '<')) lines.push_back(brief(e));
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_NE(left(lines[i], 6), left(lines[i - 1], 6)) << c.what;
  }
}

TEST_F(AirwayExpansionTest, EachTokenSoundsItsTick) {
  RunResult r = expand({"AAA", "V4", "CCC"});
  std::vector<int> hz;
  for (const Tone& t : r.tones)
    if (t.hz == 1115 || t.hz == 250 || t.hz == 150) hz.push_back(t.hz);
  // The entry, its shared piece, then one tick per navaid of the part.
  EXPECT_EQ(hz, (std::vector<int>{1115, 250, 150, 150, 150}));
}

TEST_F(AirwayExpansionTest, FailuresAbandonThePlanWithTheirMessage) {
  struct Case {
    std::vector<std::string> route;
    const char* message;
  } cases[] = {
      {{"AAA", "V9", "CCC"}, "V9 NOT FOUND"},
      {{"AAA", "J2", "EEE"}, "J2 NOT FOUND"},  // V2's key, but in the Victor range
      {{"DDD", "V1", "CCC"}, "no start pt V1"},
      {{"AAA", "V1", "EEE"}, "no end point V1"},
      {{"AAA", "V1", "V3", "EEE"}, "No link V1-V3"},
      {{"AAA", "V5", "EEE"}, " Include X-over to V5"},
      {{"AAA", "V7", "CCC"}, "Too Large!!!"},
  };
  for (const Case& c : cases) {
    RunResult r = expand(c.route);
    EXPECT_TRUE(g_abandoned) << c.message;
    EXPECT_EQ(g_run.statusMessage, c.message);
  }
  RunResult r = expand({"AAA", "V9", "CCC"});
  ASSERT_FALSE(r.tones.empty());
  EXPECT_EQ(r.tones.back().hz, 150);
  EXPECT_EQ(r.tones.back().ticks, 10);
}

TEST_F(AirwayExpansionTest, AnUnnecessaryAirwayIsReportedAndSkipped) {
  RunResult r = expand({"CCC", "V1", "V2", "EEE"}, "{wait 1} ");
  ASSERT_FALSE(g_abandoned) << g_run.statusMessage;
  EXPECT_EQ(g_run.statusMessage, "unnecessary airway V1");
  EXPECT_EQ(briefList(), (List{"$CCC", "", "!V2", "$CCC", ">060001---", "]060001---", "$DDD", ">060002---",
                               "]070002---", "$EEE", "!>-<", "$EEE", "'<<<-End->>>"}));
  EXPECT_EQ(r.keysLeft, "");  // the pilot was shown it
}

TEST_F(AirwayExpansionTest, AnEntryWithoutRecordsIsNotFound) {
  std::string pointers = st.read("VICTORX.V");
  st.write("VICTORX.V", pointers.substr(2, 2) + pointers.substr(2));  // V1 ends where it starts
  expand({"AAA", "V1", "CCC"});
  EXPECT_TRUE(g_abandoned);
  EXPECT_EQ(g_run.statusMessage, " not fnd");
}

TEST_F(AirwayExpansionTest, AStationWithoutAirwayFilesHoldsNoAirway) {
  for (const char* f : {"VICTORX.###", "VICTORX.V", "VICTORX.RAF", "COMBO.V", "COMBO.RAF"}) st.remove(f);
  expand({"AAA", "V1", "CCC"});
  EXPECT_TRUE(g_abandoned);
  EXPECT_EQ(g_run.statusMessage, "V1 NOT FOUND");
}

TEST_F(AirwayExpansionTest, ADamagedAirwayFileIsAFileError) {
  st.write("VICTORX.RAF", st.read("VICTORX.RAF").substr(0, 40));  // entries past the file
  RunResult r = expand({"FFF", "V2", "EEE"});
  EXPECT_EQ(r.end, RunEnd::kError);
  EXPECT_NE(r.error.find("Bad record number"), std::string::npos) << r.error;
}

// V4's shared piece damaged: the route AAA V4 CCC is refused, never flown
// without the piece or with other records in its place.
TEST_F(AirwayExpansionTest, ADamagedSharedPieceIsAFileError) {
  const std::string pointers = st.read("COMBO.V"), data = st.read("COMBO.RAF");
  struct Case {
    const char* what;
    std::string pointers, data;
  } cases[] = {
      {"the piece ending where it starts", pointerRecord(1) + pointerRecord(1), data},
      {"the pointers falling", pointerRecord(2) + pointerRecord(1), data + data},
      {"the piece a record late", pointerRecord(2) + pointerRecord(3), std::string(12, ' ') + data},
      {"the piece cut short", pointers, data.substr(0, 12) + std::string(data.size() - 12, ' ')},
      {"a byte of a leg overwritten", pointers, data.substr(0, 1) + "\x7f" + data.substr(2)},
  };
  for (const Case& c : cases) {
    st.write("COMBO.V", c.pointers);
    st.write("COMBO.RAF", c.data);
    RunResult r = expand({"AAA", "V4", "CCC"});
    EXPECT_EQ(r.end, RunEnd::kError) << c.what;
    EXPECT_NE(r.error.find("Bad record number"), std::string::npos) << c.what << ": " << r.error;
  }
}

}  // namespace
}  // namespace wd
