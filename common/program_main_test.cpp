// The real entry on a pseudo-terminal: whatever ends the program, the
// terminal is back in its normal mode and a failure is on standard error.
#include "common/program_main.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/fatal_signals.h"

namespace wd {
namespace {

// An exception leaving a noexcept function cannot unwind to the entry.
void failStep() { throw std::runtime_error("in a noexcept step"); }
// An exception that reaches a noexcept boundary calls std::terminate, so no handler further out
// sees it. This reaches the terminate handler that the entry installs.
void runNoexcept(void (*step)()) noexcept { step(); }

// What the parent learns about the child. A status of -1 means that it has not been reaped yet,
// and the wait loop relies on that.
struct Finished {
  int status = -1;
  std::string stderrText;
  tcflag_t localModes = 0;  // of the terminal after the program ended
};

// Runs entry through runProgramMain in a child on a fresh pseudo-terminal.
Finished runOnPty(const ProgramEntry& entry, const TestStation& st) {
  int master = -1, slave = -1;
  // 25 rows by 80 columns; the pixel sizes are left at zero.
  winsize size{25, 80, 0, 0};
  if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty");
  // Standard error gets a pipe of its own, so that a failure message can be told apart from what
  // is drawn on the terminal.
  int err[2];
  if (::pipe(err) != 0) throw std::runtime_error("pipe");
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setsid();
    ::ioctl(slave, TIOCSCTTY, 0);
    ::dup2(slave, 0);
    ::dup2(slave, 1);
    ::dup2(err[1], 2);
    ::close(master);
    ::close(err[0]);
    ::setenv("TERM", "xterm", 1);
    ::setenv("WINGDESK_DIR", st.dir().c_str(), 1);
    // argv takes pointers to writable characters, so the name is an array and not a literal.
    char name[] = "TESTPROG";
    char* argv[] = {name, nullptr};
    ::_exit(runProgramMain(entry, 1, argv));
  }
  ::close(err[1]);
  Finished f;
  // Drain both sides until the child is gone, so that it never blocks.
  for (int rounds = 0; rounds < 200; ++rounds) {
    pollfd fds[2] = {{master, POLLIN, 0}, {err[0], POLLIN, 0}};
    ::poll(fds, 2, 50);
    char buf[4096];
    // The screen output is read only to make room and then dropped. The negation uses the result,
    // which quiets the warning about an ignored read.
    if (fds[0].revents & POLLIN) (void)!::read(master, buf, sizeof buf);
    if (fds[1].revents & POLLIN) {
      ssize_t n = ::read(err[0], buf, sizeof buf);
      if (n > 0) f.stderrText.append(buf, static_cast<size_t>(n));
    }
    // While the child still runs, waitpid returns 0 and the status stays -1.
    if (::waitpid(pid, &f.status, WNOHANG) == pid) break;
  }
  // The rounds ran out. The kill makes the child show up as ended by SIGKILL, which no case
  // expects, so the test fails instead of waiting on.
  if (f.status == -1) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &f.status, 0);
  }
  char buf[4096];
  ::fcntl(err[0], F_SETFL, O_NONBLOCK);
  // Picks up what the child wrote between the last poll and its end.
  for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;) f.stderrText.append(buf, static_cast<size_t>(n));
  // The parent has kept its own slave descriptor open, so the modes can still be read after the
  // child is gone.
  termios modes{};
  ::tcgetattr(slave, &modes);
  f.localModes = modes.c_lflag;
  ::close(master);
  ::close(slave);
  ::close(err[0]);
  return f;
}

// Exceptions that can unwind must give an exit code and, for a failure, a text. A program ended by
// a signal has no outcome to report, so its standard error must stay empty, but the terminal must
// still be restored.
TEST(ProgramMain, EveryEndRestoresTheTerminalAndShowsAFailure) {
  struct Case {
    const char* name;
    ProgramEntry entry;
    int exitCode;
    const char* stderrHas;  // "" when nothing is to be said
    bool aborts = false;    // ends by SIGABRT
    int signal = 0;         // ends by this signal
  } cases[] = {
      {"returns", [](const std::string&) { return 3; }, 3, ""},
      {"exits", [](const std::string&) -> int { throw ProgramExit{4}; }, 4, ""},
      {"exits with a reason", [](const std::string&) -> int { throw ProgramExit(2, "ORD: no such fix"); }, 2,
       "ORD: no such fix"},
      {"run-time error", [](const std::string&) -> int { raise(kFileNotFound, "OMNI.V"); }, 1,
       "File not found: OMNI.V"},
      {"unexpected exception", [](const std::string&) -> int { throw std::logic_error("table index past its end"); },
       1, "table index past its end"},
      {"not an exception", [](const std::string&) -> int { throw 42; }, 1, "Unexpected failure"},
      {"cannot unwind", [](const std::string&) -> int { runNoexcept(failStep); return 0; }, 0, "", true},
      {"segmentation fault", [](const std::string&) -> int { ::raise(SIGSEGV); return 0; }, 0, "", false, SIGSEGV},
      {"bus error", [](const std::string&) -> int { ::raise(SIGBUS); return 0; }, 0, "", false, SIGBUS},
      {"abort", [](const std::string&) -> int { std::abort(); }, 0, "", true},
  };
  for (const Case& c : cases) {
    // A new station for each case, so that nothing one program leaves behind reaches the next.
    TestStation st;
    Finished f = runOnPty(c.entry, st);
    if (c.aborts || c.signal) {
      // For these cases the table's exit code is not looked at.
      int want = c.aborts ? SIGABRT : c.signal;
      EXPECT_TRUE(WIFSIGNALED(f.status) && WTERMSIG(f.status) == want) << c.name << " status " << f.status;
    } else {
      // Stops the test here, since an exit status means nothing for a process that a signal ended.
      ASSERT_TRUE(WIFEXITED(f.status)) << c.name << " ended by signal " << WTERMSIG(f.status);
      EXPECT_EQ(WEXITSTATUS(f.status), c.exitCode) << c.name;
    }
    // Line editing and echo are what a user needs to type at a shell again.
    EXPECT_TRUE(f.localModes & ICANON) << c.name;
    EXPECT_TRUE(f.localModes & ECHO) << c.name;
    if (*c.stderrHas)
      EXPECT_NE(f.stderrText.find(c.stderrHas), std::string::npos) << c.name << ": " << f.stderrText;
    else
      EXPECT_EQ(f.stderrText, "") << c.name;
  }
}

TEST(ProgramMain, ACrashDuringACallRemovesTheDialFile) {
  TestStation st;
  st.write("DIAL", "1,5551234,LOGON,PASSWORD");
  // Static, so that the lambda can use it without a capture and the text outlives the call that
  // registers it.
  static std::string dial;
  dial = st.path("DIAL");
  Finished f = runOnPty([](const std::string&) -> int {
    // Runs in the child after the fork, so the test process itself registers no file.
    setFatalRemoveFile(dial.c_str());
    ::raise(SIGSEGV);
    return 0;
  }, st);
  EXPECT_TRUE(WIFSIGNALED(f.status) && WTERMSIG(f.status) == SIGSEGV);
  EXPECT_FALSE(st.exists("DIAL"));
  EXPECT_TRUE(f.localModes & ICANON);
}

}  // namespace
}  // namespace wd
