#include "common/terminal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "common/screen.h"

namespace wd {
namespace {

double wallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A request run from a script or a scheduler: standard output is a file and
// standard input has ended. Nothing may be drawn into the file, and a wait
// takes its time instead of returning at once.
TEST(Terminal, WithoutATerminalTheScreenIsHeadlessAndWaitsSleep) {
  std::fflush(nullptr);
  FILE* out = std::tmpfile();
  int in[2];
  ASSERT_EQ(::pipe(in), 0);
  ::close(in[1]);
  int savedOut = ::dup(1), savedIn = ::dup(0);
  ::dup2(fileno(out), 1);
  ::dup2(in[0], 0);
  double waited = 0;
  std::string key = "not run";
  {
    auto backend = makeTerminalBackend();
    Screen s;
    print(s, "FLIGHT PLAN MENU");
    backend->show(s);
    double start = wallSeconds();
    key = backend->waitForKey(0.2);
    waited = wallSeconds() - start;
    backend->end();
  }
  ::dup2(savedOut, 1);
  ::dup2(savedIn, 0);
  ::close(savedOut);
  ::close(savedIn);
  ::close(in[0]);
  EXPECT_EQ(key, "");
  EXPECT_GE(waited, 0.2);
  std::fseek(out, 0, SEEK_END);
  EXPECT_EQ(std::ftell(out), 0) << "drawn into standard output";
  std::fclose(out);
}

}  // namespace
}  // namespace wd
