#include "common/terminal_input.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "common/clock.h"
#include "common/console.h"
#include "common/errors.h"
#include "common/keys.h"
#include "common/terminal_absent.h"

namespace wd {
namespace {

double wallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double cpuSeconds() {
  rusage u{};
  ::getrusage(RUSAGE_THREAD, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A pipe standing for the terminal's input.
struct Pipe {
  Pipe() { EXPECT_EQ(::pipe(fds), 0); }
  ~Pipe() {
    closeWriter();
    ::close(fds[0]);
  }
  void send(std::string_view bytes) const { EXPECT_EQ(::write(fds[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void closeWriter() {
    if (fds[1] >= 0) ::close(fds[1]);
    fds[1] = -1;
  }
  int fds[2] = {-1, -1};
};

TEST(TerminalInput, SequencesAreKeysEvenWhenTheyArriveInPieces) {
  Pipe p;
  TerminalInput in(p.fds[0]);
  p.send("\x1b[4~a\x1b[1;5Fb\x1b");
  EXPECT_EQ(in.waitForKey(1), extendedKey(kScanEnd));
  EXPECT_EQ(in.waitForKey(1), "a");
  EXPECT_EQ(in.waitForKey(1), "b");  // Ctrl-End taken whole, no Esc
  std::thread rest([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    p.send("[6~");
  });
  EXPECT_EQ(in.waitForKey(1), extendedKey(kScanPageDown));
  rest.join();
  p.send("\x1b");
  EXPECT_EQ(in.waitForKey(1), "\x1b");  // nothing followed: the Esc key
  EXPECT_EQ(in.waitForKey(0), "");
}

// A look that finds nothing answers for the looks right after it, but a key
// sent meanwhile is never lost: a wait sees it at once, and so does a look a
// little later.
TEST(TerminalInput, LooksRightAfterAQuietOneLoseNoKey) {
  Pipe p;
  TerminalInput in(p.fds[0]);
  EXPECT_EQ(in.waitForKey(0), "");
  p.send("a");
  double before = wallSeconds();
  EXPECT_EQ(in.waitForKey(1), "a");
  EXPECT_LT(wallSeconds() - before, 0.5);
  EXPECT_EQ(in.waitForKey(0), "");
  p.send("b");
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(in.waitForKey(0), "b");
}

// The station's waits at the end of input: a request run from a script, a
// terminal that closed. They sleep out their time and use no processor.
TEST(TerminalInput, EndOfInputIsNoKeyAndTheWaitSleeps) {
  Pipe p;
  p.send("k");
  p.closeWriter();
  TerminalInput in(p.fds[0]);
  EXPECT_EQ(in.waitForKey(1), "k");
  double wall = wallSeconds(), cpu = cpuSeconds();
  EXPECT_EQ(in.waitForKey(0.3), "");
  EXPECT_EQ(in.waitForKey(0.2), "");
  EXPECT_GE(wallSeconds() - wall, 0.5);
  EXPECT_LT(cpuSeconds() - cpu, 0.05);
  EXPECT_TRUE(in.ended());
}

TEST(TerminalInput, ProgramWithoutATerminalWaitsOnTheRealClock) {
  Pipe p;
  p.closeWriter();
  installConsole(makeAbsentTerminalBackend(p.fds[0]), std::make_unique<RealClock>());
  double wall = wallSeconds(), cpu = cpuSeconds();
  EXPECT_EQ(waitKey(0.3), "");
  sleepSeconds(0.1);
  sound(440, 0.2 * kTicksPerSecond);
  EXPECT_EQ(inkey(), "");
  EXPECT_GE(wallSeconds() - wall, 0.6);
  EXPECT_LT(cpuSeconds() - cpu, 0.05);
  endConsole();
}

TEST(TerminalInput, StopSignalEndsTheWait) {
  catchTerminalSignals();
  TerminalInput in(-1);
  std::thread stop([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::raise(SIGTERM);
  });
  try {
    in.waitForKey(-1);
    ADD_FAILURE() << "the wait outlived SIGTERM";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.code, 128 + SIGTERM);
  }
  stop.join();
}

TEST(TerminalInput, WaitsAreToTheNanosecondNotRoundedToMilliseconds) {
  struct Case {
    double seconds;
    time_t sec;
    long nsec;
  } cases[] = {
      {0.023 / 18.2, 0, 1263736}, {0.05 / 18.2, 0, 2747253}, {1.5, 1, 500000000},
      {0, 0, 0},                  {-1, 0, 0},                {1e-10, 0, 0},
  };
  for (const Case& c : cases) {
    timespec t = waitTimespec(c.seconds);
    EXPECT_EQ(t.tv_sec, c.sec) << c.seconds;
    EXPECT_EQ(t.tv_nsec, c.nsec) << c.seconds;
  }
}

}  // namespace
}  // namespace wd
