// Whole-shell runs of the dialing directory: F10 and F9 through the
// terminal-program stand-ins, refusals, the alarm and the "11" run.
#include "shell/dial/directory_screen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/station_files.h"
#include "common/console.h"
#include "common/screen.h"
#include "common/station_path.h"
#include "navdb/navdb_test_fixture.h"
#include "navdb/navdb_writer.h"
#include "shell/alarm.h"
#include "shell/dial/dial_test_station.h"
#include "winds/reporting_index.h"
#include "winds/winds_store.h"
#include "standins/terminal_program.h"

namespace wd {
namespace {

// ORD's first group, 2915, carries wind alone, and the next, 3022+05, brings the first
// temperature. Tests that expect 290 15+05 in the filed table depend on that gap, so keep both
// groups when changing this text.
const char* const kBulletin =
    "DATA BASED ON 201200Z\r\n"
    "VALID 201800Z   FOR USE 1700-2100Z. TEMPS NEG ABV 24000\r\n"
    "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\r\n"
    "ORD 2915 3022+05 3125+00 3230-06 3340-18 3350-30 335045 335554 336060\r\n";

// What a call found in the station while its program ran.
struct Call {
  // The program name comes first, then its arguments as separate strings.
  std::vector<std::string> argv;
  // The dial record's bytes have to be copied here during the call, because the file is gone once
  // the call is over.
  std::string dial;
  // Permission bits of the dial file; stays 0 when the file cannot be found.
  unsigned dialMode = 0;
  // The request text is also copied during the call, since the shell empties that file afterwards.
  std::string weather;
  std::string waitRow;  // row 15 as the call began: the wait box
};

// Navaid list lines 1-7 are placeholders; BDF, IRK and ORD are 8 to 10.
const char* const kListed[] = {"BDF", "IRK", "ORD"};
// Records count from one and are 108 bytes long, so ORD's begins at byte 9 * 108 = 972 of the
// winds file. Its 3000 ft slot lies nine bytes further in, at 981.
constexpr long kOrdRecord = 10;

// A station on which a call can succeed: navaids, winds index, terminal programs and the texts
// they fetch are in place. Each test then removes or overwrites the one piece whose failure it
// studies.
struct StandInStation : DialStation {
  StandInStation() {
    setStationDir(dir());
    writeListedNavaids(kListed);
    // The first line is the count of substitute lines that follow, here none. The count has to
    // agree with the lines, as the damaged cases of the alarm test show.
    write(kWindsSubstitutes, " 0 \r\n");
    writeReportingIndex({{kOrdRecord, {}}});
    for (const char* p : {"GWDI.EXE", "ACCU.EXE", "TABS.EXE", "FOX.EXE", "M.EXE"}) installProgram(p);
    write("FB1.TXT", kBulletin);
    write("BRIEF.TXT", "ORD TAF 201130Z 2012/2112 27012KT P6SM BKN035\r\n");
    // Each line gives the entry, the mode and the file that answers it: "1 0 FB1.TXT" serves entry
    // 1 for winds, "1 1 BRIEF.TXT" the same entry for weather. Dropping a line makes that one
    // fetch fail and leaves the other mode working.
    write(kVendorSourcesFile, "1 0 FB1.TXT\r\n1 1 BRIEF.TXT\r\n3 1 BRIEF.TXT\r\n9 0 FB1.TXT\r\n");
  }
  // The stand-ins run in-process, as the real ones would run while the shell
  // waits.
  std::function<int(const std::vector<std::string>&)> standIns(std::vector<Call>& calls) const {
    // The returned function keeps this station and the vector by reference, so both must outlive
    // the run that uses it.
    return [this, &calls](const std::vector<std::string>& argv) {
      Call c{argv, read(kDialFile), 0, read(kWeatherRequestFile), rowText(screen(), 15)};
      struct stat sb;
      if (::stat(path(kDialFile).c_str(), &sb) == 0) c.dialMode = sb.st_mode & 0777;
      calls.push_back(c);
      std::string tail;
      // Rebuilds the command tail with single spaces and without the program name: TABS.EXE, 1,
      // TELENET gives "1 TELENET". A program without arguments gets an empty tail.
      for (size_t i = 1; i < argv.size(); ++i) tail += (i > 1 ? " " : "") + argv[i];
      if (argv[0] == "M.EXE") return manualWindsMain(tail);
      return terminalStandInMain(argv[0], tail);
    };
  }
};

// timeLimit ends a run while a box is still shown (boxes give up after ten
// minutes).
ConsoleRun withStandIns(const StandInStation& st, std::vector<Call>& calls, std::string keys,
                        std::string tail = {}, double timeLimit = 3600) {
  // The clock starts on the 20th at 10:00, which the expected "20 10" headers and the 10:01 alarms
  // rely on. Calls are appended to the caller's vector, so several runs sharing one vector add up.
  ConsoleRun run = shellRun(std::move(keys), timeLimit, at(2026, 12, 20, 10, 0, 0), std::move(tail));
  run.onRun = st.standIns(calls);
  return run;
}

// Follows one winds call from the key to the filed table. The size of calls is asserted first
// because the checks after it index the first call.
TEST(Directory, WindsCallOfEntryOneThroughItsTerminalProgram) {
  StandInStation st;
  std::vector<Call> calls;
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F10}{wait 1}1{wait 10}{Esc}"));
  ASSERT_EQ(calls.size(), 1u) << r.dump();
  EXPECT_EQ(calls[0].argv, (std::vector<std::string>{"GWDI.EXE", "0"}));
  // Asserted, not just expected: the substr calls below need a record of full length. Their
  // offsets count from zero.
  ASSERT_EQ(calls[0].dial.size(), 331u);
  // The record may be read and written by its owner alone.
  EXPECT_EQ(calls[0].dialMode, 0600u);
  EXPECT_EQ(calls[0].dial.substr(105, 7), "1234567");
  EXPECT_EQ(calls[0].dial.substr(155, 9), "FBOW1.DAT");
  EXPECT_EQ(calls[0].dial.substr(170, 14), "ATDT7135551234");
  // "GWDI WEATHER" and "Please Wait....": w = 30, the box on columns 25-55.
  EXPECT_EQ(calls[0].waitRow.substr(24, 31), "\xba GWDI WEATHERPlease Wait.... \xba");
  EXPECT_FALSE(st.exists(kDialFile));
  // Only the beginning is compared, because the capture may go on after the bulletin, for instance
  // with a <<<name>>> signature line.
  EXPECT_EQ(st.read(kWindsCapture).substr(0, std::string(kBulletin).size()), kBulletin);
  // Filed: ORD's 3000 ft slot has the 6000 ft temperature, the header says V.
  std::string table = st.read(kWindsFile);
  // Day 20, hour 10 and V for a vendor; row 1 words the same three facts as "VENDOR winds rcvd 20
  // @ 10 lcl".
  EXPECT_EQ(table.substr(0, 9), "20 10 V  ");
  EXPECT_EQ(table.substr((kOrdRecord - 1) * 108 + 9, 9), "290 15+05");
  EXPECT_NE(r.row(1).find("VENDOR winds rcvd 20 @ 10 lcl"), std::string::npos) << r.dump();
  EXPECT_EQ(r.exitCode, 0);
}

// The source line names a file that does not exist, so the terminal program does run but captures
// nothing. Row 1 has room for the bare failure only; the cause goes to the call log under the
// program's name.
TEST(Directory, AFailedWindsCallShowsUnderStaleDataAndItsReasonIsKept) {
  StandInStation st;
  st.setNavDate("06-01-2026");  // stale, as the bundled sample always is
  st.write(kVendorSourcesFile, "1 0 MISSING.TXT\r\n");
  std::vector<Call> calls;
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F10}{wait 1}1{wait 20}"));
  ASSERT_EQ(calls.size(), 1u) << r.dump();
  EXPECT_EQ(r.row(1).substr(0, 27), "Winds not rcvd! STALE DATA!") << r.dump();
  EXPECT_NE(st.read(kCallLogFile).find("GWDI.EXE: Nothing captured: MISSING.TXT: "), std::string::npos);
}

// The expired filing's longer status leaves the message less room: it
// loses whole words, never letters run into the winds status.
TEST(Directory, AFailedCallBesideExpiredWindsKeepsItsWordsApartFromTheWindsStatus) {
  StandInStation st;
  st.setNavDate("06-01-2026");
  st.write(kVendorSourcesFile, "1 0 MISSING.TXT\r\n");
  // The header fills the first 108-byte record and nine blank ones follow, which makes 1080 bytes
  // and so includes ORD's record, the tenth.
  st.write(kWindsFile, padRight("20 08 V  EXPIRED VALID 191800Z FOR USE 1400-2100Z", 108) + std::string(9 * 108, ' '));
  std::vector<Call> calls;
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F10}{wait 1}1{wait 20}"));
  ASSERT_EQ(calls.size(), 1u) << r.dump();
  const std::string row = r.row(1).substr(0, 58);
  const std::string winds = "Vendor winds on 20 @ 08 lcl EXPIRED";
  const size_t at = row.find(winds);
  ASSERT_NE(at, std::string::npos) << r.dump();
  EXPECT_EQ(row.substr(0, 16), "Winds not rcvd! ") << r.dump();
  // The status is 35 characters long and must end within the 58 taken, so it starts at offset 23
  // at the latest. That leaves at most seven places after "Winds not rcvd! ", too few for "STALE
  // DATA!", and dots must fill them.
  EXPECT_EQ(row.substr(16, at - 16).find_first_not_of('.'), std::string::npos) << "only dots between: " << row;
}

TEST(Directory, DialRecordGoesWhenTheTerminalProgramIsMissing) {
  StandInStation st;
  st.remove("GWDI.EXE");
  std::vector<Call> calls;
  // No key answers the box, and the 30 second limit stops the run while it is still up, so row 17
  // can be read.
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F10}{wait 1}1", {}, 30));
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(st.exists(kDialFile));
  // row() returns UTF-8, in which the arrow takes three bytes, while rowBytes() used elsewhere
  // returns the single screen bytes.
  EXPECT_NE(r.row(17).find("MODEM  SOFTWARE\xe2\x97\x84 not installed"), std::string::npos) << r.dump();
}

TEST(Directory, EntriesWithoutNumberOrLogonAreRefusedAndNothingIsFiledAgain) {
  // Entry 4 of the test directory lacks a number and entry 5 a logon. The two texts differ in
  // spacing as well: two blanks follow the 5.
  struct {
    int entry;
    const char* says;
  } cases[] = {{4, "Selection number 4 does not have a phone number entered."},
               {5, "Selection number 5  does not have a logon ID entered."}};
  for (const auto& c : cases) {
    StandInStation st;
    st.write(kWindsCapture, kBulletin);
    std::vector<Call> calls;
    std::string keys = "{wait 1}{F10}{wait 1}" + std::to_string(c.entry) + "{wait 1}";
    // Two runs per entry: this one stops with the refusal box on the screen so that its text can
    // be read.
    auto shown = runShell(st, withStandIns(st, calls, keys, {}, 30));
    EXPECT_NE(shown.row(11).find(c.says), std::string::npos) << shown.dump();
    // The second run answers the box with a key and leaves by Escape, proving that a refusal leads
    // back to the directory and a normal exit. Both runs share the vector, so its emptiness covers
    // both.
    auto r = runShell(st, withStandIns(st, calls, keys + "x{wait 1}{Esc}{wait 3}{Esc}"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(st.read(kWindsCapture), kBulletin) << "the old capture is left as it was";
    EXPECT_EQ(r.exitCode, 0);
  }
}

TEST(Directory, ManualEntryThatWroteNothingLeavesNoOldCapture) {
  StandInStation st;
  st.write(kWindsCapture, kBulletin);
  std::vector<Call> calls;
  // The full stop is typed into the manual program itself, which then ends without entering any
  // winds.
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F10}{wait 1}M{wait 1}.{Enter}{wait 3}{Esc}"));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].argv, std::vector<std::string>{"M.EXE"});
  // Looks for the old ORD line instead of an empty file, so other text in the capture would not
  // fail the test.
  EXPECT_EQ(st.read(kWindsCapture).find("ORD 2915"), std::string::npos);
}

TEST(Directory, AManualCaptureIsNotSignedWithTheEntryDialledBefore) {
  StandInStation st;
  st.write(kVendorSourcesFile, "1 0 FB1.TXT\r\nM 0 FB1.TXT\r\n");
  std::vector<Call> calls;
  // Both calls happen in one run on purpose: entry 1 is the last one dialled when M is pressed,
  // and its name must not reach the new capture's signature.
  runShell(st, withStandIns(st, calls, "{wait 1}{F10}{wait 1}1{wait 10}{F10}{wait 1}M{wait 10}{Esc}"));
  ASSERT_EQ(calls.size(), 2u);
  std::string capture = st.read(kWindsCapture);
  EXPECT_NE(capture.find(" <<<MANUAL WINDS    >>>\r\n"), std::string::npos) << capture;
  EXPECT_EQ(capture.find("GWDI WEATHER"), std::string::npos) << capture;
}

TEST(Directory, DuatEntryFilesAsDuatWinds) {
  StandInStation st;
  std::vector<Call> calls;
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F10}{wait 1}9{wait 10}{Esc}"));
  ASSERT_EQ(calls.size(), 1u) << r.dump();
  // The literal is split because a hex escape takes every hex digit that follows: "\xfe9" would be
  // read as one oversized character.
  EXPECT_EQ(calls[0].argv, (std::vector<std::string>{"FOX.EXE", "\xfe" "9"}));
  // The header has D where a vendor's winds have V.
  EXPECT_EQ(st.read(kWindsFile).substr(0, 9), "20 10 D  ");
  EXPECT_FALSE(st.exists(kDialFile));
}

TEST(Directory, DamagedOrMissingDirectoryIsTheErrorBoxAndStaysAsItWas) {
  // An entry takes 80 bytes, so 500 bytes hold only six whole entries of the nine. The 800 control
  // bytes are long enough for nine and fail by their content.
  struct {
    const char* what;
    bool present;
    std::string bytes;
    const char* box;
  } cases[] = {
      {"short", true, std::string(500, ' '), "WEATHER STATION NOT LOADED"},
      {"control bytes", true, std::string(800, '\x01'), "WEATHER STATION NOT LOADED"},
      {"missing", false, "", "FBOWEATH.DAT not installed"},
  };
  for (const auto& c : cases) {
    StandInStation st;
    if (c.present)
      st.write(kDirectoryFile, c.bytes);
    else
      st.remove(kDirectoryFile);
    std::vector<Call> calls;
    auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F10}", {}, 30));
    EXPECT_NE(r.row(17).find(c.box), std::string::npos) << c.what << r.dump();
    // A missing directory must not be created and a damaged one must not be rewritten, so whatever
    // can still be recovered stays on the disk.
    EXPECT_EQ(st.exists(kDirectoryFile), c.present) << c.what;
    if (c.present) {
      EXPECT_EQ(st.read(kDirectoryFile), c.bytes) << c.what;
    }
  }
}

TEST(Directory, WeatherModeHasNoManualWindsOrViewer) {
  StandInStation st;
  // A route without waypoint lines is enough here, as this test goes no further than the
  // directory's screen.
  st.write(kPlanOmniFile, "ORD MCI\r\n");
  std::vector<Call> calls;
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F9}{wait 1}M{wait 1}V{wait 1}", {}, 30));
  EXPECT_TRUE(calls.empty());
  EXPECT_NE(r.row(2).find("W E A T H E R  D I A L I N G"), std::string::npos) << r.dump();
  EXPECT_EQ(r.row(15).find("M Manual Winds"), std::string::npos);
  EXPECT_NE(r.row(25).find("Route\xe2\x96\xba" "ORD MCI"), std::string::npos) << r.dump();
}

// A plan of the planner, as the shell reads it: the route text, then its
// lines, waypoints starting with ".".
std::string planLine(const std::string& ident, const std::string& kind, const std::string& name) {
  // Fixed columns: the kind starts at offset 14 and the name at 65. The kind is not padded, so it
  // must be three characters or the name shifts.
  return "." + padRight(ident, 3) + std::string(10, ' ') + kind + std::string(48, ' ') + padRight(name, 13);
}

void writePlan(const TestStation& st) {
  // Mixes lines that count with lines that do not. The requests are expected to hold KORD, BDF and
  // IRK: the airport by the identifier in its name, without the dme and way points, and without
  // MCI, which stands in the route text alone.
  std::string plan = "ORD BDF IRK MCI\r\n" + planLine("ORD", "apt", " KORD CHICAGO") + "\r\n" +
                     "header line\r\n" + planLine("BDF", "VOR", "BRADFORD") + "\r\n" +
                     planLine("#BD", "dme", "BDF 090/12") + "\r\n" + planLine("USR", "way", "USER POINT") +
                     "\r\n" + planLine("IRK", "VOR", "KIRKSVILLE") + "\r\n";
  st.write(kPlanOmniFile, plan);
}

TEST(EnrouteWeather, TheRouteListingStaysUntilAKeyOrAPause) {
  StandInStation st;
  writePlan(st);
  std::vector<Call> calls;
  // F9 comes after one second and the limit is 14, so the listing must last at least about 13
  // seconds untouched.
  auto shown = runShell(st, withStandIns(st, calls, "{wait 1}{F9}", {}, 14));
  EXPECT_NE(shown.row(5).find(" 1) ORD"), std::string::npos) << shown.dump();
  EXPECT_EQ(shown.row(2).find("W E A T H E R"), std::string::npos);
  // By 20 seconds the listing must have given way to the directory by itself.
  auto later = runShell(st, withStandIns(st, calls, "{wait 1}{F9}", {}, 20));
  EXPECT_NE(later.row(2).find("W E A T H E R  D I A L I N G"), std::string::npos) << later.dump();
  // The key comes at three seconds and the run ends at four, so only the key can have ended the
  // listing. "x" is then handed on as a command and must not dial.
  auto keyed = runShell(st, withStandIns(st, calls, "{wait 1}{F9}{wait 2}x", {}, 4));
  EXPECT_NE(keyed.row(2).find("W E A T H E R  D I A L I N G"), std::string::npos) << keyed.dump();
  EXPECT_TRUE(calls.empty());
}

TEST(EnrouteWeather, SendsThePlansIdentifiersAndClosesTheCapture) {
  StandInStation st;
  writePlan(st);
  std::vector<Call> calls;
  // The 1 is typed while the route listing is still up. It ends the listing and is also the
  // directory's first command, so no second key is needed.
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F9}{wait 1}1{wait 10}{Esc}"));
  ASSERT_EQ(calls.size(), 1u) << r.dump();
  EXPECT_EQ(calls[0].argv, (std::vector<std::string>{"GWDI.EXE", "1"}));
  EXPECT_EQ(calls[0].weather,
            "~TSA KORD/BDF/IRK~!\r\n~FT KORD/BDF/IRK~!\r\n~PIREP KORD/BDF/IRK~!\r\n~SIGMET KORD/BDF/IRK~!\r\n"
            "~NO KORD/BDF/IRK~!\r\n");
  // Weather mode puts its own capture name at the offset where a winds call has FBOW1.DAT.
  EXPECT_EQ(calls[0].dial.substr(155, 9), "FBOW2.DAT");
  std::string zulu = st.read(kRouteWeatherFile);
  EXPECT_NE(zulu.find("\r\n 1 \r\nORD BDF IRK MCI\r\nKORD\r\nBDF\r\nIRK\r\n"), std::string::npos) << zulu;
  std::string capture = st.read(kWeatherCapture);
  EXPECT_NE(capture.find("ORD TAF 201130Z"), std::string::npos);
  EXPECT_NE(capture.find("Above weather for route:\x8f" "ORD BDF IRK MCI\x92\r\n" + std::string(79, '-')),
            std::string::npos);
  // The 12-character name is padded to 16 inside the signature.
  EXPECT_NE(capture.find(" <<<GWDI WEATHER    >>>\r\n"), std::string::npos) << capture;
  EXPECT_EQ(st.read(kWeatherRequestFile), "");
  EXPECT_NE(r.row(1).find("Enroute Weather @"), std::string::npos) << r.dump();
}

TEST(EnrouteWeather, TelenetRequestsAndAFailedFetchIsNotABriefing) {
  StandInStation st;
  writePlan(st);
  st.write(kVendorSourcesFile, "3 1 MISSING.TXT\r\n");
  st.write(kWeatherCapture, "old briefing\r\n");
  std::vector<Call> calls;
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F9}{wait 1}3{wait 10}{Esc}"));
  ASSERT_EQ(calls.size(), 1u) << r.dump();
  EXPECT_EQ(calls[0].argv, (std::vector<std::string>{"TABS.EXE", "1", "TELENET"}));
  // Over Telenet a single ROUTP line carries the identifiers, separated by blanks, where entry 1
  // gets five lines with slashes.
  EXPECT_EQ(calls[0].weather, "ROUTP %%% KORD BDF IRK ***~!\r\n");
  // The old briefing must go even though no new one came, or it could pass for the result of this
  // call.
  EXPECT_FALSE(st.exists(kWeatherCapture));
  EXPECT_NE(r.row(1).find("Weather not rcvd!"), std::string::npos) << r.dump();
}

TEST(EnrouteWeather, DuatCallLeavesNoOldBriefingBehind) {
  StandInStation st;
  writePlan(st);
  st.write(kWeatherCapture, "old briefing\r\n");
  std::vector<Call> calls;
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F9}{wait 1}8{wait 10}{Esc}"));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].argv, (std::vector<std::string>{"FOX.EXE", "\xfe" "8"}));
  // A DUAT call gets no prepared requests, although the plan has identifiers to offer.
  EXPECT_EQ(calls[0].weather, "");
  EXPECT_FALSE(st.exists(kWeatherCapture));
  EXPECT_NE(r.row(1).find("Weather not rcvd!"), std::string::npos) << r.dump();
}

TEST(EnrouteWeather, MissingPlanIsTheErrorBoxOfTheEnroutePlan) {
  StandInStation st;
  std::vector<Call> calls;
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F9}", {}, 30));
  EXPECT_NE(r.row(17).find(" ENROUTE  PLAN \xe2\x97\x84 not installed"), std::string::npos) << r.dump();
}

TEST(Directory, AnEntryThatCannotBeReadShowsEmptyAndTheOthersStillDial) {
  StandInStation st;
  // Only entry 2 is spoilt, with zero bytes over its full 80. Unlike a wholly damaged file this
  // must not close the directory.
  st.setEntry(2, std::string(80, '\0'));
  std::vector<Call> calls;
  auto listed = runShell(st, withStandIns(st, calls, "{wait 1}{F10}{wait 1}", {}, 30));
  // Entry n is listed on row n + 4, so entry 2 is on row 6: the three characters " 2-" and 25
  // blanks for the name.
  EXPECT_EQ(listed.rowBytes(6).substr(3, 28), " 2-" + std::string(25, ' ')) << listed.dump();
  EXPECT_EQ(listed.rowBytes(6).substr(68, 8), "........");
  EXPECT_NE(listed.row(5).find("GWDI WEATHER"), std::string::npos);
  EXPECT_NE(listed.row(7).find("TABS TELENET"), std::string::npos);
  // Entry 2 is refused as an entry without a number; entry 1 dials and files.
  auto refused = runShell(st, withStandIns(st, calls, "{wait 1}{F10}{wait 1}2{wait 1}", {}, 30));
  EXPECT_NE(refused.row(11).find("Selection number 2 does not have a phone number entered."), std::string::npos)
      << refused.dump();
  auto r = runShell(st, withStandIns(st, calls, "{wait 1}{F10}{wait 1}1{wait 10}{Esc}"));
  ASSERT_EQ(calls.size(), 1u) << r.dump();
  EXPECT_EQ(st.read(kWindsFile).substr(0, 9), "20 10 V  ");
  // F9 too.
  writePlan(st);
  // The vector still holds the winds call; without clearing it the count below would be two.
  calls.clear();
  runShell(st, withStandIns(st, calls, "{wait 1}{F9}{wait 1}1{wait 10}{Esc}"));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(st.read(kDirectoryFile).substr(80, 80), std::string(80, '\0')) << "left as it was";
}

TEST(AlarmFollowUp, BriefingThenItsPrint) {
  StandInStation st;
  writePlan(st);
  // The digit before the comma is the entry the alarm used, and the "11" run calls that entry
  // again, now for weather.
  st.write(kAlarmHandOffFile, "1,\x8c");
  std::vector<Call> calls;
  auto r = runShell(st, withStandIns(st, calls, "", "11"));
  // No keys are supplied, so returning at all shows that nothing waited for one.
  EXPECT_EQ(r.end, RunEnd::kReturned) << r.dump();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].argv, (std::vector<std::string>{"GWDI.EXE", "1"}));
  std::string printed = st.read(kPrinterOutFile);
  EXPECT_NE(printed.find("ORD TAF 201130Z"), std::string::npos);
  EXPECT_NE(printed.find("Disconnect: "), std::string::npos);
  EXPECT_TRUE(st.exists(kAlarmHandOffFile));
}

// Unattended: a briefing that did not come is not printed (neither an old
// one nor a missing one), nothing waits for a key, and the run says it failed.
TEST(AlarmFollowUp, NoBriefingNoPrint) {
  struct Case {
    const char* what;
    const char* handOff;
  } cases[] = {{"the fetch fails", "1,\x8c"}, {"the entry has no logon", "5,\x8c"}};
  for (const Case& c : cases) {
    StandInStation st;
    writePlan(st);
    // With just the winds line left, entry 1 has no weather source and its fetch fails. Entry 5
    // never gets that far, being refused for its missing logon.
    st.write(kVendorSourcesFile, "1 0 FB1.TXT\r\n");
    // The old capture is there to be misused: printing without checking the call's result would
    // put it on paper.
    st.write(kWeatherCapture, "OLD BRIEFING OF YESTERDAY\r\n");
    st.write(kAlarmHandOffFile, c.handOff);
    std::vector<Call> calls;
    auto r = runShell(st, withStandIns(st, calls, "", "11"));
    EXPECT_EQ(r.end, RunEnd::kReturned) << c.what << "\n" << r.dump();
    EXPECT_EQ(r.exitCode, 1) << c.what;
    EXPECT_EQ(st.read(kPrinterOutFile).find("OLD BRIEFING"), std::string::npos) << c.what;
  }
}

// Unattended, the alarm has no activity title: a damaged winds file once
// gave an empty box that said nothing of what failed.
TEST(Alarm, ADamagedWindsFileNamesItselfInTheBox) {
  // The substitute cases cover unreadable bytes, a count of 2 with one line and a count of 1 with
  // two lines, so a wrong count is caught in both directions.
  struct Case {
    const char* file;
    std::string bytes;
  } cases[] = {
      {kWindsSubstitutes, std::string(64, '\xff')},
      {kWindsSubstitutes, " 2 \r\nH61 ELP\r\n"},
      {kWindsSubstitutes, " 1 \r\nH61 ELP\r\nH61 ELP\r\n"},
      {"W.RAF", "\x01"},
  };
  for (const Case& c : cases) {
    StandInStation st;
    st.write(c.file, c.bytes);
    std::vector<Call> calls;
    // The tail asks for an alarm through entry 1 at 10:01, one minute after the run's clock
    // starts.
    auto r = runShell(st, withStandIns(st, calls, "", "10 1 10:01", 200));
    ASSERT_EQ(calls.size(), 1u) << c.file;
    const std::string row = r.rowBytes(17);
    // Takes the part after the last backslash. Without one, npos + 1 wraps to 0 and the whole name
    // is kept, as for W.RAF.
    const std::string name = std::string(c.file).substr(std::string(c.file).find_last_of('\\') + 1);
    EXPECT_NE(row.find(" " + name), std::string::npos) << c.file << "\n" << r.dump();
    EXPECT_NE(row.find("\x11\x11\x11Press"), std::string::npos) << r.dump();
  }
}

TEST(AlarmFollowUp, DuatEntriesHaveNoBriefing) {
  StandInStation st;
  st.write(kAlarmHandOffFile, "9,\x8c");
  std::vector<Call> calls;
  auto r = runShell(st, withStandIns(st, calls, "", "11"));
  EXPECT_EQ(r.end, RunEnd::kReturned);
  EXPECT_TRUE(calls.empty());
}

TEST(Alarm, FetchesWindsThroughTheChosenEntryAndEndsInSuccess) {
  StandInStation st;
  std::vector<Call> calls;
  auto r = runShell(st, withStandIns(st, calls, "", "10 1 10:01"));
  EXPECT_EQ(r.end, RunEnd::kExited) << r.dump();
  EXPECT_EQ(r.exitCode, 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].argv, (std::vector<std::string>{"GWDI.EXE", "0"}));
  // This is the hand-off the follow-up tests start from; it appears once the winds have come in.
  EXPECT_EQ(st.read(kAlarmHandOffFile), "1,\x8c");
  EXPECT_EQ(st.read(kWindsFile).substr((kOrdRecord - 1) * 108 + 9, 9), "290 15+05");
}

TEST(Alarm, EmptySourceFailsAfterThreeRuns) {
  StandInStation st;
  st.write(kVendorSourcesFile, "");
  std::vector<Call> calls;
  // The long wait lets all three attempts finish before Escape closes the failure screen.
  auto r = runShell(st, withStandIns(st, calls, "{wait 200}{Esc}", "10 1 10:01"));
  EXPECT_EQ(calls.size(), 3u);
  for (const Call& c : calls) EXPECT_EQ(c.argv, (std::vector<std::string>{"GWDI.EXE", "0"}));
  EXPECT_NE(r.row(2).find(kAlarmFailedText), std::string::npos) << r.dump();
  EXPECT_FALSE(st.exists(kAlarmHandOffFile));
}

// A run that ends in the error box has filed nothing: the hand-off must not
// stay behind for the "11" run to take for a success.
TEST(Alarm, ARunEndingInTheErrorBoxIsAFailure) {
  struct Case {
    const char* what;
    void (*damage)(const StandInStation&);
  } cases[] = {
      {"damaged directory", [](const StandInStation& st) { st.setEntry(1, "GWDI\x01" + std::string(75, ' ')); }},
      {"terminal program missing", [](const StandInStation& st) { st.remove("GWDI.EXE"); }},
  };
  for (const Case& c : cases) {
    StandInStation st;
    // The damage comes before the directory is read for comparison, so the check below asks for
    // the damaged bytes to survive unchanged.
    c.damage(st);
    std::string directory = st.read(kDirectoryFile);
    std::vector<Call> calls;
    // A key at 90 seconds answers the error box, and the alarm must then show its failure text
    // instead of going on as if winds had been filed.
    auto r = runShell(st, withStandIns(st, calls, "{wait 90}x", "10 1 10:01", 200));
    EXPECT_TRUE(calls.empty()) << c.what;
    EXPECT_FALSE(st.exists(kAlarmHandOffFile)) << c.what;
    EXPECT_NE(r.row(2).find(kAlarmFailedText), std::string::npos) << c.what << "\n" << r.dump();
    EXPECT_EQ(st.read(kDirectoryFile), directory) << c.what;
    EXPECT_FALSE(st.exists(kDialFile)) << c.what;
  }
}

TEST(Alarm, DuatEntryNamesTheAlarmDigit) {
  StandInStation st;
  st.write(kVendorSourcesFile, "");
  std::vector<Call> calls;
  runShell(st, withStandIns(st, calls, "{wait 200}{Esc}", "10 9 10:01"));
  ASSERT_FALSE(calls.empty());
  // The first character is the digit 9 here, where a call made from the keyboard passes \xfe.
  EXPECT_EQ(calls[0].argv, (std::vector<std::string>{"FOX.EXE", "99"}));
}

}  // namespace
}  // namespace wd
