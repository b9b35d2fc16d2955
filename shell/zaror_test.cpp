// The shell as a whole program on the virtual clock: its command tail, the
// idle and menu cycle, the status rows, keys that interrupt a tick, and the
// error box.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/cp437.h"
#include "common/errors.h"
#include "common/screen.h"
#include "shell/dial/dial_test_station.h"
#include "shell/main_loop.h"
#include "shell/shell_test_station.h"
#include "shell/state/screen_routines.h"

namespace wd {
namespace {

bool blankRow(const RunResult& r, int row) { return r.rowBytes(row) == std::string(80, ' '); }

// The fuel-burn file of the tail number in the station's TIME.ING.
const std::string kLastTailFuelBurn = std::string("N123AB") + kFuelBurnExtension;

// The error box's text from column 15, as far as "Press".
std::string boxText(const RunResult& r) {
  std::string row = r.rowBytes(17);
  size_t press = row.find(" \x11\x11\x11Press");
  return press == std::string::npos || press < 14 ? std::string() : row.substr(14, press - 14);
}

std::vector<double> toneTimes(const RunResult& r, int hz) {
  std::vector<double> out;
  for (const Tone& t : r.tones)
    if (t.hz == hz) out.push_back(t.at);
  return out;
}

TEST(CommandTail, SingleJobsRunAndEnd) {
  struct Case {
    const char* tail;
    std::vector<std::vector<std::string>> ran;
  } cases[] = {
      {"7", {}},
      {"  xyz", {}},
      {"5", {{"IXSCTN", "\xfe", "I", "5", "40"}}},
      {"4", {{"IXSCTN", "\xfe", "I", "5", "40"}}},
      {"1", {{"HELPSCRN"}}},
  };
  for (const Case& c : cases) {
    ShellStation st;
    st.installProgram("IXSCTN");
    st.installProgram("HELPSCRN");
    auto r = runShell(st, tailRun(c.tail));
    EXPECT_EQ(r.end, RunEnd::kReturned) << c.tail << "\n" << r.dump();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.ran, c.ran) << c.tail;
    if (c.ran.empty()) {
      for (int row = 1; row <= 25; ++row) EXPECT_TRUE(blankRow(r, row)) << c.tail << " row " << row;
      EXPECT_TRUE(r.tones.empty());
    }
  }
}

TEST(CommandTail, AlarmFollowUpReadsTheHandOff) {
  // A DUAT vendor ends at once; another goes on to the weather runs, which
  // need ZULU.BAS first.
  for (const char* vendor : {"8", "3"}) {
    ShellStation st;
    st.remove(kZuluFile);
    st.write(kAlarmHandOffFile, std::string(vendor) + ",\x8c");
    auto r = runShell(st, tailRun("11", 300));
    EXPECT_EQ(r.end, RunEnd::kReturned);
    if (std::string(vendor) == "8") {
      EXPECT_EQ(r.exitCode, 0);
    } else {
      EXPECT_EQ(boxText(r), "ZULU.BAS not installed") << r.dump();
      EXPECT_EQ(r.exitCode, 1);
    }
    EXPECT_TRUE(st.exists(kAlarmHandOffFile)) << "the shell never deletes the hand-off it was given";
  }
  ShellStation st;
  auto r = runShell(st, tailRun("11", 300));  // no SUCCESS
  EXPECT_EQ(r.end, RunEnd::kReturned);
  EXPECT_EQ(boxText(r), "SUCCESS not installed");
  EXPECT_EQ(r.exitCode, 1);
}

TEST(CommandTail, AlarmIsShownAndFailsHonestlyWithoutAWindsCall) {
  ShellStation st;
  auto r = runShell(st, tailRun("10 3 06:30         early winds for the desk", 10));
  EXPECT_EQ(r.end, RunEnd::kTimeLimit);
  EXPECT_EQ(r.rowBytes(2).substr(0, 27), std::string(27, ' '));
  EXPECT_EQ(r.rowBytes(2), padRight(std::string(27, ' ') + "ALARM\xf7\x10" "06:30 Vendor#=3", 80));
  EXPECT_EQ(r.attr(2, 28), attribute(31, 1));
  std::string note = "\xb1\xcd\x10" "EARLY WINDS FOR THE DESK";
  EXPECT_EQ(r.rowBytes(17).substr((77 - 24) / 2 - 1, note.size()), note);
  EXPECT_EQ(r.attr(17, 27), attribute(0, 7));
  EXPECT_FALSE(st.exists(kAlarmHandOffFile));

  // At its minute the alarm hands off; a terminal program that captures
  // nothing makes the three runs bring nothing, and the failure is shown.
  for (const char* tail : {"10 3 10:00", "10 3 10"}) {  // two digits fire through the hour
    DialStation st2;
    st2.installProgram("TABS.EXE");
    st2.write(kAlarmHandOffFile, "junk");
    r = runShell(st2, shellRun("", 5, at(2026, 12, 20, 10, 59, 0), tail));
    bool fires = std::string(tail) == "10 3 10";
    EXPECT_EQ(r.rowBytes(2).find("ALARM\xf7\x10Winds aloft failed on alarm!") != std::string::npos, fires)
        << tail << "\n" << r.dump();
    EXPECT_EQ(st2.exists(kAlarmHandOffFile), !fires);
  }
  DialStation st3;
  st3.installProgram("TABS.EXE");
  r = runShell(st3, tailRun("10 3 10:00", 5));
  EXPECT_NE(r.rowBytes(2).find("ALARM\xf7\x10Winds aloft failed on alarm!"), std::string::npos) << r.dump();
}

TEST(IdleScreen, BannerStatusRowAndKeyBar) {
  ShellStation st;
  auto r = runShell(st, shellRun("", 10.5));
  ASSERT_EQ(r.end, RunEnd::kTimeLimit) << r.error;
  EXPECT_EQ(r.row(1), padRight("Vendor winds on 20 @ 08 lcl", 58) + "│12-20-2026┼15:00:10z ");
  EXPECT_EQ(r.attr(1, 1), attribute(7, 1));
  EXPECT_EQ(r.rowBytes(6), cp437(kBannerRows[1]));
  EXPECT_EQ(r.rowBytes(17), billboardRow());
  EXPECT_EQ(r.rowBytes(24).substr(15, 50), "\x11[F1]......... \x0fPRESS [Esc]\x10\x10\x10" "DOS ..........[F10]\x10");
  EXPECT_EQ(r.rowBytes(25).substr(0, 8), "1SEARCH ");
  // Three ticks done by 10 s: the bar and the banner are in colour 4.
  EXPECT_EQ(r.attr(25, 1), attribute(4, 0));
  EXPECT_EQ(r.attr(6, 7), attribute(4, 0));
}

TEST(IdleScreen, EscEndsTheShell) {
  ShellStation st;
  auto r = runShell(st, shellRun("{wait 20}{Esc}"));
  EXPECT_EQ(r.end, RunEnd::kExited);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NEAR(r.elapsed, 20, 0.1);
}

// With stale data each half of the idle screen opens with six warble pairs,
// which mark out the cycle: 15 ticks of 3 s, 15 more, the menu frame, 60
// periods of 5 s, and the idle screen again.
TEST(MainLoop, IdleAndMenuCycleTickCounts) {
  ShellStation st;
  st.setNavDate("01-01-2026");
  auto r = runShell(st, shellRun("", 400));
  std::vector<double> warbles = toneTimes(r, 600);
  ASSERT_EQ(warbles.size(), 18u) << "three groups of six";
  const double warbleLength = 12 / 18.2;
  // Each group takes 0.66 s; the ticks that follow end on whole seconds.
  EXPECT_NEAR(warbles[0], 0, 0.01);
  EXPECT_NEAR(warbles[6], 4 + 14 * 3, 0.1);
  std::vector<double> clicks = toneTimes(r, 50);
  ASSERT_EQ(clicks.size(), 11u) << "one menu frame";
  double menuAt = clicks[0];
  EXPECT_NEAR(menuAt, std::round(warbles[6] + warbleLength + 3) + 14 * 3, 0.1);
  // 60 periods: the first ends on the whole second five seconds after the
  // frame, the others five seconds apart.
  EXPECT_NEAR(warbles[12], std::round(menuAt + 0.13 + 5) + 59 * 5, 0.1);
}

TEST(MainLoop, KeyBarColourStepsOncePerTick) {
  struct Sample {
    double at;
    int colour;
  } samples[] = {
      {1.5, 1},  {4.5, 2},   {43.5, 15}, {46.5, 1},  {88.5, 15},  // 30 idle ticks of 3 s
      {92, 2},   {96, 3},    {101, 4},                            // the menu: 5 s periods
      {389, 1},                                                   // 59 periods done
      {391, 3},                                                   // idle again
  };
  for (const Sample& s : samples) {
    ShellStation st;
    auto r = runShell(st, shellRun("", s.at));
    EXPECT_EQ(r.attr(25, 1), attribute(s.colour, 0)) << "at " << s.at << "\n" << r.dump();
  }
}

TEST(MainLoop, MenuScreenShowsTheFrameAndTheLastBox) {
  ShellStation st;
  auto r = runShell(st, shellRun("", 120));
  EXPECT_EQ(r.rowBytes(3).substr(0, 41), std::string(20, ' ') + "\xc9" + std::string(20, '\xcd'));
  EXPECT_EQ(r.rowBytes(3).substr(58, 21), std::string(19, '\xcd') + "\xbb ");
  EXPECT_EQ(r.rowBytes(3).substr(41, 17), "\x10   MAIN MENU   \x11");
  EXPECT_EQ(r.rowBytes(4).substr(22, 54), std::string(54, '\xdb'));
  EXPECT_EQ(r.attr(4, 23), attribute(9, 0));
  EXPECT_EQ(r.rowBytes(19).substr(0, 2), " \xc9");
  EXPECT_NE(r.row(19).find("╕LAST╘"), std::string::npos);
  EXPECT_NE(r.row(20).find("☼Plt:Jane Pilot   Cert#:CERT123   └►KORD to KMDW"), std::string::npos) << r.dump();
  EXPECT_NE(r.row(21).find(" DATE: 12-19-2026   TIME: 09:43:20 to 10:00:00    TOTAL MINUTES =  17"),
            std::string::npos);
  EXPECT_NE(r.row(22).find(" TAIL No.: N123AB   TYPE: Fuel Burned as per PONDO"), std::string::npos);
  EXPECT_EQ(r.attr(21, 5), attribute(14, 6));
  EXPECT_EQ(r.rowBytes(20)[78], '\xba');
}

TEST(FunctionKeys, KeyMidTickResumesTheSameTick) {
  // F1 at 4.5 s clears the screen; the tick it interrupted still ends at 6 s
  // and only then brings the banner and the bar back.
  for (double limit : {5.5, 6.5}) {
    ShellStation st;
    st.installProgram("NAVTLU");
    auto r = runShell(st, shellRun("{wait 4.5}{F1}", limit));
    ASSERT_EQ(r.ran, (std::vector<std::vector<std::string>>{{"NAVTLU", "\xfe"}}));
    EXPECT_NE(r.row(1).find("Vendor winds"), std::string::npos) << "the status row keeps being drawn";
    if (limit < 6) {
      EXPECT_TRUE(blankRow(r, 6)) << r.dump();
      EXPECT_TRUE(blankRow(r, 25));
    } else {
      EXPECT_FALSE(blankRow(r, 6)) << r.dump();
      EXPECT_EQ(r.attr(25, 1), attribute(3, 0));
    }
  }
}

TEST(FunctionKeys, ProgramsThatReplaceTheShell) {
  struct Case {
    const char* key;
    const char* program;
  } cases[] = {{"{F4}", "CHARTER"}, {"{F6}", "AIRPORT"}, {"{F8}", "Q"}};
  for (const Case& c : cases) {
    ShellStation st;
    st.installProgram(c.program);
    auto r = runShell(st, shellRun(std::string("{wait 2}") + c.key));
    EXPECT_EQ(r.end, RunEnd::kReplaced) << c.key;
    EXPECT_EQ(r.replacedBy, c.program);
  }
}

TEST(FunctionKeys, LocatorRunsAndTheScreenGoesOn) {
  ShellStation st;
  st.installProgram("IXSCTN");
  auto r = runShell(st, shellRun("{wait 100}{F5}{wait 10}", 130));
  EXPECT_EQ(r.ran, (std::vector<std::vector<std::string>>{{"IXSCTN", "\xfe", "I", "5", "40"}}));
  EXPECT_EQ(r.end, RunEnd::kTimeLimit);
  // The main menu carries on under the locator's frame, keys on again.
  EXPECT_EQ(r.rowBytes(3).substr(41, 17), "\x10    LOCATOR    \x11");
  EXPECT_EQ(r.rowBytes(25).substr(0, 8), "1SEARCH ");
  EXPECT_TRUE(r.keysLeft.empty());
}

TEST(ErrorBox, MissingProgramUnderItsTitleThenSixWarblesAndTheIdleScreen) {
  ShellStation st;
  auto r = runShell(st, shellRun("{wait 2}{F4}", 300));
  ASSERT_EQ(r.end, RunEnd::kTimeLimit);
  EXPECT_EQ(r.rowBytes(17).substr(2, 12), std::string(12, ' '));
  std::string text = "\x10     CHART     \x11 not installed \x11\x11\x11Press\x10\x10\x10 [Any key] ";
  EXPECT_EQ(r.rowBytes(17).substr(14, text.size()), text) << r.dump();
  EXPECT_EQ(r.attr(17, 15), attribute(17, 7));
  EXPECT_EQ(r.rowBytes(16).substr(1, 78), "\xc9" + std::string(76, '\xcd') + "\xbb");
  EXPECT_EQ(toneTimes(r, 6000).size(), 1u);

  auto after = runShell(st, shellRun("{wait 2}{F4}{wait 3}x", 15));
  std::vector<int> hz;
  for (const Tone& t : after.tones)
    if (t.at >= 5) hz.push_back(t.hz);
  ASSERT_GE(hz.size(), 12u);
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(hz[i], i % 2 ? 900 : 600);
  EXPECT_EQ(hz.size(), 12u) << "nothing else sounds";
  EXPECT_EQ(after.rowBytes(17), billboardRow()) << after.dump();
  EXPECT_EQ(after.attr(25, 1) & 0x70, 0) << "keys on again";
}

TEST(ErrorBox, StartWithoutTheStationFilesLandsInTheBox) {
  struct Case {
    const char* missing;
    const char* text;
  } cases[] = {{kLastRunFile, " not installed"}, {"OMNI/OMNI.MAG", " not installed"}};
  for (const Case& c : cases) {
    ShellStation st;
    st.remove(c.missing);
    auto r = runShell(st, shellRun("{wait 1}x", 30));
    EXPECT_EQ(r.end, RunEnd::kTimeLimit) << c.missing;
    EXPECT_EQ(r.rowBytes(17), billboardRow()) << "the idle screen goes on";
  }
  ShellStation st;
  st.write("OMNI/OMNI.MAG", "short");  // no record 1
  auto r = runShell(st, shellRun("", 300));
  EXPECT_NE(r.rowBytes(17).find("WEATHER STATION NOT LOADED"), std::string::npos) << r.dump();
}

// A failure with no activity title and no file to name still says what it
// was: an unattended run once showed an empty box.
TEST(ErrorBox, NeverEmpty) {
  struct Case {
    int error;
    const char* detail;
    const char* text;
  } cases[] = {
      {kInputPastEnd, "", "Input past end of file"},
      {kInputPastEnd, "\\WINGDESK.DIR\\SUBST.EXE", "SUBST.EXE"},
      {kBadRecordNumber, "W.V station count", "WEATHER STATION NOT LOADED W.V station count"},
  };
  for (const Case& c : cases) {
    ShellStation st;
    auto r = runBody([&] { handleError(c.error, c.detail); }, st, shellRun("{wait 1}x", 30));
    EXPECT_NE(r.rowBytes(17).find("  " + std::string(c.text) + " \x11\x11\x11Press"), std::string::npos)
        << r.dump();
  }
}

TEST(Zulu, OffsetsOnTheStatusRow) {
  struct Case {
    int offset;
    LocalTime start;
    const char* zulu;
  } cases[] = {{-7, at(2026, 12, 20, 3, 10, 0), "20:10:01z"}, {5, at(2026, 12, 20, 21, 0, 0), " 2:00:01z"}};
  for (const Case& c : cases) {
    ShellStation st;
    st.write(kZuluFile, std::to_string(c.offset) + "\r\n");
    auto r = runShell(st, shellRun("", 1.5, c.start));
    EXPECT_EQ(r.rowBytes(1).substr(70, 9), c.zulu) << r.row(1);
  }
}

TEST(Zulu, HelpHoursRunTheHelpScreenAfterTheMenu) {
  for (int hour : {21, 10}) {
    ShellStation st;  // +5: 21 local is " 2" zulu, a help hour; 10 is not
    st.installProgram("HELPSCRN");
    auto r = runShell(st, shellRun("", 400, at(2026, 12, 20, hour, 0, 0)));
    size_t helps = r.ran.size();
    EXPECT_EQ(helps, hour == 21 ? 1u : 0u) << hour;
  }
}

TEST(IdleScreen, WakesWhenRowOneChangesNotEveryClockTick) {
  // No message: row 1 changes once a second, with the clock.
  ShellStation st;
  auto r = runShell(st, shellRun("", 30));
  ASSERT_EQ(r.end, RunEnd::kTimeLimit);
  EXPECT_EQ(r.attr(1, 1), attribute(7, 1)) << r.dump();
  EXPECT_LE(r.timedWaits, 40) << "about one wake a second, not 18";
  EXPECT_GE(r.timedWaits, 29);
  // Esc still ends it at once, mid-second.
  auto esc = runShell(st, shellRun("{wait 5.3}{Esc}", 30));
  EXPECT_EQ(esc.end, RunEnd::kExited);
  EXPECT_LT(esc.elapsed, 5.35);
}

TEST(StaleData, WarnedOnRowOneWithWarbles) {
  for (const char* date : {"10-23-2026", "10-24-2026"}) {
    ShellStation st;
    st.setNavDate(date);
    auto r = runShell(st, shellRun("", 5));
    bool stale = std::string(date) == "10-23-2026";
    EXPECT_EQ(r.row(1).substr(0, 11) == "STALE DATA!", stale) << date << " " << r.row(1);
    EXPECT_EQ(toneTimes(r, 600).size(), stale ? 6u : 0u);
    if (stale) {
      EXPECT_EQ(r.attr(1, 1), attribute(15, 2));
      EXPECT_EQ(r.row(1).substr(11, 2), "..") << "a dot per tick";
    }
  }
}

TEST(StartUp, AFailedFileLosesOnlyItselfAndItsBoxNamesIt) {
  struct Case {
    const char* what;
    std::string file;     // removed, or written with `bytes`
    const char* bytes;
    const char* box;
    const char* zulu;     // on row 1 once the idle screen is back
    bool stale;           // a navigation date that cannot be read is not vouched for
  } cases[] = {
      {"garbled .FB", kLastTailFuelBurn, "one field and no more, but longer than 75 bytes ..................................",
       "N123AB.FB", "15:00:", false},
      {"no TIME.ING", kLastRunFile, nullptr, "TIME.ING not installed", "15:00:", false},
      {"no ZULU.BAS", kZuluFile, nullptr, "ZULU.BAS not installed", "10:00:", false},
      {"empty VARIABLE.ING", kSettingsFile, "", "VARIABLE.ING", "15:00:", true},
      {"no OMNI.MAG", "OMNI/OMNI.MAG", nullptr, "OMNI\\OMNI.MAG not installed", "15:00:", false},
  };
  for (const Case& c : cases) {
    ShellStation st;
    if (c.bytes)
      st.write(c.file, c.bytes);
    else
      st.remove(c.file);
    auto boxed = runShell(st, shellRun("", 0.5));
    EXPECT_EQ(boxText(boxed), c.box) << c.what << "\n" << boxed.dump();

    auto after = runShell(st, shellRun("{wait 1}x", 10));
    ASSERT_EQ(after.end, RunEnd::kTimeLimit) << c.what;
    std::string row1 = after.rowBytes(1);
    // The files that did not fail were read: the winds header (no refresh
    // due), the navigation date (not stale), the zulu offset.
    EXPECT_EQ(row1.substr(0, 11) == kStaleMessage, c.stale) << c.what << "\n" << row1;
    EXPECT_NE(row1.find("Vendor winds on 20 @ 08 lcl"), std::string::npos) << c.what << "\n" << row1;
    EXPECT_EQ(row1.substr(69, 7), "\xc5" + std::string(c.zulu)) << c.what << "\n" << row1;
    EXPECT_EQ(after.rowBytes(17), billboardRow()) << c.what;
  }
  // Two bad files, two boxes, each after a key.
  ShellStation st;
  st.remove(kLastRunFile);
  st.remove(kZuluFile);
  auto first = runShell(st, shellRun("", 0.5));
  EXPECT_EQ(boxText(first), "TIME.ING not installed");
  auto second = runShell(st, shellRun("{wait 1}x", 2.5));
  EXPECT_EQ(boxText(second), "ZULU.BAS not installed") << second.dump();
}

TEST(StartUp, ADirectoryThatIsNoStationIsRefusedAndLeftAsItWas) {
  for (const char* tail : {"", "5", "1", "11", "10 3 06:30 note"}) {
    TestStation st;
    st.write("NOTES.TXT", "somebody's files");
    auto r = runShell(st, tailRun(tail, 60));
    EXPECT_EQ(r.end, RunEnd::kExited) << tail;
    EXPECT_EQ(r.exitCode, 1) << tail;
    EXPECT_NE(r.error.find("is not a station directory (no VARIABLE.ING)"), std::string::npos) << r.error;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(st.dir())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"NOTES.TXT"}) << tail;
  }
}

TEST(StartUp, ADialFileLeftByAKilledCallGoesAtTheStart) {
  for (const char* tail : {"", "7", "11"}) {
    ShellStation st;
    st.write(kDialFile, "1,5551234,LOGON,PASSWORD");
    runShell(st, tailRun(tail, 5));
    EXPECT_FALSE(st.exists(kDialFile)) << tail;
  }
}

TEST(StartUp, AnUnansweredErrorBoxGivesWayToTheSchedule) {
  ShellStation st;
  st.remove(kLastRunFile);
  auto waiting = runShell(st, shellRun("", 599));
  EXPECT_EQ(boxText(waiting), "TIME.ING not installed") << waiting.dump();
  auto after = runShell(st, shellRun("", 610));
  EXPECT_EQ(after.end, RunEnd::kTimeLimit);
  EXPECT_EQ(after.rowBytes(17), billboardRow()) << after.dump();
}

TEST(StartUp, ScrubKeepsItsHourAfterAFailedFile) {
  // +5: 00:59:58 local is 05:59:58 zulu; the scrub comes at 06:00 zulu,
  // after the box for the garbled .FB has had its key.
  ShellStation st;
  st.write(kLastTailFuelBurn, std::string(80, 'x'));
  auto r = runShell(st, shellRun("{wait 1}x", 20, at(2026, 12, 20, 0, 59, 58)));
  EXPECT_EQ(boxText(runShell(st, shellRun("", 0.5, at(2026, 12, 20, 0, 59, 58)))), "N123AB.FB");
  std::vector<double> scrubs = toneTimes(r, 700);
  ASSERT_FALSE(scrubs.empty()) << r.dump();
  EXPECT_GT(scrubs[0], 1.5);
  EXPECT_NE(st.read(kWindsCapture).find("Scrubbed: 12-20-2026 / 01:00:0"), std::string::npos);
}

TEST(Alarm, AnErrorClearsTheAlarmLine) {
  struct Case {
    const char* what;
    const char* keys;
    bool garbleFuelBurn;
  } cases[] = {{"CHARTER missing", "{wait 2}{F4}{wait 1}x", false}, {"garbled .FB at start", "{wait 1}x", true}};
  for (const Case& c : cases) {
    ShellStation st;
    if (c.garbleFuelBurn) st.write(kLastTailFuelBurn, std::string(80, 'x'));
    st.write(kAlarmHandOffFile, "junk");
    auto r = runShell(st, shellRun(c.keys, 10, at(2026, 12, 20, 6, 29, 50), "10 3 06:30 early winds"));
    ASSERT_EQ(r.end, RunEnd::kTimeLimit) << c.what;
    EXPECT_TRUE(blankRow(r, 2)) << c.what << "\n" << r.dump();
    EXPECT_EQ(r.rowBytes(17), billboardRow()) << c.what << ": no note";
    EXPECT_EQ(st.read(kAlarmHandOffFile), "junk") << c.what << ": 06:30 came, and nothing fired";
  }
}

TEST(Alarm, ATailWithoutATimeArmsNothing) {
  for (const char* tail : {"10", "10 3", "10 3  "}) {
    ShellStation st;
    auto r = runShell(st, tailRun(tail, 10));
    ASSERT_EQ(r.end, RunEnd::kTimeLimit) << tail;
    EXPECT_TRUE(blankRow(r, 2)) << tail << "\n" << r.dump();
    EXPECT_EQ(r.rowBytes(17), billboardRow()) << tail;
  }
}

TEST(Alarm, ATailAsSeparateWordsMeansWhatTheOneWordMeans) {
  // As a shell or a scheduler passes it: the words joined by single blanks.
  struct Case {
    const char* tail;
    const char* line;
  } cases[] = {
      {"10 3 06:30         early winds", "06:30 Vendor#=3"},
      {"10 3 06:30 early winds", "06:30 Vendor#=3"},
      {"10 3 06 early winds", "06 Vendor#=3"},
  };
  for (const Case& c : cases) {
    ShellStation st;
    auto r = runShell(st, tailRun(c.tail, 10));
    EXPECT_EQ(r.rowBytes(2), padRight(std::string(27, ' ') + "ALARM\xf7\x10" + c.line, 80)) << c.tail;
    // The note's column comes from its length: only "EARLY WINDS" sits here.
    std::string note = "\xb1\xcd\x10" "EARLY WINDS";
    EXPECT_EQ(r.rowBytes(17).substr((77 - 11) / 2 - 1, note.size()), note) << c.tail << "\n" << r.dump();
  }
}

TEST(FunctionKeys, MissingProgramsTheShellWaitsForShowTheBox) {
  struct Case {
    const char* keys;
    const char* tail;
    const char* box;
  } cases[] = {
      {"{wait 2}{F1}", "", "NAVTLU not installed"},
      {"{wait 100}{F1}", "", "NAVTLU not installed"},  // under the main menu's title too
      {"{wait 2}{F5}", "", "\x10    LOCATOR    \x11 not installed"},
      {"{wait 2}{F7}{wait 1}{Enter}", "", "PONDO not installed"},
  };
  for (const Case& c : cases) {
    ShellStation st;
    auto r = runShell(st, shellRun(c.keys, 300, at(2026, 12, 20, 10, 0, 0), c.tail));
    EXPECT_EQ(r.end, RunEnd::kTimeLimit) << c.keys << c.tail;
    EXPECT_EQ(boxText(r), c.box) << c.keys << c.tail << "\n" << r.dump();
    EXPECT_TRUE(r.ran.empty());
  }
}

TEST(FunctionKeys, AfterAMissingProgramsBoxTheInterruptedScreenGoesOn) {
  // Each key under the main menu (from 90 s); after the box and a key the
  // menu screen goes on, where the idle banner would have come back.
  for (const char* key : {"{F1}", "{F5}", "{F7}{wait 1}{Enter}"}) {
    ShellStation st;
    auto r = runShell(st, shellRun(std::string("{wait 100}") + key + "{wait 2}x", 140));
    EXPECT_EQ(r.end, RunEnd::kTimeLimit) << key;
    EXPECT_EQ(boxText(r), "") << key << "\n" << r.dump();
    EXPECT_NE(r.rowBytes(17), billboardRow()) << key << "\n" << r.dump();
    EXPECT_EQ(r.rowBytes(25).substr(0, 8), "1SEARCH ") << key;
    EXPECT_TRUE(r.keysLeft.empty()) << key;
    EXPECT_TRUE(r.ran.empty());
  }
}

TEST(CommandTail, ASingleJobWhoseProgramIsMissingShowsTheBoxAndEndsWithAStatus) {
  struct Case {
    const char* tail;
    const char* box;
  } cases[] = {
      {"5", "\x10    LOCATOR    \x11 not installed"},
      {"4", "\x10    LOCATOR    \x11 not installed"},
      {"1", "HELPSCRN not installed"},
  };
  for (const Case& c : cases) {
    ShellStation st;
    auto r = runShell(st, tailRun(c.tail, 3600));
    EXPECT_EQ(r.end, RunEnd::kReturned) << c.tail << "\n" << r.dump();
    EXPECT_EQ(r.exitCode, 1) << c.tail;
    EXPECT_EQ(boxText(r), c.box) << c.tail;
    EXPECT_LT(r.elapsed, 60) << c.tail << ": no desk loop, no wait for a key";
  }
}

TEST(Zulu, AMissingHelpScreenInTheHelpHoursHoldsNothing) {
  ShellStation st;  // 21 local is " 2" zulu
  auto r = runShell(st, shellRun("", 400, at(2026, 12, 20, 21, 0, 0)));
  EXPECT_EQ(r.end, RunEnd::kTimeLimit) << r.dump();
  EXPECT_EQ(r.rowBytes(17), billboardRow());
}

TEST(StaleData, YearsCompareInFull) {
  struct Case {
    const char* navDate;
    LocalTime today;
    bool stale;
  } cases[] = {{"12-21-1999", at(2026, 12, 21, 10, 0, 0), true}, {"12-21-2026", at(2026, 12, 21, 10, 0, 0), false}};
  for (const Case& c : cases) {
    ShellStation st;
    st.setNavDate(c.navDate);
    auto r = runShell(st, shellRun("", 5, c.today));
    EXPECT_EQ(r.row(1).substr(0, 11) == "STALE DATA!", c.stale) << c.navDate << " " << r.row(1);
  }
}

}  // namespace
}  // namespace wd
