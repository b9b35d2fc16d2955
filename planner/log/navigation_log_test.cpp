/*
 * Runs the log writer on a small trip along the 90 W meridian, where one minute of latitude is one
 * nautical mile and the true course north is exactly 360, so the expected figures can be worked
 * out by hand. The fixture prepares the station, the navaid database and the run state; a test
 * then shapes a plan or a fix list, runs the writer and reads the files back from the station. The
 * writer takes its toggles and settings from g_run, so a test changes them before the run. The
 * data-cycle remark is checked separately, by a direct call without a station.
 */
#include "planner/log/navigation_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "common/record_file.h"
#include "common/station_files.h"
#include "planner/log/log_header.h"
#include "planner/log/log_test_fixture.h"
#include "planner/planner_testing.h"

namespace wd {
namespace {

using namespace wd::testing;

// Runs to the longer of the two lists, so a missing line and an extra one are both reported with
// their line number. The checks do not stop at the first difference, which lets one run show every
// line that moved.
void expectLines(const std::string& file, const std::vector<std::string>& expected) {
  std::vector<std::string> got = fileLines(file);
  for (size_t i = 0; i < std::max(got.size(), expected.size()); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(i < got.size() ? got[i] : "<missing>", i < expected.size() ? expected[i] : "<extra>");
  }
}

// The AIRAC cycles of the cases are those published (2013.10 from 09-19-2013,
// 2026.01 from 01-22-2026, 28 days each).
TEST(NavDataRemark, NamesTheCycleInForceAndWhetherItRanOut) {
  // A cycle ends 28 days after it starts, and the end day itself is already expired: from
  // 01-22-2026 the remark is valid on 02-18 and expired on 02-19. A date inside a cycle belongs to
  // the cycle begun before it, so 02-01-2026 still ends on 02-19, and 01-01-2013, ahead of the
  // first 2013 cycle on 01-10, falls in 2012.13. A missing date or a month 13 gives the unknown
  // remark.
  struct Case {
    const char *navDate, *today, *remark;
  } cases[] = {
      {"09-19-2013", "12-20-2026", "-Nav data cycle 2013.10 of 09-19-2013: EXPIRED 10-17-2013"},
      {"01-10-2013", "01-11-2013", "-Nav data cycle 2013.01 of 01-10-2013, valid to 02-07-2013"},
      {"01-01-2013", "01-02-2013", "-Nav data cycle 2012.13 of 01-01-2013, valid to 01-10-2013"},
      {"01-22-2026", "02-18-2026", "-Nav data cycle 2026.01 of 01-22-2026, valid to 02-19-2026"},
      {"01-22-2026", "02-19-2026", "-Nav data cycle 2026.01 of 01-22-2026: EXPIRED 02-19-2026"},
      {"02-01-2026", "02-01-2026", "-Nav data cycle 2026.01 of 02-01-2026, valid to 02-19-2026"},
      {"12-24-2026", "12-25-2026", "-Nav data cycle 2026.13 of 12-24-2026, valid to 01-21-2027"},
      {"", "12-25-2026", "-Nav data cycle unknown: treat it as EXPIRED"},
      {"13-01-2026", "12-25-2026", "-Nav data cycle unknown: treat it as EXPIRED"},
  };
  for (const Case& c : cases) EXPECT_EQ(navDataRemark(c.navDate, c.today), c.remark) << c.navDate;
}

class NavigationLogTest : public StationTest {
 protected:
  // The base class goes first, since the database and the run state are laid on what it prepares.
  // The 120 is the true airspeed in knots and the 60 the cruise altitude in hundreds of feet, as
  // the expected logs show.
  void SetUp() override {
    StationTest::SetUp();
    db = writeMeridianDatabase();
    setLogRun(120, 60);
  }
  // The qualifier is needed: inside the class the plain name finds this member, which takes no
  // argument, and hides the free function.
  Plan meridianPlan() { return testing::meridianPlan(db); }
  RunResult run(const Plan& plan) { return runLog(plan, station); }

  // Its aaa and bbb go into navaidEntry wherever a test builds an entry for one of the two VORs.
  MeridianDatabase db;
};

TEST_F(NavigationLogTest, AirportToAirportOverTwoVors) {
  // The date of the navigation data. It comes back in the cycle remark, expired because the run's
  // clock stands in December 2026.
  g_run.settings.text[1] = "09-19-2013";
  RunResult r = run(meridianPlan());
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
  // Some literals below are split, as in "\x8e" "AAA", because a hex escape takes in every hex
  // digit after it: unsplit, the A's would become part of the escape.
  const std::string dashes(79, '-'), rule(79, '=');
  // Departure at 6 (600 ft), cruise at 60, destination at 8. Leg 1, 30 nm:
  // climb of 54, 120 / (7020 / 182283 + 1) = 116 kt, 15.52 min, rate 35.
  // Leg 2, 60 nm level: 120 kt, 30 min. Leg 3, 30 nm, the last: 96 kt, then
  // the descent of 52: 96 / (1 - 4160 / 182283) = 98 kt, 18.37 min, rate -28.
  expectLines(station.read("PLAN"),
              {
                  "\x1b@\x8eTEST FIELD Clearance\x94",
                  "\x8fSelf-service flight planning: check every figure against the charts\x92",
                  "",
                  "JANE PILOT  Cert #=CERT123  t/n=N12345AB  12-20-2026 10:00:00",
                  dashes,
                  "ROUTE: %KAAA-%KCCC",
                  "%KAAA-AAA-BBB-%KCCC",
                  "",
                  dashes,
                  "COMMENTS:",
                  "-Topographical Alert = Off.",
                  "-TCA-MOA-RESTRICTED AIRSPACE Alert = Off.",
                  "-(no windage)",  // neither winds nor optimisation has run
                  "-TRUE HDNGS! ADJST MAG VAR ENRTE.",
                  "-GREAT CIRCLE",
                  "-Nav data cycle 2013.10 of 09-19-2013: EXPIRED 10-17-2013",
                  "-\x0fN12345AB Performance not avail. No Fuel Burn. PONDO / W&B! LBS GTO= 0  FUEL= 0  "
                  "TAXIBURN= 0  CLIMBURN= 0  CRUISEBURN= 0 \x12",
                  "-Init wnd/kts/tmp:   Init Fix alt=6000 KTAS=120kts @sl",
                  rule,
                  "PLAN:",
                  "\x8fHdg/GS  Nav/Xsctn/Way  TRUE course     xsctn + dme |seg|  to-dme-fr     fr - to | ETA   ATA|'msl "
                  " VR | avg|FuelRm| Altitude Restricts",
                  kMeridianFixLines[0],
                  kMeridianFixLines[1],
                  kMeridianFixLines[2],
                  kMeridianFixLines[3],
                  "",
                  "\x12" + dashes,
                  kMeridianTrip,
                  rule,
                  "\x8c\x92\x8eNavaid (loran) summary:\x94",
                  "%KAAA-AAA-BBB-%KCCC",
                  "\x94\x8f  Navaid        Freq     FSS chn    N.Latitude   W.Longitude     fss    rco freq    var  elev"
                  "                Wnd/Kts/Cel/Alt\x92",
                  "\x8e" "AAA\x8f 113.65\x94\x8f AAA  84 { 40 00'00'' - 090 00'00'' } 123.6  DMEvor TACAN   IL   650' MSL "
                  " 2W NAV AAA   *\x92",
                  "\x8e" "BBB\x8f 113.65\x94\x8f BBB  84 { 41 00'00'' - 090 00'00'' } 123.6  DMEvor TACAN   IL   650' MSL "
                  " 2W NAV BBB   *\x92",
                  rule,
                  "\x92\x8e" "Airport summary:\x94",
                  "%KAAA= ALPHA FIELD                IL 600",
                  "%KCCC= CHARLIE MUNI               WI 800",
                  rule,
              });
  // One fuel figure per fix line: no fuel-burn data, so 0.
  expectLines(station.read("FUEL"), {" 0 ", " 0 ", " 0 ", " 0 "});
  // The AAA line reads: a 30 nm leg, 60 to the next VOR and 30 from the last fix, 30 flown and 90
  // to go, 16 minutes. The minutes add up before they are rounded: 15.52, 45.52 and 63.88 show as
  // 16, 46 and 64.
  expectLines(station.read("PLANLIST"),
              {
                  "%KAAA-AAA-BBB-%KCCC",
                  "_\xedTRUE Course   N12345AB Performance not avail. No Fuel Burn. PONDO / W&B!",
                  ".%KA    .  \xb3   -   \xde       |   \xde 30-  0\xde   0- 120\xde   \xde",
                  ".AAA  113.6\xb3" "360----\xde-------|030\xde 60- 30\xde  30-  90\xde 16\xde",
                  ".BBB  113.6\xb3" "360----\xde-------|060\xde 30- 60\xde  90-  30\xde 46\xde",
                  ".%KC    .  \xb3" "360----\xde       |030\xde  0- 30\xde 120-   0\xde 64\xde",
                  "_",
                  "*TRUE HDNGS! ADJST MAG VAR ENRTE. ",
                  "_" + kMeridianTrip,
              });
}

TEST_F(NavigationLogTest, ListingAndHandOverFiles) {
  ASSERT_EQ(run(meridianPlan()).end, RunEnd::kReturned);
  expectLines(station.read("PLANOMNI"),
              {
                  "%KAAA-AAA-BBB-%KCCC",
                  ".KAA          apt ALPHA FIELD          {39 30'00'' -  90 00'00''}%KAAA IL          \xed     600'",
                  ".AAA113.65AAA  84 123.6  DMEvor TACAN  {40 00'00'' - 090 00'00''}NAV AAA    IL*    \xed 2W  650'",
                  ".BBB113.65BBB  84 123.6  DMEvor TACAN  {41 00'00'' - 090 00'00''}NAV BBB    IL*    \xed 2W  650'",
                  ".KCC          apt CHARLIE MUNI         {41 30'00'' -  90 00'00''}%KCCC WI          \xed     800'",
              });
  // The shell's positions: the kind at 15-17, the airport at 67-70.
  std::vector<std::string> omni = fileLines(station.read("PLANOMNI"));
  // substr counts from 0 and the positions above from 1, hence 14 for position 15 and 66 for
  // position 67. An airport line has its % mark just before the name, so a VOR's text starts one
  // place earlier, at 65.
  EXPECT_EQ(omni[1].substr(14, 3), "apt");
  EXPECT_EQ(omni[1].substr(66, 4), "KAAA");
  EXPECT_EQ(omni[2].substr(65, 13), "NAV AAA    IL");

  expectLines(station.read("FAAFORM"),
              {"%KAAA-AAA-BBB-%KCCC,JANE PILOT,CERT123,N12345AB9,%KAAA,%KCCC,,, 6000 , 1.06,120,"
               "TRUE HDNGS! ADJST MAG VAR ENRTE.,6000,IFR,12000,\x9f"});
  expectLines(station.read("FAAFORMW"), {",, 0 , 0 "});
  // The minutes stand here in full, while the hours are cut: 63.88459 / 60 = 1.0647 becomes the "
  // 1.06" of this line and of FAAFORM.
  expectLines(station.read("XTALK"), {" 1.06, 6000, 63.88459,,6000,,"});
  // Records of six bytes: first the number of airports, low byte first, with four blanks, then a
  // four-letter name and a two-letter state for each airport, 3 x 6 = 18 bytes. The length is
  // given because the text holds a zero byte, where a plain literal would end.
  EXPECT_EQ(station.read("AIRPORTS"), std::string("\x02\0    KAAAILKCCCWI", 18));
}

// The devices' copies are filed with the plan, as one set: one journal
// holds them all, and a copy a power cut emptied is mended from it at the
// next start, like the plan's own files.
TEST_F(NavigationLogTest, DevicesCopiesAreFiledInThePlansSet) {
  writePlannerSettings(station);  // the data cycle the FMS copy names
  ASSERT_EQ(run(meridianPlan()).end, RunEnd::kReturned);
  const std::string kml = station.read("PLAN.KML");
  // An export that went wrong leaves its note in the status message, so that is printed when the
  // copy is not there. The rest of the test needs a copy with something in it, hence the ASSERT.
  ASSERT_NE(kml.find("<kml"), std::string::npos) << g_run.statusMessage;
  const std::string journal = station.read(kFileSetDone);
  // The blank before the name and the line end after it keep PLAN from being found inside PLANLIST
  // or PLAN.KML.
  for (const char* name : {"PLAN", "FUEL", "PLANLIST", "PLANOMNI", "PLAN.GPX", "PLAN.KML", "PLAN.FPL", "PLAN.FMS"})
    EXPECT_NE(journal.find(std::string(" ") + name + "\r\n"), std::string::npos) << name;

  struct stat written;
  ASSERT_EQ(::stat(station.path(kFileSetDone).c_str(), &written), 0);
  ASSERT_EQ(::truncate(station.path("PLAN.KML").c_str(), 0), 0);
  // Truncating stamps the copy with the present time, as if it had been changed after the journal
  // was written. Its modification time is put one second before the journal's, as a power cut
  // would leave it; the access time is of no account.
  timespec times[2] = {written.st_atim, written.st_mtim};
  times[1].tv_sec -= 1;
  ASSERT_EQ(::utimensat(AT_FDCWD, station.path("PLAN.KML").c_str(), times, 0), 0);
  // The body is empty on purpose: the repair has to come from the start of a program alone.
  runBody([] {}, station);  // a program starts
  EXPECT_EQ(station.read("PLAN.KML"), kml);
}

// Every kind of fix on the meridian, with magnetic headings: the true
// course 360 with 2 W becomes 002.
TEST_F(NavigationLogTest, EveryFixKindInAMagneticLog) {
  // The fixes lie 30, 15, 15, 15, 15 and 30 minutes of latitude apart, which are the legs in
  // nautical miles. Only AAA, the DME fix and BBB carry the 2 W; XRAYS, the waypoint and %KCCC
  // have no variation of their own, and 002 is still expected on their lines.
  Plan plan = makePlan({
      {"%KAAA", airportEntry("%KAAA", 1, "393000", " 900000", 1, 600), arcsec(39, 30, 0), arcsec(90, 0, 0), "", ""},
      {"AAA", navaidEntry(db.aaa, 2), arcsec(40, 0, 0), arcsec(90, 0, 0), " 2W", ""},
      {"360AAA015", dmeRouteEntry("360", "AAA", "1365", "401500 900000", 2, 3, 650, "015"), arcsec(40, 15, 0),
       arcsec(90, 0, 0), " 2W", "360AAA015"},
      {"XRAYS", intersectionEntry("XRAYS", 4, "403000 900000"), arcsec(40, 30, 0), arcsec(90, 0, 0), "", "XRAYS"},
      {"404500 0900000", waypointEntry(5, "4045000900000"), arcsec(40, 45, 0), arcsec(90, 0, 0), "", ""},
      {"BBB", navaidEntry(db.bbb, 3), arcsec(41, 0, 0), arcsec(90, 0, 0), " 2W", ""},
      {"%KCCC", airportEntry("%KCCC", 7, "413000", " 900000", 2, 800), arcsec(41, 30, 0), arcsec(90, 0, 0), "", ""},
  });
  plan.magneticHeadings = true;
  // The flag asks for the DME supplement, and the NAMEDME file written below supplies its one
  // line.
  plan.nameDmeStarted = true;
  plan.remark = "-[]STAR @KCCC";
  station.write("NAMEDME", "-dme-|360|AAA|015|113.65| 84\r\n");
  g_run.windsMode = 1;  // the pilot's altitudes, kept by no altitude rule
  g_run.optimiseMode = 1;
  ASSERT_EQ(run(plan).end, RunEnd::kReturned);
  std::vector<std::string> log = fileLines(station.read("PLAN"));
  // Gives the lines from the first match to the end of the log, or none if there is no match. That
  // is why the sizes are asserted before lines are picked by index.
  auto from = [&](const std::string& first) {
    auto at = std::find(log.begin(), log.end(), first);
    return std::vector<std::string>(at, log.end());
  };
  std::vector<std::string> comments = from("COMMENTS:");
  ASSERT_GE(comments.size(), 5u);
  EXPECT_EQ(comments[4], "-MAG HDGS!");
  EXPECT_EQ(log[6], "%KAAA-AAA-360AAA015-XRAYS-404500 0900000-BBB-%KCCC");
  EXPECT_EQ(log[7], "-[]STAR @KCCC");
  std::vector<std::string> lines = from("PLAN:");
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[1].substr(0, 28), "\x8fHdg/GS  Nav/Xsctn/Way   MAG");
  // Legs of 30, 15, 15, 15, 15 and 30 nm; the climb of 54 on the first, the
  // descent of 52 into KCCC at 96 kt on the last; 120 kt level between.
  // to-DME: to the next VOR (AAA at 30, BBB at 90), then to KCCC.
  // from-DME: from the last VOR, the DME fix its own 015.
  const std::vector<std::string> expected = {
      "\x0f        \x0e\x92%KAAA\x8f  600'{   -   }\x94       |\x94   |\x8e 30-  0\x94|   0- 120|\x8e   \x94"
      "|    |    |    | ... |",
      "\x0f        \x0e\x92" "AAA\x8f {002----}\x94-------|\x94" "030|\x8e 60- 30\x94|  30-  90|\x8e 16\x94"
      "|  60|  35| 116| ... |",
      "\x0f        \x0e\x92-dme-\x8f 113.6{002----}\x94" "360AAA #\x94" "015|\x8e 45-015\x94|  45-  75|\x8e 23\x94"
      "|  60|    | 120| ... |",
      "\x0f        \x0e\x92XRAYS\x8f      {002----}\x94       |\x94" "015|\x8e 30- 30\x94|  60-  60|\x8e 31\x94"
      "|  60|    | 120| ... |",
      "\x0f        \x0e\x92-way-\x8f      {002----}\x94       |\x94" "015|\x8e 15- 45\x94|  75-  45|\x8e 38\x94"
      "|  60|    | 120| ... |",
      "\x0f        \x0e\x92" "BBB\x8f {002----}\x94-------|\x94" "015|\x8e 30- 60\x94|  90-  30|\x8e 46\x94"
      "|  60|    | 120| ... |",
      "\x0f        \x0e\x92%KCCC\x8f  800'{002----}\x94       |\x94" "030|\x8e  0- 30\x94| 120-   0|\x8e 64\x94"
      "|   8| -28|  98| ... |",
  };
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[2 + i], expected[i]) << "fix line " << i + 1;
  // Index 0 is "PLAN:" and 1 the column heads, so the seven fix lines fill 2 to 8, with a blank
  // line and the dashes at 9 and 10. The trip line equals that of the plain meridian flight
  // because cutting the 60 level miles into four legs of 15 leaves the time at 30 minutes.
  EXPECT_EQ(lines[11], kMeridianTrip);
  // The DME supplement after the airport summary.
  std::vector<std::string> dme = from("\x92\x8eIntersection/DMEfix suplmnt:\x94");
  // Since from() runs to the end of the log, this also proves that the supplement is the last
  // section and that a single rule closes it.
  EXPECT_EQ(dme, (std::vector<std::string>{"\x92\x8eIntersection/DMEfix suplmnt:\x94", "name +Rad+Vor+Dme+ Freq + chn",
                                           "-dme-|360|AAA|015|113.65| 84", std::string(79, '=')}));

  std::vector<std::string> omni = fileLines(station.read("PLANOMNI"));
  // The route line and one line for each of the seven fixes, so that index i is fix i.
  ASSERT_EQ(omni.size(), 8u);
  EXPECT_EQ(omni[3].substr(0, 4), ".#-d");  // a DME fix is not sent for weather
  EXPECT_EQ(omni[4].substr(0, 4), ".XRA");
  EXPECT_EQ(omni[4].substr(14, 3), "way");
  EXPECT_EQ(omni[5].substr(14, 3), "way");
  EXPECT_EQ(omni[5].substr(40, 24), "40 45'00'' - 090 00'00''");
  // The waypoint's name field holds its latitude and longitude run together: 404500 and 0900000,
  // the same position that is spelled out between the braces.
  EXPECT_EQ(omni[5].substr(65, 13), "4045000900000");
}

// An airway segment flown backwards shows reciprocal courses; a third field
// repeated from the leg before leaves the course field blank.
TEST_F(NavigationLogTest, BackwardSegmentShowsTheReciprocalCourse) {
  Plan plan = meridianPlan();
  FixList list;
  // In "> 30090275" the course is 090 and the third field 275. The segment opened by "!" is flown
  // as stored and shows 090; the one opened by "[" is flown backwards and shows 090 + 180 = 270.
  // The last leg repeats the 280 of the leg before it, so its course field is expected blank
  // although 095 is stored.
  list.entries = {navaidEntry(db.aaa, 2), "!V10  ", "> 30090275", navaidEntry(db.aaa, 2), "[V10  ", "> 30090280",
                  navaidEntry(db.bbb, 3), "> 30095280", navaidEntry(db.bbb, 3), "'<<<-End->>>"};
  // The lambda given to runConsole captures nothing, so it reaches the plan and the list through
  // statics.
  static Plan s_plan;
  s_plan = plan;
  // With no fixes in the plan, the fix lines can come only from the list.
  s_plan.fixCount = 0;
  static FixList s_list;
  s_list = list;
  RunResult r = runConsole(
      [](const std::string&) {
        writeNavigationLog(s_plan, s_list);
        return 0;
      },
      station, {});
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
  std::vector<std::string> log = fileLines(station.read("PLAN"));
  auto at = std::find(log.begin(), log.end(), "PLAN:");
  // If "PLAN:" is not found the difference is 0, and the test ends here instead of reading past
  // the log.
  ASSERT_GE(log.end() - at, 6);
  // A fix line opens with ten bytes, \x0f, eight blanks and \x0e; the next fifteen run from the
  // print code before the name to the closing brace.
  EXPECT_EQ(at[3].substr(10, 15), "\x92" "AAA\x8f {090-275}");
  EXPECT_EQ(at[4].substr(10, 15), "\x92" "BBB\x8f {270-280}");
  EXPECT_EQ(at[5].substr(10, 15), "\x92" "BBB\x8f {   -   }");
}

// The reciprocal of a course of 1..360 is again 1..360: 180 flown
// backwards is 360, never 000.
TEST_F(NavigationLogTest, ReciprocalCoursesStayBetweenOneAnd360) {
  // The turn is 180 added, less 360 only when the sum is above 360: 180 gives 360 and stays, 181
  // gives 361 and becomes 001, 360 gives 540 and becomes 180. The "  1" shows that a course padded
  // with blanks is read too, and comes out with three digits.
  struct Case {
    const char* stored;
    const char* flown;
  } cases[] = {{"179", "359"}, {"180", "360"}, {"181", "001"}, {"360", "180"}, {"  1", "181"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Plan plan = meridianPlan();
    plan.fixCount = 0;
    FixList list;
    list.entries = {navaidEntry(db.aaa, 2), "[V10  ", std::string("> 30") + c.stored + "---",
                    navaidEntry(db.bbb, 3), "'<<<-End->>>"};
    ASSERT_EQ(runBody([&] { writeNavigationLog(plan, list); }, station).end, RunEnd::kReturned);
    std::vector<std::string> log = fileLines(station.read("PLAN"));
    auto at = std::find(log.begin(), log.end(), "PLAN:");
    ASSERT_GE(log.end() - at, 4);
    // The four dashes are the separator and the three of the stored third field.
    EXPECT_EQ(at[3].substr(10, 15), std::string("\x92" "BBB\x8f {") + c.flown + "----}");
  }
}

TEST_F(NavigationLogTest, UnresolvedFixKeepsTheBlankDefaults) {
  // ZZZZZ has no position and an entry in none of the known layouts, so neither leg touching it
  // can be measured.
  Plan plan = makePlan({
      {"AAA", navaidEntry(db.aaa, 2), arcsec(40, 0, 0), arcsec(90, 0, 0), " 2W", ""},
      {"ZZZZZ", "ZZZZZ", 0, 0, "", ""},
      {"BBB", navaidEntry(db.bbb, 3), arcsec(41, 0, 0), arcsec(90, 0, 0), " 2W", ""},
  });
  ASSERT_EQ(run(plan).end, RunEnd::kReturned);
  std::vector<std::string> log = fileLines(station.read("PLAN"));
  auto at = std::find(log.begin(), log.end(), "PLAN:");
  ASSERT_GE(log.end() - at, 5);
  EXPECT_EQ(at[3], "\x0f        \x0e   .  {   -   }\x94       |\x94" "000|\x8e   -   \x94|    -    |\x8e   \x94"
                   "|    |    |    | ... |");
  // No leg has a distance: no time, and the summary says so.
  EXPECT_EQ(at[4].substr(34), "\x94" "000|\x8e  0-  0\x94|   0-   0|\x8e   \x94|    |xxxx|    | ... |");
  // Each part falls to its zero case: no MEA gives "See Chart", no counted leg gives the hours "
  // 0", and no minutes give a speed of 0.
  EXPECT_EQ(at[7], "HI MEA...=See Chart TRIP= 0nm ETA=    0hrs @ 0kts Avg GS  FR= 0lbs");
}

TEST_F(NavigationLogTest, SegmentOverTheLimitChangesTheTripSummary) {
  Plan plan = meridianPlan();
  plan.segmentLimitMessage = "# 2  SEG>999nm";
  ASSERT_EQ(run(plan).end, RunEnd::kReturned);
  std::vector<std::string> log = fileLines(station.read("PLAN"));
  // No other status message stands in this run, so the header takes the limit message as one of
  // its comments.
  EXPECT_NE(std::find(log.begin(), log.end(), "-# 2  SEG>999nm"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "SEE CHART-SEG > 999 nm"), log.end());
  std::vector<std::string> list = fileLines(station.read("PLANLIST"));
  ASSERT_GE(list.size(), 3u);
  // The limit message follows the heading remark and one blank. In a plan without it that blank is
  // left at the end of the line.
  EXPECT_EQ(list[list.size() - 2], "*TRUE HDNGS! ADJST MAG VAR ENRTE. # 2  SEG>999nm");
  EXPECT_EQ(list.back(), "_SEE CHART-SEG > 999 nm");
  // The form gets the "00000" of the trip summary in place of computed hours.
  EXPECT_NE(station.read("FAAFORM").find(",00000,"), std::string::npos);
}

TEST_F(NavigationLogTest, TwentyAirportsListOnlySixteen) {
  std::vector<PlanFix> fixes;
  // Each airport lies one minute north of the one before, so neighbouring fixes differ in position
  // although they share a name.
  for (int i = 1; i <= 20; ++i)
    fixes.push_back({"%KAAA", airportEntry("%KAAA", i, "393000", " 900000", 1, 600),
                     arcsec(39, 30 + i, 0), arcsec(90, 0, 0), "", ""});
  ASSERT_EQ(run(makePlan(fixes)).end, RunEnd::kReturned);
  std::vector<std::string> log = fileLines(station.read("PLAN"));
  auto at = std::find(log.begin(), log.end(), "\x92\x8e" "Airport summary:\x94");
  ASSERT_NE(at, log.end());
  EXPECT_EQ(std::count(at, log.end(), "%KAAA= ALPHA FIELD                IL 600"), 16);
  std::string airports = station.read("AIRPORTS");
  // The count record and sixteen airports of six bytes each: 6 x 17 = 102.
  ASSERT_EQ(airports.size(), 6u * 17);
  // The count is 16, the number listed, and not the 20 flown over. The length 2 keeps the zero
  // byte in the expected text.
  EXPECT_EQ(airports.substr(0, 2), std::string("\x10\0", 2));
  // 96 = 16 x 6 is where the last record starts, which shows that the sixteenth airport is written
  // whole.
  EXPECT_EQ(airports.substr(96, 6), "KAAAIL");
}

}  // namespace
}  // namespace wd
