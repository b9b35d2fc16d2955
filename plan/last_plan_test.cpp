// The filed plan read back from PLANOMNI and PLAN as the planner writes
// them (lines cut from a plan of the sample station).
#include "plan/last_plan.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/errors.h"
#include "navdb/navaid_records.h"

namespace wd {
namespace {

const std::string kOmni =
    "%KORD-JOT-V8-IOW-V6-SNY-%KDEN\r\n"
    ".KOR          apt CHICAGO OHARE INTL   {41 58'58'' -  87 54'23''}%KORD IL          \xe8    668'\r\n"
    ".JOT112.30     70 TACAN  ...... ...... {41 32'47'' - 088 19'06''}JOLIET     IL\xe8 2E  592'\r\n"
    ".BEN          way                      {     '  '' -       '  ''}BENKY             \xe8         \r\n"
    ".IOW116.20    109 TACAN  ...... ...... {41 31'08'' - 091 36'48''}IOWA CITY  IA\xe8 5E  770'\r\n"
    ".#-d110.80    dme R159 RFD 020nm       {41 54'44'' -  89 02'45''}-dme- RFD         \xe8 1E      \r\n"
    ".WPT          way                      {41 30'00'' -  90 00'00''} 413000 0900000   \xe8         \r\n"
    ".KDE          apt Denver Intl          {39 51'40'' - 104 40'19''}%KDEN CO          \xe8    5431'\r\n";

// Fix lines: the name after 0x0E 0x92, then the "|" fields from the end:
// segment, DME, radials, elapsed, altitude, rate, average, placeholder, MEA.
std::string logLine(const char* name, const char* segment, const char* altitude, const char* mea) {
  return std::string("\x0f        \x0e\x92") + name + "\x8f 668'{245----}\x94       |\x94" + segment +
         "|\x8e  0-349\x94| 349-   0|\x8e" "174\x94|" + altitude + "|   0| 120| ... |" + mea + "\r\n";
}

const std::string kPlan = "PLAN:\r\n" + logLine("%KORD", "   ", "   7", "") + logLine("JOT  ", "031", "  30", "") +
                          "\x7f 12{B\r\n" + logLine("BENKY", "020", "  50", " 40") + "\x7f---\r\n" +
                          // An unresolved line has no line in PLANOMNI.
                          "\x0f        \x0e   .  {   -   }\x94       |\x94   |\x8e   -   \x94|    -    |\x8e   \x94|    |    |    | ... |\r\n" +
                          logLine("IOW  ", "055", "  50", " 45*") + logLine("-dme-", "040", "  60", "") +
                          logLine("-way-", "030", "  60", "") + logLine("%KDEN", "400", "  54", "");

TEST(FiledPlan, FixesWithIdentifiersKindsAndPositions) {
  FiledPlan p = parseFiledPlan(kOmni, kPlan);
  EXPECT_EQ(p.routeLine, "%KORD-JOT-V8-IOW-V6-SNY-%KDEN");
  struct Want {
    const char* ident;
    PlanFixKind kind;
    double lat, lon;
  } want[] = {{"KORD", PlanFixKind::kAirport, 41 * 3600 + 58 * 60 + 58, 87 * 3600 + 54 * 60 + 23},
              {"JOT", PlanFixKind::kVor, 41 * 3600 + 32 * 60 + 47, 88 * 3600 + 19 * 60 + 6},
              {"BENKY", PlanFixKind::kIntersection, 0, 0},
              {"IOW", PlanFixKind::kVor, 41 * 3600 + 31 * 60 + 8, 91 * 3600 + 36 * 60 + 48},
              {"RFD159020", PlanFixKind::kDmeFix, 41 * 3600 + 54 * 60 + 44, 89 * 3600 + 2 * 60 + 45},
              {"4130N09000W", PlanFixKind::kLatLon, 41.5 * 3600, 90 * 3600},
              {"KDEN", PlanFixKind::kAirport, 39 * 3600 + 51 * 60 + 40, 104 * 3600 + 40 * 60 + 19}};
  ASSERT_EQ(p.fixes.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(want[i].ident);
    EXPECT_EQ(p.fixes[i].ident, want[i].ident);
    EXPECT_EQ(p.fixes[i].kind, want[i].kind);
    EXPECT_EQ(p.fixes[i].latitude, want[i].lat);
    EXPECT_EQ(p.fixes[i].longitude, want[i].lon);
  }
  EXPECT_FALSE(p.fixes[2].placed);  // the database places it
  EXPECT_EQ(p.fixes[0].name, "CHICAGO OHARE INTL");
  EXPECT_EQ(p.fixes[0].state, "IL");
  EXPECT_EQ(p.fixes[1].name, "JOLIET");
}

// The kind a device file gives a navaid is the one the station's own code
// table shows for its record (the importer writes these codes).
TEST(FiledPlan, NavaidKindsAreTheOnesTheCodeTableShows) {
  struct Case {
    const char* comm;
    PlanFixKind kind;
    const char* shown;  // the code table's label for the first code
  } cases[] = {{"v", PlanFixKind::kVor, "VOR"},        {"d", PlanFixKind::kVorDme, "DMEvor"},
               {"V", PlanFixKind::kVortac, "VORTAC"},  {"T", PlanFixKind::kTacan, "TACAN"},
               {"N", PlanFixKind::kNdb, "NDB"},        {"Ne", PlanFixKind::kNdb, "NDB"}};
  for (const Case& c : cases) {
    EXPECT_EQ(navaidKindOf(c.comm), c.kind) << c.comm;
    std::string shown = commDisplay(c.comm[0]);
    EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1).substr(shown.find_first_not_of(' ')), c.shown)
        << c.comm;
  }
  EXPECT_STREQ(planFixKindName(PlanFixKind::kTacan), "TACAN");
}

TEST(FiledPlan, LegFiguresAndAirwaysBesideEachFix) {
  FiledPlan p = parseFiledPlan(kOmni, kPlan);
  ASSERT_EQ(p.fixes.size(), 7u);
  // segment, altitude, MEA, terrain, airspace, airway
  EXPECT_EQ(p.fixes[0].segmentNm, 0);
  EXPECT_EQ(p.fixes[0].altitude, 7);
  EXPECT_EQ(p.fixes[0].elevation, 668);
  EXPECT_EQ(p.fixes[6].elevation, 5431);
  EXPECT_EQ(p.fixes[1].segmentNm, 31);
  EXPECT_EQ(p.fixes[1].terrain, 12);
  EXPECT_EQ(p.fixes[1].airspace, "B");
  EXPECT_EQ(p.fixes[1].airway, "");
  EXPECT_EQ(p.fixes[2].mea, 40);
  EXPECT_EQ(p.fixes[2].terrain, -1);  // "---": no terrain grid
  EXPECT_EQ(p.fixes[2].airway, "V8");
  EXPECT_EQ(p.fixes[3].airway, "V8");  // the unresolved line is skipped: IOW keeps its own figures
  EXPECT_EQ(p.fixes[3].segmentNm, 55);
  EXPECT_EQ(p.fixes[3].mea, 45);
  EXPECT_EQ(p.fixes[3].terrain, -1);
  EXPECT_EQ(p.fixes[6].segmentNm, 400);
  EXPECT_EQ(p.fixes[6].altitude, 54);
  EXPECT_EQ(routeFileStem(p), "KORD-KDEN");
}

TEST(FiledPlan, DamagedPositionIsAnError) {
  std::string omni = kOmni;
  omni.replace(omni.find("{41 58'58''"), 11, "{41 58'78''");
  EXPECT_EQ(errorOf([&] { parseFiledPlan(omni, kPlan); }), kBadRecordNumber);
  EXPECT_EQ(errorOf([&] { parseFiledPlan("R\r\n.KOR          apt CHICAGO\r\n", ""); }), 0);  // too short: not a fix line
  EXPECT_TRUE(parseFiledPlan("", "").fixes.empty());
  // No altitude on the departure's line: the field's elevation, 668 ft.
  std::string plan = kPlan;
  plan.replace(plan.find("|   7|"), 6, "|    |");
  EXPECT_EQ(parseFiledPlan(kOmni, plan).fixes[0].altitude, 7);
  EXPECT_EQ(routeFileStem(FiledPlan{}), "PLAN");
}

TEST(FiledPlan, PlacesAndShortNames) {
  double lat = 0, lon = 0;
  EXPECT_TRUE(parsePlace("{41 58'58'' -  87 54'23''}", lat, lon));
  EXPECT_EQ(lat, 151138);
  EXPECT_FALSE(parsePlace("{     '  '' -       '  ''}", lat, lon));
  EXPECT_FALSE(parsePlace("{91 00'00'' -  87 54'23''}", lat, lon));
  EXPECT_EQ(latLonIdent(41.5 * 3600, 90 * 3600), "4130N09000W");
  EXPECT_EQ(latLonIdent(41.5 * 3600 + 29, 90 * 3600 + 31), "4130N09001W");
}

}  // namespace
}  // namespace wd
