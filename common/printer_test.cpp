/*
 * Drives Printer and the printer command end to end, with real child processes, and checks the
 * bytes left in a test station's directory. The fixture points the station at that directory and
 * clears the printer command around each test, because the command is a global that would leak
 * into the next one. The time limit is global too, so the tests that shorten it put it back
 * themselves.
 */
#include "common/printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/printer_command.h"
#include "common/programs.h"
#include "common/station_path.h"

namespace wd {
namespace {

// What the process itself writes to its standard output and error while
// `step` runs: the terminal the station's screen is on.
std::string ownOutputDuring(const std::function<void()>& step) {
  // Text buffered earlier would otherwise be flushed into the capture and be taken for the step's
  // own.
  std::fflush(nullptr);
  FILE* capture = std::tmpfile();
  // Saves the real descriptors and puts them back in the destructor, so that a step that throws
  // does not leave the test's own output redirected. Working on descriptors 1 and 2 also catches
  // what a child inherits.
  struct Restore {
    int out = ::dup(1), err = ::dup(2);
    ~Restore() {
      ::dup2(out, 1);
      ::dup2(err, 2);
      ::close(out);
      ::close(err);
    }
  } restore;
  ::dup2(fileno(capture), 1);
  ::dup2(fileno(capture), 2);
  step();
  std::string text;
  char buf[512];
  ssize_t n;
  // The redirected writes share the file's offset, so reading goes by explicit positions from 0
  // without moving it.
  for (off_t at = 0; (n = ::pread(fileno(capture), buf, sizeof buf, at)) > 0; at += n) text.append(buf, static_cast<size_t>(n));
  std::fclose(capture);
  return text;
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setStationDir(st.dir());
    setPrinterCommand(std::nullopt);
  }
  void TearDown() override { setPrinterCommand(std::nullopt); }
  TestStation st;
};

// The second job names the device in lower case and must still reach the same file, straight after
// the first with nothing added between them.
TEST_F(PrinterTest, JobsAppendToThePrinterFile) {
  Printer p("LPT1:");
  p.write("\x1b@LOG");
  p.writeLine("");
  p.close();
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
  // The bad name fails in the constructor, before there is anything to write.
  EXPECT_THROW(Printer("..\\escape"), RuntimeError);
}

TEST_F(PrinterTest, PrinterCommandTakesTheJobOnItsInput) {
  setPrinterCommand("tee " + st.path("piped"));
  Printer p("LPT1:");
  p.write("job");
  p.close();
  EXPECT_EQ(st.read("piped"), "job");
  // This command ends with status 1 without reading. Whether the job fitted into the pipe first or
  // not, the error number is the same.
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

TEST_F(PrinterTest, PrintOutUnwoundByAnErrorDeliversNothing) {
  st.write("NAVLOG.PRN", "last week's");
  {
    Printer device("LPT1:");
    device.write("half a log");
    Printer file("NAVLOG.PRN");
    file.write("half a log");
  }
  EXPECT_FALSE(st.exists("PRINTER.OUT"));
  EXPECT_EQ(st.read("NAVLOG.PRN"), "last week's");
  // Had the command been started at all, tee would have created its file even for an empty job.
  setPrinterCommand("tee " + st.path("piped"));
  { Printer("LPT1:").write("half a log"); }
  EXPECT_FALSE(st.exists("piped"));
}

TEST_F(PrinterTest, JobThatDoesNotFitIsTakenBackWhole) {
  const std::string before(100, 'a');
  st.write("PRINTER.OUT", before);
  struct sigaction ignore{}, oldAction{};
  // Passing the file size limit would otherwise kill the process by SIGXFSZ; ignored, it makes the
  // write fail with an error that the code can handle.
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &oldAction);
  rlimit oldLimit{};
  ::getrlimit(RLIMIT_FSIZE, &oldLimit);
  rlimit small = oldLimit;
  small.rlim_cur = 150;  // the disk fills half-way through the job
  ::setrlimit(RLIMIT_FSIZE, &small);
  Printer p("LPT1:");
  // 100 bytes are there and the limit is 150, so at most 50 of these 200 fit. The file must end at
  // its first 100 again.
  p.write(std::string(200, 'b'));
  // The error is only stored here, so that the limit and the signal action are restored before the
  // checks.
  int error = errorOf([&] { p.close(); });
  ::setrlimit(RLIMIT_FSIZE, &oldLimit);
  ::sigaction(SIGXFSZ, &oldAction, nullptr);
  EXPECT_EQ(error, kDeviceFault);
  EXPECT_EQ(st.read("PRINTER.OUT"), before);
}

// lp says "request id is ..." on its output; over the planner's screen.
TEST_F(PrinterTest, PrinterCommandSpeaksOnlyToThePrinterLog) {
  auto script = [&](const char* name, const std::string& body) {
    st.write(name, "#!/bin/sh\n" + body);
    ::chmod(st.path(name).c_str(), 0755);
    return st.path(name);
  };
  // Speaks on both output and error, which share one pipe, so the log holds the lines in the order
  // they were written.
  std::string lp = script("lp", "echo 'request id is LP-1 (1 file(s))'\necho 'lp: slow printer' >&2\ncat > \"$1\"\n");
  std::string off = script("lpoff", "echo 'lp: The printer or class does not exist.' >&2\nexit 1\n");

  setPrinterCommand(lp + " " + st.path("piped"));
  EXPECT_EQ(ownOutputDuring([] {
              Printer p("LPT1:");
              p.write("job");
              p.close();
            }),
            "");
  EXPECT_EQ(st.read("piped"), "job");
  EXPECT_EQ(st.read("PRINTER.LOG"), "request id is LP-1 (1 file(s))\nlp: slow printer\n");

  st.remove("PRINTER.LOG");
  setPrinterCommand(off);
  int error = 0;
  EXPECT_EQ(ownOutputDuring([&] {
              Printer p("LPT1:");
              p.write("job");
              error = errorOf([&] { p.close(); });
            }),
            "");
  EXPECT_EQ(error, kDeviceFault);
  EXPECT_EQ(st.read("PRINTER.LOG"),
            "lp: The printer or class does not exist.\nprinter command \"" + off + "\" ended with exit status 1\r\n");

  st.remove("PRINTER.LOG");
  setPrinterCommand("no-such-printer-program");
  // The exec fails in the child after its output was redirected, so even this message must miss
  // the screen and land in the log.
  EXPECT_EQ(ownOutputDuring([] { errorOf([] { Printer("LPT1:").close(); }); }), "");
  EXPECT_NE(st.read("PRINTER.LOG").find("\"no-such-printer-program\" cannot be run"), std::string::npos);
}

// The first case runs out of time after its input is closed. The second stalls with a full pipe:
// 1,048,576 bytes are far more than a pipe holds by default, so the deadline stops moving while
// part of the job is unsent.
TEST_F(PrinterTest, APrinterCommandThatNeverEndsIsEndedAfterItsTimeLimit) {
  struct Case {
    const char* what;
    const char* command;
    std::string job;
  } cases[] = {
      {"takes the job, never ends", "sleep 60", "job"},
      {"never reads a job larger than a pipe holds", "sleep 60", std::string(1 << 20, 'j')},
  };
  setPrinterTimeLimit(0.3);
  for (const Case& c : cases) {
    st.remove("PRINTER.LOG");
    setPrinterCommand(c.command);
    auto started = std::chrono::steady_clock::now();
    int error = errorOf([&] {
      Printer p("LPT1:");
      p.write(c.job);
      p.close();
    });
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(error, kDeviceTimeout) << c.what;
    EXPECT_LT(took, 10) << c.what;  // not the command's 60 s
    // The limit is printed as a whole number, so 0.3 reads as "0 s"; the search stops before the
    // number.
    EXPECT_NE(st.read("PRINTER.LOG").find("did not finish within"), std::string::npos) << c.what;
  }
  setPrinterTimeLimit(kPrinterTimeLimit);
}

TEST_F(PrinterTest, TheLogKeepsTheTailOfAJobAndStaysBounded) {
  // "yes" says the same line for ever; a command that says much and ends.
  setPrinterTimeLimit(0.3);
  setPrinterCommand("yes");
  EXPECT_EQ(errorOf([] { Printer("LPT1:").close(); }), kDeviceTimeout);
  std::string log = st.read("PRINTER.LOG");
  // The 200 leaves room for the line that counts the dropped bytes and the line that names the
  // failure.
  EXPECT_LT(log.size(), kPrinterOutputTail + 200);
  EXPECT_NE(log.find("bytes of printer output left out]"), std::string::npos) << log.substr(0, 200);
  setPrinterTimeLimit(kPrinterTimeLimit);

  st.write("PRINTER.LOG", std::string(kPrinterLogLimit - 10, 'o'));
  // These 18 bytes would take the log 8 past its limit, so the old one is moved aside and the new
  // one starts with this entry.
  appendPrinterLog("the newest entry\r\n");
  EXPECT_EQ(st.read("PRINTER.LOG"), "the newest entry\r\n");
  EXPECT_EQ(st.read("PRINTER.OLD").size(), static_cast<size_t>(kPrinterLogLimit - 10));
  // 300 entries of 9002 bytes are about 2.7 million bytes, so the log is set aside twice and the
  // second time replaces an older copy.
  for (int i = 0; i < 300; ++i) appendPrinterLog(std::string(9000, 'e') + "\r\n");
  EXPECT_LE(st.read("PRINTER.LOG").size(), static_cast<size_t>(kPrinterLogLimit));
  EXPECT_LE(st.read("PRINTER.OLD").size(), static_cast<size_t>(kPrinterLogLimit));
}

// The name is given in lower case and still finds PLAN.
TEST_F(PrinterTest, CopyFileToPrinter) {
  st.write("PLAN", "line\r\n");
  copyFileToPrinter("plan");
  EXPECT_EQ(st.read("PRINTER.OUT"), "line\r\n");
  EXPECT_THROW(copyFileToPrinter("NOPE"), RuntimeError);
}

}  // namespace
}  // namespace wd
