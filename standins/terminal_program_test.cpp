#include "standins/terminal_program.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"

namespace wd {
namespace {

TEST(TerminalStandIn, CallKeyFromProgramAndNetwork) {
  // The \xfe in front of the FOX digit and the 3 in "38" must not matter, since the last byte
  // decides. TABS without a network, FOX with 5 and an unknown program expect the empty key.
  struct {
    const char* program;
    const char* tail;
    const char* key;
  } cases[] = {
      {"GWDI.EXE", "0", "1"},          {"/station/ACCU.EXE", "1", "2"}, {"TABS.EXE", "1 TELENET", "3"},
      {"TABS.EXE", "0 DATAPAC", "4"},  {"TABS.EXE", "0 LIVEWIRE", "5"}, {"TABS.EXE", "0", ""},
      {"FOX.EXE", "\xfe" "9", "9"},    {"FOX.EXE", "38", "8"},          {"FOX.EXE", "\xfe" "5", ""},
      {"OTHER.EXE", "0", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(callKey(c.program, c.tail), c.key) << c.program << " " << c.tail;
}

// A DIAL record with the given capture name, the rest blank.
std::string dialWith(const std::string& capture) {
  // 331 bytes is the shortest record readDialHandOver takes, and 55, 155 and 200 are offsets it
  // reads; the blanks left behind each value are trimmed there.
  std::string r(331, ' ');
  r.replace(55, 9, "NBL123456");
  r.replace(155, capture.size(), capture);
  r.replace(200, 12, "GWDI WEATHER");
  return r;
}

void run(const TestStation& st, const char* program, const char* tail) {
  // The lambda captures nothing, so program and tail reach it through statics that are set again
  // before each run.
  static std::string p, t;
  p = program;
  t = tail;
  ConsoleRun r;
  runConsole([](const std::string&) { return terminalStandInMain(p, t); }, st, r);
}

TEST(TerminalStandIn, WritesOnlyTheCaptureFilesOfTheStation) {
  struct {
    const char* capture;
    // "../FBOW1.DAT" shows that the name must match as a whole, not just in its last part.
    const char* written;  // "" = nothing may be written
  } cases[] = {{"FBOW1.DAT", "FBOW1.DAT"}, {"FBOW2.DAT", "FBOW2.DAT"}, {"PLAN", ""}, {"../FBOW1.DAT", ""}};
  for (const auto& c : cases) {
    TestStation st;
    st.write("FB.TXT", "bulletin\r\n");
    st.write(kVendorSourcesFile, "1 0 FB.TXT\r\n1 1 FB.TXT\r\n");
    st.write(kDialFile, dialWith(c.capture));
    // The request file is there in all four cases, but only the briefing capture may carry its
    // line.
    st.write(kWeatherRequestFile, "~TSA ORD~!\r\n");
    run(st, "GWDI.EXE", "0");
    if (*c.written) {
      std::string want = std::string(c.written) == "FBOW2.DAT" ? "> ~TSA ORD~!\r\nbulletin\r\n" : "bulletin\r\n";
      EXPECT_EQ(st.read(c.written), want) << c.capture;
    } else {
      // A refused name must not end up in the winds capture instead.
      EXPECT_FALSE(st.exists(kWindsCapture)) << c.capture;
      EXPECT_FALSE(st.exists("PLAN")) << c.capture;
    }
  }
}

TEST(TerminalStandIn, NoDialRecordOrNoSourceWritesNoCapture) {
  TestStation st;
  st.write(kVendorSourcesFile, "1 0 FB.TXT\r\n");
  run(st, "GWDI.EXE", "0");
  EXPECT_FALSE(st.exists(kWindsCapture));
  // The first run failed for want of DIAL; with the record in place, the missing source file is
  // what stops the second.
  st.write(kDialFile, dialWith("FBOW1.DAT"));
  run(st, "GWDI.EXE", "0");  // FB.TXT does not exist
  EXPECT_FALSE(st.exists(kWindsCapture));
}

TEST(TerminalStandIn, WhyNothingWasCapturedIsKeptInTheCallLog) {
  TestStation st;
  st.write(kDialFile, dialWith("FBOW1.DAT"));
  // Neither source may yield text, and the log has to name the source that failed.
  st.write(kVendorSourcesFile, "1 0 /etc/passwd\r\n2 0 FB.TXT\r\n");
  run(st, "GWDI.EXE", "0");
  run(st, "ACCU.EXE", "0");
  std::vector<std::string> lines;
  TextInput log = TextInput::fromBytes(st.read(kCallLogFile));
  while (!log.eof()) lines.push_back(log.readLine());
  // Two lines after two runs show that the second call added to the log and did not replace it.
  ASSERT_EQ(lines.size(), 2u) << st.read(kCallLogFile);
  EXPECT_NE(lines[0].find(" GWDI.EXE: Nothing captured: /etc/passwd: "), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(" ACCU.EXE: Nothing captured: FB.TXT: "), std::string::npos) << lines[1];
  EXPECT_FALSE(st.exists(kWindsCapture));
}

TEST(ManualWindsStandIn, TypedBulletinBecomesTheCapture) {
  TestStation st;
  ConsoleRun r;
  r.keys = "FT  3000    6000{Enter}ORD 2915 3022+05{Enter}.{Enter}";
  runConsole(manualWindsMain, st, r);
  EXPECT_EQ(st.read(kWindsCapture), "FT  3000    6000\r\nORD 2915 3022+05\r\n");
  // A fresh station, so the capture of the first run cannot hide a file written for the lone dot.
  TestStation empty;
  r.keys = ".{Enter}";
  runConsole(manualWindsMain, empty, r);
  EXPECT_FALSE(empty.exists(kWindsCapture));
}

}  // namespace
}  // namespace wd
