#include "common/printer.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/programs.h"
#include "common/station_path.h"

namespace wd {
namespace {

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setStationDir(st.dir());
    setPrinterCommand(std::nullopt);
  }
  void TearDown() override { setPrinterCommand(std::nullopt); }
  TestStation st;
};

TEST_F(PrinterTest, JobsAppendToThePrinterFile) {
  {
    Printer p("LPT1:");
    p.write("\x1b@LOG");
    p.writeLine("");
  }
  Printer q("prn:");
  q.write("\x0c");
  q.close();
  EXPECT_EQ(st.read("PRINTER.OUT"), "\x1b@LOG\r\n\x0c");
}

TEST_F(PrinterTest, OtherDevicesAreFilesOfThatName) {
  Printer p("MYLOG.TXT");
  p.write("same bytes\x0f");
  p.close();
  EXPECT_EQ(st.read("MYLOG.TXT"), "same bytes\x0f");
  EXPECT_FALSE(st.exists("PRINTER.OUT"));
  EXPECT_THROW(Printer("..\\escape"), RuntimeError);
}

TEST_F(PrinterTest, PrinterCommandTakesTheJobOnItsInput) {
  setPrinterCommand("tee " + st.path("piped"));
  Printer p("LPT1:");
  p.write("job");
  p.close();
  EXPECT_EQ(st.read("piped"), "job");
  setPrinterCommand("false");
  Printer off("LPT1:");
  off.write("lost");
  try {
    off.close();
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kDeviceFault);
  }
  setPrinterCommand("no-such-printer-program");
  Printer missing("LPT1:");
  EXPECT_THROW(missing.close(), RuntimeError);
}

TEST_F(PrinterTest, CopyFileToPrinter) {
  st.write("PLAN", "line\r\n");
  copyFileToPrinter("plan");
  EXPECT_EQ(st.read("PRINTER.OUT"), "line\r\n");
  EXPECT_THROW(copyFileToPrinter("NOPE"), RuntimeError);
}

}  // namespace
}  // namespace wd
