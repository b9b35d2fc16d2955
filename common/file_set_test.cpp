// The plan files as one set: after a kill at any moment, and after a power
// cut that empties an unsynced member, the listings find one plan.
#include "common/file_set.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {
namespace {

struct Plan {
  std::string plan, fuel, list;
  bool operator==(const Plan&) const = default;
};

void writePlan(const Plan& p) {
  FileSet set;
  writeWholeFile("PLAN", p.plan);
  writeWholeFile("FUEL", p.fuel);
  writeWholeFile("PLANLIST", p.list);
  set.commit();
}

Plan readPlan(const TestStation& st) { return {st.read("PLAN"), st.read("FUEL"), st.read("PLANLIST")}; }

std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Same sizes on purpose: a mix of the two is not told by a length.
const Plan kOld{std::string(20000, 'o') + "PLAN", "1\r\n2\r\n", "old list"};
const Plan kNew{std::string(20000, 'n') + "PLAN", "3\r\n4\r\n", "new list"};

TEST(FileSet, KilledWritersLeaveOnePlanAfterTheNextStart) {
  TestStation st;
  setStationDir(st.dir());
  // The kills land anywhere in about three commits, however slow the
  // disk's sync is today.
  auto started = std::chrono::steady_clock::now();
  writePlan(kOld);
  auto commit = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  std::mt19937 random(20261221);
  std::uniform_int_distribution<int> micros(0, std::max(2500, static_cast<int>(3 * commit.count())));
  int mixed = 0, sawNew = 0;
  for (int kill = 0; kill < 250; ++kill) {
    pid_t pid = ::fork();
    if (pid == 0) {
      for (int i = 0;; ++i) writePlan(i % 2 ? kOld : kNew);
    }
    ::usleep(static_cast<useconds_t>(micros(random)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    runBody([] {}, st);  // a program starts
    Plan now = readPlan(st);
    if (!(now == kOld) && !(now == kNew)) ++mixed;
    if (now == kNew) ++sawNew;
  }
  EXPECT_EQ(mixed, 0);
  EXPECT_GT(sawNew, 0);
  EXPECT_EQ(namesIn(st.dir()), (std::vector<std::string>{"FUEL", "PLAN", "PLANLIST", kFileSetDone}));
}

// The start's one listing finds the journal of a set cut short after its
// barrier, in whatever letter case the station spells it, and finishes it.
TEST(FileSet, ASetCutShortAfterItsBarrierIsFinishedByTheNextStart) {
  for (const char* pending : {kFileSetPending, "writeset.new"}) {
    TestStation st;
    setStationDir(st.dir());
    writePlan(kNew);
    // The journal as the kill left it, the members still old, one of the
    // set's temporaries beside them.
    ASSERT_EQ(::rename(st.path(kFileSetDone).c_str(), st.path(pending).c_str()), 0);
    st.write("PLAN", kOld.plan);
    st.write("FUEL", kOld.fuel);
    st.write("PLANLIST", kOld.list);
    st.write("PLAN.~wdQx7Lm2", kNew.plan);
    runBody([] {}, st);
    EXPECT_EQ(readPlan(st), kNew) << pending;
    EXPECT_EQ(namesIn(st.dir()), (std::vector<std::string>{"FUEL", "PLAN", "PLANLIST", kFileSetDone})) << pending;
  }
}

TEST(FileSet, OneSyncServesTheSet) {
  // Counted by what the set leaves: a journal that holds every member.
  TestStation st;
  setStationDir(st.dir());
  writePlan(kNew);
  std::string journal = st.read(kFileSetDone);
  for (const std::string& member : {kNew.plan, kNew.fuel, kNew.list})
    EXPECT_NE(journal.find(member), std::string::npos);
  EXPECT_EQ(readPlan(st), kNew);
}

// What a power cut leaves of a member whose bytes never reached the disk:
// its own file, emptied, and no younger than the journal.
void emptyAsAPowerCutWould(const TestStation& st, const char* member) {
  struct stat journal;
  ASSERT_EQ(::stat(st.path(kFileSetDone).c_str(), &journal), 0);
  ASSERT_EQ(::truncate(st.path(member).c_str(), 0), 0);
  timespec times[2] = {journal.st_atim, journal.st_mtim};
  times[1].tv_sec -= 1;
  ASSERT_EQ(::utimensat(AT_FDCWD, st.path(member).c_str(), times, 0), 0);
}

TEST(FileSet, AMemberAPowerCutEmptiedIsWrittenAgain) {
  TestStation st;
  setStationDir(st.dir());
  writePlan(kNew);
  emptyAsAPowerCutWould(st, "FUEL");
  writeWholeFile("PLANLIST", "written since");  // not taken back with it
  runBody([] {}, st);
  EXPECT_EQ(readPlan(st), (Plan{kNew.plan, kNew.fuel, "written since"}));
}

ino_t inodeOf(const TestStation& st, const char* name) {
  struct stat s{};
  ::lstat(st.path(name).c_str(), &s);
  return s.st_ino;
}

// A plan again with the same fuel: FUEL is left as it is (its inode stays),
// the rest is renamed in; and a power cut that then empties FUEL, whose
// bytes reached the disk with neither set, is mended from the newer journal.
TEST(FileSet, AMemberThatHoldsItsBytesStaysAndIsStillMended) {
  TestStation st;
  setStationDir(st.dir());
  writePlan(kOld);
  ino_t fuel = inodeOf(st, "FUEL"), list = inodeOf(st, "PLANLIST");
  Plan again{kNew.plan, kOld.fuel, kNew.list};
  writePlan(again);
  EXPECT_EQ(inodeOf(st, "FUEL"), fuel);
  EXPECT_NE(inodeOf(st, "PLANLIST"), list);
  EXPECT_EQ(readPlan(st), again);
  emptyAsAPowerCutWould(st, "FUEL");
  runBody([] {}, st);
  EXPECT_EQ(readPlan(st), again);
}

// A file the set writes twice, the second time (spelt otherwise) with the
// bytes it holds already, ends with those: the earlier write is not renamed
// in over them.
TEST(FileSet, AFileWrittenTwiceEndsWithItsLastBytes) {
  TestStation st;
  setStationDir(st.dir());
  writePlan(kOld);
  {
    FileSet set;
    writeWholeFile("FUEL", "superseded");
    writeWholeFile("PLAN", kNew.plan);
    writeWholeFile("Fuel", kOld.fuel);
    set.commit();
  }
  EXPECT_EQ(readPlan(st), (Plan{kNew.plan, kOld.fuel, kOld.list}));
  runBody([] {}, st);  // and the journal finishes nothing otherwise
  EXPECT_EQ(readPlan(st), (Plan{kNew.plan, kOld.fuel, kOld.list}));
}

// The same bytes in a file that shows more than the member may: written
// again, with the member's own mode.
TEST(FileSet, AMemberInAFileThatShowsMoreIsWrittenAgain) {
  TestStation st;
  setStationDir(st.dir());
  st.write("DIAL", "secret");
  ASSERT_EQ(::chmod(st.path("DIAL").c_str(), 0644), 0);
  {
    FileSet set;
    writeWholeFile("DIAL", "secret", 0600);
    set.commit();
  }
  struct stat s{};
  ASSERT_EQ(::lstat(st.path("DIAL").c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0600u);
  EXPECT_EQ(st.read("DIAL"), "secret");
}

TEST(FileSet, AFileWrittenSinceIsNotTakenBack) {
  struct Case {
    const char* what;
    std::function<void(const TestStation&)> change;
    std::string fuel;
  } cases[] = {
      {"replaced", [](const TestStation&) { writeWholeFile("FUEL", "9\r\n"); }, "9\r\n"},
      {"emptied in place, later", [](const TestStation& st) {
         ::usleep(20000);
         ASSERT_EQ(::truncate(st.path("FUEL").c_str(), 0), 0);
       }, ""},
      {"rewritten in place", [](const TestStation& st) { st.write("FUEL", "8\r\n"); }, "8\r\n"},
  };
  for (const Case& c : cases) {
    TestStation st;
    setStationDir(st.dir());
    writePlan(kNew);
    c.change(st);
    runBody([] {}, st);
    EXPECT_EQ(st.read("FUEL"), c.fuel) << c.what;
  }
}

TEST(FileSet, AFailedMemberLeavesTheOldSetWhole) {
  TestStation st;
  setStationDir(st.dir());
  writePlan(kOld);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit r{15000, 15000};
    ::setrlimit(RLIMIT_FSIZE, &r);
    ::_exit(errorOf([] { writePlan(kNew); }));
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kDeviceIoError);
  runBody([] {}, st);
  EXPECT_EQ(readPlan(st), kOld);
  EXPECT_EQ(namesIn(st.dir()), (std::vector<std::string>{"FUEL", "PLAN", "PLANLIST", kFileSetDone}));
}

TEST(FileSet, ASetNotCommittedWritesNothing) {
  TestStation st;
  setStationDir(st.dir());
  {
    FileSet set;
    writeWholeFile("PLAN", "p");
  }
  EXPECT_FALSE(st.exists("PLAN"));
  writeWholeFile("PLAN", "alone");
  EXPECT_EQ(st.read("PLAN"), "alone");
}

}  // namespace
}  // namespace wd
