// Input that is not whole never replaces a station's database.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "tools/navimport/import.h"
#include "tools/navimport/import_testing.h"

namespace wd::navimport {
namespace {

namespace fs = std::filesystem;

// Checks that an import is all or nothing and that reading less gives the same result. The tests
// import sample or handwritten nav data into a station directory, snapshot its files with
// filesUnder, and compare the bytes with those before a failed import or after a second one. The
// cutting tests pass a region to readNavData as well as to importIntoStation and expect the same
// station as from a full read. The last test runs the built program to check its exit status. A
// Region here is two latitudes, then two west longitudes as positive degrees, so kAll spans the
// northern, western quarter of the globe.
const Region kAll{0, 90, 0, 180};

TEST(ImportWhole, InputNotWholeLeavesTheOldStation) {
  TestStation station, data;
  importIntoStation(readNavData(WINGDESK_SAMPLE_DIR), kAll, station.dir());
  const std::map<std::string, std::string> before = testing::filesUnder(station.dir());
  // Without this guard, an import that wrote almost nothing would make the later comparisons pass
  // with nothing to compare.
  ASSERT_GT(before.size(), 20u);

  struct Damage {
    const char* name;
    std::string (*apply)(const std::string&);
  };
  // Each entry takes the whole file and returns a damaged copy. For a file starting "I\n", the
  // search from index 2 skips that first line break and finds the one after the version line, so
  // "head only" keeps two lines and no rows. The lambdas capture nothing, which lets them convert
  // to the plain function pointer.
  const Damage damages[] = {
      {"empty", [](const std::string&) { return std::string(); }},
      {"head only", [](const std::string& b) { return b.substr(0, b.find('\n', 2) + 1); }},
      {"half, cut mid-line", [](const std::string& b) { return b.substr(0, b.size() / 2 + 3); }},
      {"without its end line", [](const std::string& b) { return b.substr(0, b.rfind("99")); }},
  };
  for (const char* file : {"nav.dat", "fix.dat", "awy.dat", "apt.dat"}) {
    for (const Damage& d : damages) {
      SCOPED_TRACE(std::string(file) + ", " + d.name);
      for (const char* f : {"nav.dat", "fix.dat", "awy.dat", "apt.dat"}) {
        std::string bytes = testing::readBytes(std::string(WINGDESK_SAMPLE_DIR) + "/" + f);
        // All four files are written anew each round, so the damage of the previous round is
        // undone and just one file is bad at a time.
        data.write(f, f == std::string(file) ? d.apply(bytes) : bytes);
      }
      try {
        importIntoStation(readNavData(data.dir()), kAll, station.dir());
        ADD_FAILURE() << "imported";
      } catch (const std::runtime_error& e) {
        // The message has to name the damaged file; an exception raised for some other reason
        // would otherwise count as success.
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
      }
      EXPECT_EQ(testing::filesUnder(station.dir()), before);
    }
  }
  // A missing file, too.
  data.remove("fix.dat");
  EXPECT_THROW(importIntoStation(readNavData(data.dir()), kAll, station.dir()), std::runtime_error);
  EXPECT_EQ(testing::filesUnder(station.dir()), before);
}

TEST(ImportWhole, ARebuildReplacesEveryFileAndLeavesNoStaging) {
  TestStation station;
  station.write("OMNI/OMNI.V", "stale\r\n");
  ImportReport r = importIntoStation(readNavData(WINGDESK_SAMPLE_DIR), kAll, station.dir());
  EXPECT_GT(r.kept["airports"], 5000);
  EXPECT_FALSE(fs::exists(fs::path(station.dir()) / kStagingDir));
  // The expected side is canonical because station.dir() may run through a symbolic link.
  EXPECT_EQ(stationDir(), fs::canonical(station.dir()).string());
  EXPECT_NE(station.read("OMNI/OMNI.V").substr(0, 5), "stale");
  std::map<std::string, std::string> once = testing::filesUnder(station.dir());
  // Importing the same data over its own result must give identical bytes, so nothing in the files
  // may depend on the time of the run or on what was there before.
  importIntoStation(readNavData(WINGDESK_SAMPLE_DIR), kAll, station.dir());
  EXPECT_EQ(testing::filesUnder(station.dir()), once);
}

// Reading a piece at a time and keeping only the region's rows gives the
// station and the report of reading everything.
TEST(ImportWhole, CuttingWhileReadingChangesNothing) {
  const Region box{36, 40, 90, 100};
  TestStation whole, cut;
  NavData all = readNavData(WINGDESK_SAMPLE_DIR), part = readNavData(WINGDESK_SAMPLE_DIR, &box);
  // Proof that the cut took place: under a third of the rows are left. Without it, a reader that
  // ignored the box would pass the equality checks below. Multiplying the smaller side avoids
  // integer division.
  EXPECT_LT(part.nav.rows.size() * 3, all.nav.rows.size());
  // The reader notes each VOR before it tests the region, so this list stays complete even when
  // the rows are cut.
  EXPECT_EQ(part.vors.size(), all.vors.size());
  EXPECT_LT(part.fix.rows.size() * 3, all.fix.rows.size());
  EXPECT_LT(part.apt.rows.size() * 3, all.apt.rows.size());
  EXPECT_LT(part.awy.rows.size() * 2, all.awy.rows.size());
  ImportReport a = importIntoStation(all, box, whole.dir()), b = importIntoStation(part, box, cut.dir());
  EXPECT_EQ(testing::filesUnder(whole.dir()), testing::filesUnder(cut.dir()));
  EXPECT_EQ(a.passed, b.passed);
  EXPECT_EQ(a.kept, b.kept);
  EXPECT_EQ(a.dropped.size(), b.dropped.size());
}

// A cutting read of nav.dat keeps what the region's navaids need from
// outside it: a DME just across the edge that is its station's, and the VOR
// farther out whose variation an NDB inside takes.
TEST(ImportWhole, CuttingNavDatKeepsTheDmesAndVariationsFromOutside) {
  // The box is 40 to 42 N, 87 to 89 W. BBB's DME at 39.95 is outside, but only 0.06 degrees, or
  // 3.6 nm, from its VOR at 40.01. FAR, at 89.75 W, is outside as well, yet it is the VOR nearest
  // to CC.
  const Region box{40, 42, 87, 89};
  TestStation data, whole, cut;
  data.write("nav.dat",
             "I\n810 Version - data cycle 2013.10\n"
             "3  41.00000000 -088.00000000    650 11390  40    2.0 AAA  INSIDE VOR\n"
             "12  41.00000000 -088.00000000    650 11390  40    0.0 AAA  INSIDE VOR\n"
             "3  40.01000000 -088.00000000    650 11420  40    3.0 BBB  EDGE VOR\n"
             "13  39.95000000 -088.00000000    650 11420  40    0.0 BBB  EDGE DME\n"   // 3.6 nm south of the box
             "2  41.00000000 -088.95000000      0   245  50    0.0 CC   WEST NDB\n"    // 36 nm from FAR, 43 from AAA
             "3  41.00000000 -089.75000000    650 11500  40   -7.0 FAR  FAR WEST VOR\n"  // beyond the margin
             "4  41.00000000 -089.75000000    650 11100  18  270.0 IFAR 27 ILS-cat-I\n"
             "99\n");
  data.write("fix.dat", "I\n600 Version - data cycle 2013.10\n 41.406667 -088.029722 BACEN\n99\n");
  data.write("awy.dat", "I\n640 Version - data cycle 2013.10\nAAA  41.0 -088.0 BACEN 41.406667 -088.029722 1 30 180 V6\n99\n");
  data.write("apt.dat",
             "I\n1000 Version - data cycle 2013.10\n\n1      668 1 0 KAAA INSIDE\n"
             "100 45.72 1 0 0.00 1 3 0 10 41.1 -088.1 0 0 3 2 1 0 28 41.1 -088.0 0 0 3 2 1 0\n99\n");
  NavData all = readNavData(data.dir()), part = readNavData(data.dir(), &box);
  EXPECT_EQ(part.nav.rows.size(), 4u);  // the ILS row, the VOR's DME half and FAR are not kept
  // AAA, BBB and FAR: the row of FAR is cut, but its place and variation survive here for CC to
  // use.
  EXPECT_EQ(part.vors.size(), 3u);
  ImportReport a = importIntoStation(all, box, whole.dir()), b = importIntoStation(part, box, cut.dir());
  EXPECT_EQ(testing::filesUnder(whole.dir()), testing::filesUnder(cut.dir()));
  EXPECT_EQ(a.passed, b.passed);
  EXPECT_EQ(a.kept, b.kept);
  EXPECT_EQ(b.kept["VOR-DME"], 1);
  // CC's station record: variation 7 W, FAR's, not AAA's 2 E.
  std::string mag = testing::readBytes(cut.dir() + "/OMNI/OMNI.MAG");
  // The byte 7 and the letter W are the variation, followed by the start of the name "WEST NDB".
  // The hex escape ends at W, which is not a hex digit.
  EXPECT_NE(mag.find("\x07WWEST"), std::string::npos);
}

// The steps run side by side, but the report lists what a file lost in the
// order of the steps: the airway compiler's before the airway fixes'.
TEST(ImportWhole, TheReportListsEachFilesLossesInTheOrderOfTheSteps) {
  const Region box{40, 42, 87, 89};
  TestStation data, station;
  data.write("nav.dat", "I\n810 Version - data cycle 2013.10\n"
                        "3  41.00000000 -088.00000000    650 11390  40    2.0 AAA  INSIDE VOR\n99\n");
  data.write("fix.dat", "I\n600 Version - data cycle 2013.10\n 41.406667 -088.029722 BACEN\n99\n");
  data.write("awy.dat", "I\n640 Version - data cycle 2013.10\n"
                        "TOOLONG 41.2 -088.2 BACEN 41.406667 -088.029722 1 30 180 V8\n"   // line 3: a name no record holds
                        "BACEN 41.406667 -088.029722 BACEN 41.406667 -088.029722 1 30 180 V6\n"  // line 4: to itself
                        "99\n");
  data.write("apt.dat", "I\n1000 Version - data cycle 2013.10\n\n1      668 1 0 KAAA INSIDE\n"
                        "100 45.72 1 0 0.00 1 3 0 10 41.1 -088.1 0 0 3 2 1 0 28 41.1 -088.0 0 0 3 2 1 0\n99\n");
  ImportReport r = importIntoStation(readNavData(data.dir(), &box), box, station.dir());
  const std::vector<ImportReport::Dropped>& awy = r.dropped["awy.dat"];
  // Fatal on a wrong count, since the lines below index both entries.
  ASSERT_EQ(awy.size(), 2u);
  EXPECT_EQ(awy[0].line, 4);
  EXPECT_EQ(awy[0].reason, "airway segment from a fix to itself");
  EXPECT_EQ(awy[1].line, 3);
  EXPECT_EQ(awy[1].reason, "airway fix has no intersection record");
}

// The program: exit status 1 and the old station for input cut short, 0 for
// whole input.
int runNavimport(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = WINGDESK_NAVIMPORT;
  argv.push_back(program.data());
  // posix_spawn takes pointers to writable characters, so the const arguments are copied. The
  // pointers lead into copy and program, which must stay unchanged until the spawn.
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // If the spawn fails, status stays -1, which does not read as a normal exit, so the function
  // returns -1. Death by a signal gives -1 too, and neither can be mistaken for exit status 1.
  int status = -1;
  if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&quiet);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ImportWhole, TheProgramFailsOnInputCutShortAndKeepsTheStation) {
  TestStation station, data;
  const std::string box = "31,43,86,106";
  ASSERT_EQ(runNavimport({"import", "--box", box, WINGDESK_SAMPLE_DIR, station.dir()}), 0);
  const std::map<std::string, std::string> before = testing::filesUnder(station.dir());
  for (const char* f : {"nav.dat", "fix.dat", "awy.dat"})
    data.write(f, testing::readBytes(std::string(WINGDESK_SAMPLE_DIR) + "/" + f));
  // The other three files are whole copies, so the empty apt.dat alone must cause the failure.
  data.write("apt.dat", "");
  EXPECT_EQ(runNavimport({"import", "--box", box, data.dir(), station.dir()}), 1);
  EXPECT_EQ(testing::filesUnder(station.dir()), before);
}

}  // namespace
}  // namespace wd::navimport
