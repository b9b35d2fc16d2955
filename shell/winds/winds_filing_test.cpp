// Whole filings of hand-written captures on a small station: ABQ, BRO, DEN
// and ELP report; ONM and SAF take ABQ's winds, CIM DEN's, FMN ELP's.
#include "shell/winds/winds_filing.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/screen.h"
#include "common/station_path.h"
#include "navdb/navdb_test_fixture.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"
#include "winds/reporting_index.h"

namespace wd {
namespace {

// List lines: 1-7 placeholders, then these from line 8, then the sentinel.
const char* const kIds[] = {"ABQ", "BRO", "CIM", "DEN", "ELP", "FMN", "ONM", "SAF"};
// Seven placeholder lines come first, so ABQ is record 8, SAF 15 and the sentinel 16, which file()
// also uses as the navaid count.
enum Record { kABQ = 8, kBRO, kCIM, kDEN, kELP, kFMN, kONM, kSAF, kSentinel };

const std::string kStandardHeader = "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000";
const std::string kAbqLine = "ABQ 2915 3022+05 3126+00 3231-05 3342-17 3450-29 735845 515552 990062";
// The blanks under 3000 and 6000 keep the other groups in their columns; the first group, 2013-05,
// belongs to 9000 feet and so to slot 4.
const std::string kDenLine = "DEN              2013-05 2219-10 2430-22 2542-34 255245 256152 257060";
const std::string kH61Line = "H61 9900 9900+12 9900+08 1005+03 1210-09 1525-21 173036 183546 194055";

// Each line gets its own CR LF, the last one too, so an empty string in the list makes an empty
// line in the capture.
std::string crlf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The vendor capture: a repeated station, the 40-character line under the
// standard header, substitutions, stations not in the list, a bare
// identifier, a line of the wrong length, then the high levels.
const std::string kVendorCapture = crlf({
    "FBUS31 KWNO 201200",
    "DATA BASED ON 201200Z",
    "VALID 201800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000",
    "",
    kStandardHeader,
    kAbqLine,
    "ABQ 0101 0101+01 0101+01 0101+01 0101+01 0101+01 010101 010101 010101",
    "BRO 1420 1625+18 1930+12 2035+07 2245-06",
    kDenLine,
    kH61Line,
    "T06 9900 9900+12 9900+08 1005+03 1210-09 1525-21 173036 183546 194055",
    "YQT 9900 9900+12 9900+08 1005+03 1210-09 1525-21 173036 183546 194055",
    "ZZZ 9900 9900+12 9900+08 1005+03 1210-09 1525-21 173036 183546 194055",
    "Q99 9900 9900+12 9900+08 1005+03 1210-09 1525-21 173036 183546 194055",
    "DEN",
    "ONM 2915 3022+05 3126",
    "FT   45000  53000",
    "ABQ 750945 760952",
});

// Slots 2 to 12 of ABQ, from 3000 to 53000 feet. The 3000 foot group has no temperature and takes
// +05 from the 6000 foot group. A direction code above 50 carries 100 knots: 735845 gives 73 - 50
// = 23, so 230 degrees, 58 + 100 = 158 knots and -45, the minus being implied at these levels. In
// the same way 515552 gives " 10155-52", while 990062 is light and variable and is stored as
// zeros.
const char* const kAbqSlots[] = {"290 15+05", "300 22+05", "310 26+00", "320 31-05", "330 42-17",
                                 "340 50-29", "230158-45", " 10155-52", "000000-62", "250109-45",
                                 "260109-52"};

// Runs a filing on a station of its own for each test, then reads back the WINDSALO bytes, the
// shell state, the screen and the tones. Files stay between calls of file() within one test, so a
// second filing meets the table the first one left.
class WindsFiling : public ::testing::Test {
 protected:
  // BRO is indexed with no dependents, and the substitution list sends H61 to ELP, which is how
  // ELP gets its winds in the vendor capture.
  void SetUp() override {
    setStationDir(station.dir());
    writeListedNavaids(kIds);
    station.write("SUBST.EXE", " 3 \r\nH61 ELP\r\nT06 xxx\r\nQ99 QQQ\r\n");
    writeReportingIndex({{kABQ, {kONM, kSAF}}, {kBRO, {}}, {kDEN, {kCIM}}, {kELP, {kFMN}}});
  }

  // A filing after a winds call; source 'V' vendor, 'D' DUAT entry 8, 'M'
  // the manual-entry program.
  // A filing, then one status tick as the shell's screen loop would run it.
  static int fileAndTick(const std::string&) {
    // The message is marked as shown before the tick, so row 1 can be checked without running the
    // whole screen loop.
    fileWinds();
    shell().statusShown = shell().statusMessage;
    statusTick();
    return 0;
  }

  RunResult file(const std::string& capture, char source, bool scrub, ProgramEntry entry = [](const std::string&) {
    fileWinds();
    return 0;
  }) {
    // An empty text stands for a call that left no capture at all, so the file is removed rather
    // than written with no bytes.
    if (capture.empty())
      station.remove("FBOW1.DAT");
    else
      station.write("FBOW1.DAT", capture);
    // The state is reset before each filing, so nothing but the station's files carries over. A
    // test that needs another state value must set it inside the entry function, which runs after
    // this setup.
    resetShellState();
    ShellState& s = shell();
    s.navaidCount = kSentinel;
    s.zuluOffset = 5;
    s.windsFetched = true;
    s.windsFromEntry = source != 'V';
    s.lastEntry = source == 'D' ? 8 : source == 'M' ? 0 : 3;
    s.needsScrub = scrub;
    s.calledEntryName = "GWDI WINDS";
    // An alarm is set beforehand so that the tests can tell a filing that keeps it from one that
    // clears it.
    s.alarmTime = "06:30";
    s.alarmVendor = "3";
    ConsoleRun run;
    run.start = start;
    return runConsole(entry, station, run);
  }

  // Records and slots both count from 1. Record 8, slot 5 starts at 7 * 108 + 4 * 9 = byte 792.
  std::string slot(int record, int n) const {
    return station.read("WINDSALO").substr(static_cast<size_t>(record - 1) * 108 + static_cast<size_t>(n - 1) * 9, 9);
  }
  std::string record(int n) const { return station.read("WINDSALO").substr(static_cast<size_t>(n - 1) * 108, 108); }
  // Writes the same nine bytes into the twelve slots of a record, first lengthening the table with
  // blanks when it ends before that record.
  void fillRecord(int n, const std::string& slotBytes) {
    std::string all = station.read("WINDSALO");
    all.resize(std::max(all.size(), static_cast<size_t>(n) * 108), ' ');
    for (int i = 0; i < 12; ++i) all.replace(static_cast<size_t>(n - 1) * 108 + static_cast<size_t>(i) * 9, 9, slotBytes);
    station.write("WINDSALO", all);
  }
  // The program signals its events by pitch, so counting one frequency counts one kind of event.
  static int count(const RunResult& r, int hz) {
    int n = 0;
    for (const Tone& t : r.tones) n += t.hz == hz;
    return n;
  }

  TestStation station;
  // 10:15 local on the 20th, given in seconds of the day; with the zulu offset of 5 that is
  // 15:15z.
  LocalTime start{2026, 12, 20, 10 * 3600.0 + 15 * 60};
};

TEST_F(WindsFiling, VendorCaptureFromAScrub) {
  // The old table is full of nines, so a record that reads blank afterwards can only have been
  // blanked by the scrub.
  station.write("WINDSALO", std::string(30 * 108, '9'));
  RunResult r = file(kVendorCapture, 'V', true);
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;

  EXPECT_EQ(record(1).substr(0, 9), "20 10 V  ");
  // The first ABQ line must win here. The repeated one, with its 0101 groups, would change the
  // slots if it were filed.
  for (int n = 2; n <= 12; ++n) EXPECT_EQ(slot(kABQ, n), kAbqSlots[n - 2]) << "ABQ slot " << n;
  EXPECT_EQ(slot(kBRO, 2), "140 20+18");
  EXPECT_EQ(slot(kBRO, 6), "220 45-06");
  // The 40-character line ends with the 18000 foot group in slot 6, so the 24000 foot level has
  // nothing to store.
  EXPECT_EQ(slot(kBRO, 7), "         ");
  EXPECT_EQ(slot(kDEN, 3), "         ");
  EXPECT_EQ(slot(kDEN, 4), "200 13-05");
  EXPECT_EQ(slot(kDEN, 10), "250 70-60");
  EXPECT_EQ(slot(kELP, 2), "000000+12") << "H61 files under ELP";
  EXPECT_EQ(slot(kELP, 5), "100 05+03");
  // The dependents take their station's whole record; the scrub left the
  // rest blank.
  EXPECT_EQ(record(kONM), record(kABQ));
  EXPECT_EQ(record(kSAF), record(kABQ));
  EXPECT_EQ(record(kCIM), record(kDEN));
  EXPECT_EQ(record(kFMN), record(kELP));
  EXPECT_EQ(record(kSentinel), std::string(108, ' '));

  // Two beeps for ZZZ only; QQQ is no navaid; the bare DEN and the cut ONM.
  EXPECT_EQ(count(r, 800), 2);
  EXPECT_EQ(count(r, 150), 1);
  EXPECT_EQ(count(r, 400), 1);
  EXPECT_EQ(count(r, 300), 1);
  EXPECT_EQ(count(r, 750), 1) << "the scrub";
  EXPECT_EQ(r.tones.back().hz, 700);

  ShellState& s = shell();
  EXPECT_EQ(s.windsStatusText, "VENDOR winds rcvd 20 @ 10 lcl");
  EXPECT_EQ(s.statusMessage, "");
  EXPECT_EQ(s.alarmTime, "06:30");
  // Filed in hour 10, so the refresh falls due at 10 + 6 = 16.
  EXPECT_EQ(s.refreshDueHour, 16);
  EXPECT_EQ(r.row(17).substr(0, 20), "WINDS VALID 201800Z ");
  EXPECT_EQ(r.row(17).substr(70, 9), "15:15:00z");
  EXPECT_EQ(r.rowBytes(19), padRight("\xf3\xea\xf2", 80));
  EXPECT_EQ(r.rowBytes(20), padRight("ELP\xf0" "FMN/", 80));

  std::string capture = station.read("FBOW1.DAT");
  std::string tail = "<<END>>\r\n" + std::string(79, '-') +
                     "\r\nDisconnect: 12-20-2026 / 10:15:00 lcl / 15:15:00z <<<GWDI WINDS      >>>\r\n";
  // The filing adds its end marker and disconnect stamp after the received text and leaves that
  // text as it was.
  EXPECT_EQ(capture.substr(kVendorCapture.size(), tail.size()), tail);
  EXPECT_EQ(capture.substr(capture.size() - 81), std::string(79, '=') + "\r\n");
}

// The use period ends at 2100Z, which is 16:00 at this station, so 15:59 is still valid and 16:00
// is not. The case on the 23rd is 14:00z, inside the period by the clock alone, so it fails unless
// the day is compared too.
TEST_F(WindsFiling, TheValidTimeIsKeptAndAnEndedUsePeriodSaysExpired) {
  // The bulletin is for use 1400-2100Z on the 20th; the station is 5 hours
  // behind UTC.
  struct {
    LocalTime at;
    const char* note;
    const char* status;
  } cases[] = {
      {{2026, 12, 20, 10 * 3600.0 + 15 * 60}, "VALID 201800Z FOR USE 1400-2100Z", "VENDOR winds rcvd 20 @ 10 lcl"},
      {{2026, 12, 20, 15 * 3600.0 + 59 * 60}, "VALID 201800Z FOR USE 1400-2100Z", "VENDOR winds rcvd 20 @ 15 lcl"},
      {{2026, 12, 20, 16 * 3600.0}, "EXPIRED VALID 201800Z FOR USE 1400-2100Z",
       "VENDOR winds rcvd 20 @ 16 lcl EXPIRED"},
      {{2026, 12, 23, 9 * 3600.0}, "EXPIRED VALID 201800Z FOR USE 1400-2100Z",
       "VENDOR winds rcvd 23 @ 09 lcl EXPIRED"},
  };
  for (const auto& c : cases) {
    start = c.at;
    RunResult r = file(kVendorCapture, 'V', true, fileAndTick);
    ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
    // The note sits in the header record behind the nine bytes of day, hour and source.
    EXPECT_EQ(trimRight(record(1).substr(9)), c.note);
    EXPECT_EQ(shell().windsStatusText, c.status);
    EXPECT_NE(r.row(1).find(c.status), std::string::npos) << r.dump();
  }
  // A capture without a valid line keeps none.
  start = {2026, 12, 20, 10 * 3600.0 + 15 * 60};
  // The last case above left a note in the header; comparing all 108 bytes shows that it does not
  // survive into a filing without one.
  file(crlf({kStandardHeader, kAbqLine}), 'V', true);
  EXPECT_EQ(record(1), padRight("20 10 V", 108));
}

// Without a scrub, a vendor filing gives a station's winds to a dependent that is blank, such as
// ONM, but leaves SAF and CIM the winds they already hold. DUAT and manual filings overwrite the
// dependents of the stations they file.
TEST_F(WindsFiling, DependentKeepsItsWindAfterAVendorFilingAndLosesItAfterDuat) {
  fillRecord(kSAF, "270 20+10");
  fillRecord(kCIM, "180 10+02");
  RunResult vendor = file(crlf({kStandardHeader, kAbqLine, kDenLine}), 'V', false);
  ASSERT_EQ(vendor.end, RunEnd::kReturned) << vendor.error;
  EXPECT_EQ(slot(kSAF, 5), "270 20+10");
  EXPECT_EQ(record(kONM), record(kABQ));
  EXPECT_EQ(slot(kCIM, 5), "180 10+02");

  // DUAT: the later ABQ line wins and overwrites ABQ's dependents; DEN was
  // not in this capture, so CIM keeps what it had.
  std::string later = "ABQ 1805 1810+04 1815-01 1820-06 1830-18 1840-30 184546 185053 185561";
  RunResult duat = file(crlf({kStandardHeader, kAbqLine, later}), 'D', false);
  ASSERT_EQ(duat.end, RunEnd::kReturned) << duat.error;
  EXPECT_EQ(record(1).substr(0, 9), "20 10 D  ");
  EXPECT_EQ(slot(kABQ, 5), "180 20-06");
  EXPECT_EQ(record(kSAF), record(kABQ));
  EXPECT_EQ(record(kONM), record(kABQ));
  EXPECT_EQ(slot(kCIM, 5), "180 10+02");
  EXPECT_EQ(slot(kDEN, 5), "220 19-10") << "merged, not scrubbed";
  EXPECT_EQ(shell().windsStatusText, "DUAT winds rcvd 20 @ 10 lcl");

  // SAF held the DUAT winds 180 20-06 until now, so reading 320 31-05 shows that a manual filing
  // overwrites it as well.
  RunResult manual = file(crlf({kStandardHeader, kAbqLine}), 'M', false);
  EXPECT_EQ(record(1).substr(0, 9), "20 10 M  ");
  EXPECT_EQ(slot(kSAF, 5), "320 31-05");
  EXPECT_EQ(shell().windsStatusText, "MANUAL winds rcvd 20 @ 10 lcl");
}

// A line may be split after its identifier column, and the filing then joins it to the next text,
// even across an empty line. If no text follows, BRO stays blank and the warble count tells a
// short line at the end marker, 3, from a capture cut off by Ctrl-Z, 50.
TEST_F(WindsFiling, SplitShortAndBrokenOffLines) {
  struct Case {
    const char* what;
    std::string capture;
    int warbles;     // 600 Hz tones
    bool broFiled;
  } cases[] = {
      {"an identifier column alone, joined to the next text",
       crlf({kStandardHeader, "BRO      ", "", "1420 1625+18 1930+12 2035+07 2245-06"}), 0, true},
      {"a short line before the end marker", crlf({kStandardHeader, kAbqLine, "BRO      "}), 3, false},
      {"a capture that broke off", crlf({kStandardHeader, kAbqLine, "BRO 1420"}) + "\x1a", 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunResult r = file(c.capture, 'V', true);
    ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
    EXPECT_EQ(count(r, 600), c.warbles);
    EXPECT_EQ(slot(kBRO, 2), c.broFiled ? "140 20+18" : "         ");
    EXPECT_EQ(record(1).substr(0, 9), "20 10 V  ") << "the filing goes on to the header";
  }
}

// Without a filed station line the table must come through untouched, although the scrub was asked
// for. The message is set, the alarm is cleared and needsScrub stays on.
TEST_F(WindsFiling, NothingReceived) {
  struct Case {
    const char* what;
    std::string capture;
    bool scrubbed;
  } cases[] = {
      {"no capture", "", false},
      {"an empty first line", crlf({"", kStandardHeader, kAbqLine}), false},
      // A call that brought no station line keeps the stored winds, even
      // after a vendor call asked for the scrub.
      {"text but no station line", crlf({"FBUS31 KWNO 201200", "LOGON REFUSED", kStandardHeader}), false},
      {"a refused logon", crlf({"CONNECT 2400", "INVALID LOGON"}), false},
      {"a Ctrl-Z line before the winds", crlf({"CONNECT 2400", "\x1a", kStandardHeader, kAbqLine}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Day 19, hour 22 and the sevens differ from what a filing or a scrub at 10:15 on the 20th
    // would write, so either would show.
    station.write("WINDSALO", padRight("19 22 V", 108) + std::string(30 * 108, '7'));
    RunResult r = file(c.capture, 'V', true);
    ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
    EXPECT_EQ(shell().statusMessage, "Winds not rcvd!");
    EXPECT_EQ(count(r, 600), 6);
    EXPECT_EQ(shell().alarmTime, "");
    EXPECT_EQ(shell().alarmVendor, "");
    EXPECT_EQ(record(1).substr(0, 9), c.scrubbed ? "20 10 S  " : "19 22 V  ") << "never a received header";
    EXPECT_EQ(record(2), std::string(108, '7'));
    EXPECT_EQ(count(r, 750), 0) << "no scrub";
    EXPECT_TRUE(shell().needsScrub) << "the next call still scrubs";
  }
}

TEST_F(WindsFiling, ValidityLinesHeadersAndLinesPassedOver) {
  // Ten characters replace the first ten of the ABQ line, so the length is right and only the text
  // can tell it from a station line.
  std::string character = "CHARACTER " + kAbqLine.substr(10);  // as long as a station line
  RunResult r = file(crlf({"FCST BASED ON 201200 DATA", kStandardHeader, character, "DATA 2915", kAbqLine,
                           "LAT. / LON.  34000  39000  45000  53000"}),
                     'V', true);
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
  EXPECT_EQ(r.row(17).substr(0, 40), "CANADIAN WINDS FCST BASED ON 201200 DATA");
  EXPECT_EQ(r.row(17).substr(70, 9), "15:15:00z");
  EXPECT_EQ(count(r, 300), 0) << "the CHARACTER line is no station line";
  EXPECT_EQ(count(r, 800), 0);
  EXPECT_EQ(slot(kABQ, 5), "320 31-05");
  EXPECT_EQ(r.attr(20, 1), attribute(0, 7));
}

// The counterpart of NothingReceived, where the alarm time is cleared too. With vendor "9" served,
// only the alarm's vendor is cleared.
TEST_F(WindsFiling, AnAlarmServedByEntry9KeepsItsTime) {
  RunResult r = file("", 'D', false, [](const std::string&) {
    // Set here and not before file(), whose reset of the shell state would wipe it.
    shell().servedAlarmVendor = "9";
    fileWinds();
    return 0;
  });
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
  EXPECT_EQ(shell().statusMessage, "Winds not rcvd!");
  EXPECT_EQ(shell().alarmTime, "06:30");
  EXPECT_EQ(shell().alarmVendor, "");
}

// The two outcomes differ in colour as well as in text: a filing shows as plain status, 7 on 1,
// and a failed one as a message, 15 on 2.
TEST_F(WindsFiling, StatusRowAfterAFiling) {
  RunResult filed = file(crlf({kStandardHeader, kAbqLine}), 'V', true, fileAndTick);
  EXPECT_EQ(filed.row(1).substr(0, 58), padRight("VENDOR winds rcvd 20 @ 10 lcl", 58));
  EXPECT_EQ(filed.attr(1, 1), attribute(7, 1));
  RunResult none = file(crlf({"LOGON REFUSED"}), 'V', true, fileAndTick);
  EXPECT_EQ(none.row(1).substr(0, 48), padRight("Winds not rcvd!.", 48)) << "no scrub, no scrubbed status";
  EXPECT_EQ(none.attr(1, 1), attribute(15, 2));
}

// Calls runConsole directly because file() sets windsFetched. With that flag off, a good capture
// stays as it is and no table is made; the single 700 Hz tone still sounds.
TEST_F(WindsFiling, NoCallNoFiling) {
  station.write("FBOW1.DAT", crlf({kStandardHeader, kAbqLine}));
  resetShellState();
  RunResult r = runConsole([](const std::string&) { fileWinds(); return 0; }, station, ConsoleRun{});
  EXPECT_EQ(station.read("FBOW1.DAT"), crlf({kStandardHeader, kAbqLine}));
  EXPECT_FALSE(station.exists("WINDSALO"));
  ASSERT_EQ(r.tones.size(), 1u);
  EXPECT_EQ(r.tones[0].hz, 700);
}

// A DUAT filing merges into the table as it is: one without a single wind
// is a damaged file, not calm air to merge into.
TEST_F(WindsFiling, ADuatFilingIntoATableWithoutOneWindIsAnError) {
  // The header is a good one, so the error must come from the records, which hold no wind. The
  // record check below shows that nothing was stored before the error.
  station.write("WINDSALO", padRight("19 22 V", 108) + std::string(30 * 108, '\xff'));
  RunResult r = file(crlf({kStandardHeader, kAbqLine}), 'D', false);
  EXPECT_EQ(r.end, RunEnd::kError);
  EXPECT_NE(r.error.find("WINDSALO"), std::string::npos) << r.error;
  EXPECT_EQ(record(kABQ), std::string(108, '\xff'));
  // A vendor filing scrubs first and files.
  r = file(crlf({kStandardHeader, kAbqLine}), 'V', true);
  // The same table is no obstacle once a scrub has blanked it, so this filing gets through.
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
  EXPECT_EQ(slot(kABQ, 5), "320 31-05");
}

TEST_F(WindsFiling, MissingIndexFilesAreErrors) {
  for (const char* name : {"SUBST.EXE", "W.V", "W.RAF", "OMNI/OMNI.V"}) {
    // Writes the station's files again, so that the error in this turn comes from the file removed
    // now and not from the one removed in the turn before.
    SetUp();
    station.remove(name);
    RunResult r = file(crlf({kStandardHeader, kAbqLine}), 'V', true);
    EXPECT_EQ(r.end, RunEnd::kError) << name;
    EXPECT_NE(r.error.find("File not found"), std::string::npos) << name << ": " << r.error;
  }
}

}  // namespace
}  // namespace wd
