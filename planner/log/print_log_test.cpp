/*
 * Checks the print-out in two layers. The plain tests call the column and line functions directly,
 * mostly with lines built by planLine. The fixture tests run printStoredLog on a plan stored by a
 * planning run and examine the bytes that reached the printer file. Errors and the stop key arrive
 * as exceptions; print() turns them into printError, so a test calls print() first and reads that
 * number and the files afterwards.
 */
#include "planner/log/print_log.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/errors.h"
#include "common/keys.h"
#include "planner/log/fix_line.h"
#include "planner/log/log_test_fixture.h"
#include "planner/stop.h"

namespace wd {
namespace {

using namespace wd::testing;

TEST(PrintedFixLine, NavaidLineIsCutAt34And81And86) {
  FixLine f;
  f.name = "\x92" "AAA\x8f ";
  f.course = "360----";
  f.second = "-------";
  f.segment = 30;
  f.toDme = 60;
  f.fromDme = 30;
  f.flown = 30;
  f.remaining = 90;
  f.elapsed = 16;
  f.altitude = 60;
  f.rateAverage = "  35| 116";
  f.restriction = "*045";
  std::string line = planLine(f);
  // Ten lead characters, a 6-character name, the brace, 7 of course and the closing brace make 25,
  // so the mark is character 26.
  ASSERT_EQ(line[25], '\x94');
  EXPECT_EQ(printedFixLine(line, "   100"),
            "\x0f        \x0e\x92" "AAA\x8f {360----}\x94-------| ... |"
            "\x94" "030|\x8e 60- 30\x94|  30-  90|\x8e 16\x94|___|  60|  35| 116|   100|*045");
}

TEST(PrintedFixLine, OtherFixLineIsCutAt41And88And93) {
  FixLine f;
  f.name = "\x92%KAAA\x8f  600'";
  f.toDme = 30;
  f.fromDme = 0;
  f.flown = 0;
  f.remaining = 120;
  std::string line = planLine(f);
  // The 13-character name moves the mark to character 33; character 26 is now a blank inside the
  // course.
  ASSERT_NE(line[25], '\x94');
  EXPECT_EQ(printedFixLine(line, "______"),
            "\x0f        \x0e\x92%KAAA\x8f  600'{   -   }\x94       | ... |"
            "\x94   |\x8e 30-  0\x94|   0- 120|\x8e   \x94|___|    |    |    |______|");
}

TEST(PrintedFixLine, ShortLineDoesNotReadPastItsEnd) {
  // Pieces past the end come out empty, leaving just the fixed write-in, the fuel and its bar.
  EXPECT_EQ(printedFixLine("\x0f  short", "     1"), "\x0f  short___|     1|");
}

TEST(FuelColumn, RepeatedFigureShowsUnderscores) {
  // last carries over from call to call, so the order of these lines matters.
  float last = 0;
  EXPECT_EQ(fuelColumn(0, last), "______");  // the last value starts at 0
  EXPECT_EQ(fuelColumn(100, last), "   100");
  EXPECT_EQ(fuelColumn(100, last), "______");
  EXPECT_EQ(fuelColumn(85.6f, last), "    85");
  EXPECT_EQ(fuelColumn(-3.7f, last), "    -4");  // as FR= and the warning
  EXPECT_EQ(fuelColumn(-123456, last), "******");  // too wide: never cut to 23456
}

class PrintLogTest : public StationTest {
 protected:
  void SetUp() override {
    StationTest::SetUp();
    setLogRun(120, 60);
    ASSERT_EQ(runLog(meridianPlan(writeMeridianDatabase()), station).end, RunEnd::kReturned);
    setLogRun(120, 60);
  }
  RunResult print(std::string keys = "", std::optional<std::string> printerCommand = {}) {
    ConsoleRun r;
    r.keys = std::move(keys);
    r.printerCommand = std::move(printerCommand);
    return runBody([this] {
      // Reset on each run, as a test may print more than once.
      printError = 0;
      try {
        printStoredLog();
      } catch (const RuntimeError& e) {
        printError = e.number();
      } catch (const PlanStop&) {
        printError = -1;
      }
    }, station, std::move(r));
  }

  int printError = 0;  // what printStoredLog raised; -1 for the stop key
};

// The split before CHK keeps its C from being read as part of \x0e. Nothing follows the form feed,
// not even a line end.
const std::string kLegendAndEnd =
    "SYMBOLS:\r\n"
    "\x8f*=MOCA +=MCA ^=MAA #=MRA   Altitude Restricts MEA/MOCA...= msl x 100' to next wp\r\n"
    "\x8f+=TWEB/HIWAS #=DME Xsctn  SEG= nm to next waypoint   VR = Min Vert Rte req x 10fpm\r\n"
    "\x8f" "avg = Avg GSPD last leg with climb/descent    `x'= Req flight path angle > 9.35 deg or 1000ft/nm   "
    "`y'= MEA alert\r\n"
    "\x12" + std::string(79, '-') + "\r\n\x0e" "CHK WEATHER CHARTS MANUALS AFDS...W&B!\x0c";

// Four fix lines take the four figures in order: 100 is new, the second 100 repeats, 85.6 is
// floored and -3 is already whole.
TEST_F(PrintLogTest, FixLinesGetTheFuelColumnAndTheLogEndsWithTheLegend) {
  station.write("FUEL", "100\r\n100\r\n 85.6 \r\n-3\r\n");
  RunResult r = print();
  EXPECT_EQ(printError, 0);
  EXPECT_EQ(r.row(1).substr(0, 10), "[PRINTING]");
  std::string plan = station.read("PLAN");
  std::string printed = station.read("PRINTER.OUT");
  std::vector<std::string> logLines = fileLines(plan), out = fileLines(printed);
  ASSERT_GE(out.size(), logLines.size());
  std::vector<std::string> fuel;
  // One printed line per stored line, so both lists share the index.
  for (size_t i = 0; i < logLines.size(); ++i) {
    if (logLines[i][0] != '\x0f') {
      EXPECT_EQ(out[i], logLines[i]) << "line " << i + 1;
      continue;
    }
    fuel.push_back(out[i].substr(out[i].size() - 7, 6));  // each line ends with the fuel and "|"
  }
  EXPECT_EQ(fuel, (std::vector<std::string>{"   100", "______", "    85", "    -3"}));
  ASSERT_GT(printed.size(), kLegendAndEnd.size());
  EXPECT_EQ(printed.substr(printed.size() - kLegendAndEnd.size()), kLegendAndEnd);
}

TEST_F(PrintLogTest, AnotherDeviceNameIsAFileWithTheSameBytes) {
  print();
  g_run.printerDevice = "NAVLOG.PRN";
  print();
  EXPECT_EQ(station.read("NAVLOG.PRN"), station.read("PRINTER.OUT"));
}

// The stored plan has four fix lines; the third finds no field left.
TEST_F(PrintLogTest, FuelShorterThanTheLogIsInputPastEnd) {
  station.write("FUEL", " 0 \r\n 0 \r\n");
  print();
  EXPECT_EQ(printError, kInputPastEnd);
}

TEST_F(PrintLogTest, MissingFileIsFileNotFound) {
  station.remove("FUEL");
  print();
  EXPECT_EQ(printError, kFileNotFound);
}

TEST_F(PrintLogTest, FailedPrintOutDeliversNothing) {
  struct Case {
    const char* fuel;  // nullptr: no FUEL file
    int error;
  } cases[] = {{nullptr, kFileNotFound}, {" 0 \r\n 0 \r\n", kInputPastEnd}};
  for (const auto& c : cases) {
    // Cleared for each case, or a file left by the one before would count as delivered.
    station.remove("PRINTER.OUT");
    if (c.fuel)
      station.write("FUEL", c.fuel);
    else
      station.remove("FUEL");
    print();
    EXPECT_EQ(printError, c.error);
    EXPECT_FALSE(station.exists("PRINTER.OUT")) << station.read("PRINTER.OUT").size() << " bytes printed";
  }
}

TEST_F(PrintLogTest, StopDuringPrintingEndsThePageWithAFormFeed) {
  g_run.menuChoice = kMenuD;
  print("{F10}");
  EXPECT_EQ(printError, -1);
  std::string printed = station.read("PRINTER.OUT");
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.back(), '\x0c');
  // A complete print-out is longer than PLAN, since it adds columns and the legend, so a shorter
  // one was cut off.
  EXPECT_LT(printed.size(), station.read("PLAN").size());
}

TEST_F(PrintLogTest, FailingPrinterIsADeviceFault) {
  // The command false does nothing but exit with a failure status.
  print("", "false");
  EXPECT_EQ(printError, kDeviceFault);
}

}  // namespace
}  // namespace wd
