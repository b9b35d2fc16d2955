// Every way the platform opens a station file refuses a planted link, says
// which file, and leaves the file outside alone; files are created under the
// umask.
#include "common/station_open.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/file_set.h"
#include "common/planted_link_testing.h"
#include "common/printer.h"
#include "common/record_file.h"
#include "common/station_path.h"
#include "common/text_file.h"

namespace wd {
namespace {

// Plants a link or a FIFO where a station file or directory belongs, or sets a umask, then runs
// the station's own read, write, append, record, printer and set operations against it. The
// station directory is process-wide state, so each test calls setStationDir on its fresh
// TestStation before any operation. In the link tests a second TestStation stands for the outside,
// and a watch on it tells whether anything there was opened.
TEST(StationOpen, EveryKindOfOpenRefusesALinkAndNamesTheFile) {
  struct Case {
    const char* how;
    const char* link;  // planted in the station, to a file outside
    std::function<void()> step;
    // A row that leaves this out expects the refusal of a link; only the printer row ends with a
    // value of its own.
    int error = kPathFileAccessError;
  } cases[] = {
      {"whole read", "SAMPLEFB.TXT", [] { readWholeFile("SAMPLEFB.TXT"); }},
      {"text input in a sub-directory", "AIRPORT/AIRPORT.ID", [] { TextInput in("\\WINGDESK.DIR\\AIRPORT\\AIRPORT.ID"); }},
      {"record file read-write", "WINDSALO", [] { RecordFile f("WINDSALO", 108); f.write(1, "x"); }},
      {"record file read-only", "OMNI/V12.###", [] { RecordFile f("\\WINGDESK.DIR\\OMNI\\V12.###", 2, RecordFile::Access::kReadOnly); }},
      {"secret record file", "FBOWEATH.DAT", [] { RecordFile f("FBOWEATH.DAT", 80, RecordFile::Access::kReadWrite, 0600); }},
      {"whole write", "PREFNAVX.V", [] { writeWholeFile("PREFNAVX.V", "new"); }},
      {"text output", "ZULU.DAT", [] { TextOutput out("ZULU.DAT"); out.printLine("x"); out.close(); }},
      {"append", "ACCOUNT.ING", [] { appendWholeFile("ACCOUNT.ING", "run\r\n"); }},
      {"text append", "ACCOUNT.ING", [] { TextOutput out("ACCOUNT.ING", TextOutput::Mode::kAppend); out.printLine("x"); out.close(); }},
      // The printer's own file failing is the printer failing.
      {"printer file", "PRINTER.OUT", [] { Printer p("LPT1:"); p.write("job"); p.close(); }, kDeviceFault},
      {"print-out to a file", "LOG.TXT", [] { Printer p("LOG.TXT"); p.write("job"); p.close(); }},
      {"member of a set", "FUEL", [] { FileSet set; writeWholeFile("PLAN", "p"); writeWholeFile("FUEL", "f"); set.commit(); }},
      {"length", "TIME.ING", [] { fileLength("TIME.ING"); }},
  };
  for (const Case& c : cases) {
    // Fresh directories for each row: ACCOUNT.ING is planted twice, and the second symlink would
    // fail if the first were still there.
    TestStation st, outside;
    outside.write("VICTIM", "outside bytes");
    // A link such as AIRPORT/AIRPORT.ID needs its directory first, or symlink fails.
    std::filesystem::create_directories(std::filesystem::path(st.path(c.link)).parent_path());
    ASSERT_EQ(::symlink(outside.path("VICTIM").c_str(), st.path(c.link).c_str()), 0);
    setStationDir(st.dir());
    // Started after VICTIM is written, so that the setup's own opening of it does not count.
    testing::OpenWatch watch;
    watch.watch(outside.dir(), "");
    try {
      c.step();
      ADD_FAILURE() << c.how << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), c.error) << c.how;
      // Only the last name is compared, because the table spells links with '/' while design paths
      // use backslashes: OMNI/V12.### is looked for as V12.###.
      std::string name = std::filesystem::path(c.link).filename().string();
      EXPECT_NE(e.detail().find(name), std::string::npos) << c.how << ": " << e.what();
      EXPECT_NE(e.detail().find("symbolic link"), std::string::npos) << c.how << ": " << e.what();
    }
    // Drained before the next check, which itself opens VICTIM to read it.
    EXPECT_TRUE(watch.drain().empty()) << c.how;
    EXPECT_EQ(outside.read("VICTIM"), "outside bytes") << c.how;
    // A write that renamed its temporary over the link would leave VICTIM untouched and pass the
    // check above; this one catches it.
    EXPECT_TRUE(std::filesystem::is_symlink(st.path(c.link))) << c.how << ": the link itself stays";
    // Matters for the set row, where PLAN is written before FUEL is refused; no other row writes
    // PLAN.
    EXPECT_FALSE(st.exists("PLAN")) << c.how << ": a refused set writes none of its members";
  }
}

// Here the last name is an ordinary file and the link is the directory before it, so looking only
// at the file itself would miss it.
TEST(StationOpen, ALinkedDirectoryIsRefusedToo) {
  TestStation st, outside;
  outside.write("OMNI/OMNI.V", "AAA\r\n");
  ASSERT_EQ(::symlink(outside.path("OMNI").c_str(), st.path("OMNI").c_str()), 0);
  setStationDir(st.dir());
  testing::OpenWatch watch;
  watch.watch(outside.path("OMNI"), "");
  // fileExists raises too instead of answering false: the path has a '/', so lstatStationFile goes
  // through resolve, where requireDirectory refuses the link.
  for (const std::function<void()>& step :
       {std::function<void()>([] { readWholeFile("\\WINGDESK.DIR\\OMNI\\OMNI.V"); }),
        std::function<void()>([] { writeWholeFile("\\WINGDESK.DIR\\OMNI\\OMNI.V", "x"); }),
        std::function<void()>([] { fileExists("\\WINGDESK.DIR\\OMNI\\OMNI.V"); })}) {
    try {
      step();
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kPathFileAccessError);
      EXPECT_NE(e.detail().find("OMNI"), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(watch.drain().empty());
  EXPECT_EQ(outside.read("OMNI/OMNI.V"), "AAA\r\n");
}

// Opening a FIFO for reading normally waits for a writer, so a lost O_NONBLOCK would show as a
// hang here, not as a failed expectation. With the flag the open returns at once and the check for
// a regular file raises.
TEST(StationOpen, APlantedFifoIsRefusedWithoutWaiting) {
  TestStation st;
  ASSERT_EQ(::mkfifo(st.path("SAMPLEFB.TXT").c_str(), 0644), 0);
  setStationDir(st.dir());
  EXPECT_EQ(errorOf([] { readWholeFile("SAMPLEFB.TXT"); }), kPathFileAccessError);
}

TEST(StationOpen, FilesAreCreatedUnderTheUmask) {
  struct Case {
    mode_t umask;
    // The plain mode is 0666 with the umask's bits cleared, so 022 gives 0644 and 002 gives 0664.
    // None of the four masks touches the owner's bits, so 0600 stays as it is.
    unsigned plain, secret;
  } cases[] = {{022, 0644, 0600}, {077, 0600, 0600}, {002, 0664, 0600}, {0, 0666, 0600}};
  for (const Case& c : cases) {
    TestStation st;
    setStationDir(st.dir());
    // The umask belongs to the whole process; the old one is put back before the modes are
    // checked, so that later cases and tests do not inherit this one.
    mode_t old = ::umask(c.umask);
    writeWholeFile("TIME.ING", "pilot");
    writeWholeFile("DIAL", "secret", 0600);
    appendWholeFile("ACCOUNT.ING", "run");
    { RecordFile f("WINDSALO", 4); }
    { FileSet set; writeWholeFile("PLAN", "p"); set.commit(); }
    ::umask(old);
    // A file that was not created gives 0, which matches no expected mode and so fails the
    // comparison.
    auto mode = [&](const char* name) {
      struct stat s;
      return ::stat(st.path(name).c_str(), &s) == 0 ? static_cast<unsigned>(s.st_mode & 0777) : 0u;
    };
    for (const char* f : {"TIME.ING", "ACCOUNT.ING", "WINDSALO", "PLAN"}) EXPECT_EQ(mode(f), c.plain) << f << " umask " << c.umask;
    EXPECT_EQ(mode("DIAL"), c.secret) << "umask " << c.umask;
  }
}

}  // namespace
}  // namespace wd
