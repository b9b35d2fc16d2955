// Whole-file writes and appends: old or new after a kill, no planted link
// followed, nothing half-written after a failed write.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/file_set.h"
#include "common/station_path.h"

namespace wd {
namespace {

std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

unsigned modeOf(const TestStation& st, const char* name) {
  struct stat s;
  if (::stat(st.path(name).c_str(), &s) != 0) return 0;
  return s.st_mode & 0777;
}

// Runs step in a child under a file size limit, so that its writes stop
// part-way; the child's exit status is the error number it raised.
int errorUnderSizeLimit(rlim_t limit, const std::function<void()>& step) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit r{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &r);
    ::_exit(errorOf(step));
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WholeFile, APlantedLinkAtTheOldTemporaryNameIsNotFollowed) {
  TestStation st;
  TestStation elsewhere;
  setStationDir(st.dir());
  elsewhere.write("VICTIM", "untouched");
  ASSERT_EQ(::symlink(elsewhere.path("VICTIM").c_str(), st.path("PLAN.~tmp").c_str()), 0);
  writeWholeFile("PLAN", "the plan");
  EXPECT_EQ(st.read("PLAN"), "the plan");
  EXPECT_EQ(elsewhere.read("VICTIM"), "untouched");
  EXPECT_EQ(namesIn(st.dir()), (std::vector<std::string>{"PLAN", "PLAN.~tmp"}));
}

TEST(WholeFile, ModeIsTheOneAskedForOverAnOlderFile) {
  TestStation st;
  setStationDir(st.dir());
  writeWholeFile("DIAL", "old");
  EXPECT_EQ(modeOf(st, "DIAL"), 0644u);
  writeWholeFile("DIAL", "secret", 0600);
  EXPECT_EQ(modeOf(st, "DIAL"), 0600u);
}

// A file that holds the bytes already keeps its inode; any difference in the
// bytes, or a mode that shows more than the one asked for, writes it anew.
TEST(WholeFile, OnlyAFileThatWouldChangeIsWrittenAnew) {
  struct Case {
    const char* what;
    std::string bytes;
    unsigned mode;
    bool anew;
  } cases[] = {
      {"same bytes", "the plan", 0644, false},
      {"same bytes, a mode that shows less", "the plan", 0666, false},
      {"same length, other bytes", "the plon", 0644, true},
      {"longer", "the plan!", 0644, true},
      {"same bytes, a mode that shows more", "the plan", 0600, true},
  };
  for (const Case& c : cases) {
    TestStation st;
    setStationDir(st.dir());
    writeWholeFile("RIMAGE", "the plan", 0644);
    struct stat before{}, after{};
    ASSERT_EQ(::stat(st.path("RIMAGE").c_str(), &before), 0);
    writeWholeFile("RIMAGE", c.bytes, c.mode);
    ASSERT_EQ(::stat(st.path("RIMAGE").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino != before.st_ino, c.anew) << c.what;
    EXPECT_EQ(st.read("RIMAGE"), c.bytes) << c.what;
    if (c.anew) {
      EXPECT_EQ(modeOf(st, "RIMAGE"), c.mode & 0755) << c.what;
    }
  }
}

TEST(WholeFile, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  TestStation st;
  setStationDir(st.dir());
  writeWholeFile("PLAN", "old plan");
  EXPECT_EQ(errorUnderSizeLimit(1000, [] { writeWholeFile("PLAN", std::string(5000, 'n')); }), kDeviceIoError);
  EXPECT_EQ(st.read("PLAN"), "old plan");
  EXPECT_EQ(namesIn(st.dir()), (std::vector<std::string>{"PLAN"}));
}

TEST(WholeFile, AppendsWholeOrNotAtAll) {
  TestStation st;
  setStationDir(st.dir());
  appendWholeFile("ACCOUNT.ING", "one\r\n");
  appendWholeFile("account.ing", "two\r\n");
  EXPECT_EQ(st.read("ACCOUNT.ING"), "one\r\ntwo\r\n");
  // The limit cuts the write after 45 of the 100 bytes.
  EXPECT_EQ(errorUnderSizeLimit(55, [] { appendWholeFile("ACCOUNT.ING", std::string(100, 'x')); }),
            kDeviceIoError);
  EXPECT_EQ(st.read("ACCOUNT.ING"), "one\r\ntwo\r\n");
}

TEST(WholeFile, StaleTemporariesGoWhenAProgramStarts) {
  TestStation st;
  const char* stale[] = {"PLAN.~wdAb12Cd", "OMNI/OMNI.RAF.~wd0zZ9yY", "TIME.ING.~tmp"};
  const char* kept[] = {"PLAN", "OMNI/OMNI.RAF", "NOTES.~wd", "A.~wdAB-12C", "B.~wdABC12", "C.~wdABC1234", ".~tmp"};
  for (const char* name : stale) st.write(name, "half");
  for (const char* name : kept) st.write(name, "kept");
  runBody([] {}, st);
  for (const char* name : stale) EXPECT_FALSE(st.exists(name)) << name;
  for (const char* name : kept) EXPECT_EQ(st.read(name), "kept") << name;
}

// A writer killed at random moments leaves the file old or new, never torn.
TEST(WholeFile, KilledWritersLeaveTheOldFileOrTheNew) {
  TestStation st;
  setStationDir(st.dir());
  const std::string a(70000, 'a');
  const std::string b = std::string(30000, 'b') + "end";
  writeWholeFile("WINDSALO", a);
  std::mt19937 random(20261221);
  std::uniform_int_distribution<int> micros(0, 3000);
  int torn = 0, sawNew = 0;
  for (int kill = 0; kill < 300; ++kill) {
    pid_t pid = ::fork();
    if (pid == 0) {
      for (int i = 0;; ++i) writeWholeFile("WINDSALO", i % 2 ? a : b);
    }
    ::usleep(static_cast<useconds_t>(micros(random)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    std::string now = st.read("WINDSALO");
    if (now != a && now != b) ++torn;
    if (now == b) ++sawNew;
  }
  EXPECT_EQ(torn, 0);
  EXPECT_GT(sawNew, 0);  // the kills did land after a finished write
  finishEarlierWrites();
  EXPECT_EQ(namesIn(st.dir()), (std::vector<std::string>{"WINDSALO"}));
}

}  // namespace
}  // namespace wd
