#include "common/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/cp437.h"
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

// Whether a cell of curses shows the PC attribute's colours: the pair's
// own colours, and bold for a bright foreground where the terminal has only
// eight colours.
bool showsColours(uint8_t attr, attr_t a, short pair) {
  // The PC's colour order.
  const short pc[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN, COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  int fg = attr & 15, bg = (attr >> 4) & 7;
  bool bright = COLORS >= 16;
  short f = -1, b = -1;
  if (pair_content(pair, &f, &b) == ERR) return false;
  if (f != pc[fg & 7] + (bright && fg >= 8 ? 8 : 0) || b != pc[bg]) return false;
  return bright || (fg >= 8) == ((a & A_BOLD) != 0);
}

// Whether curses' own copy of the screen holds s, cell by cell.
bool cursesHolds(const Screen& s) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      cchar_t cc;
      if (mvin_wch(r - 1, c - 1, &cc) == ERR) return false;
      wchar_t glyph[CCHARW_MAX + 1] = {};
      attr_t a;
      short pair;
      getcchar(&cc, glyph, &a, &pair, nullptr);
      const Cell& want = s.at(r, c);
      wchar_t ch = static_cast<wchar_t>(cp437ToUnicode(want.ch));
      if (ch == 0) ch = L' ';
      if (glyph[0] != ch) return false;
      if (has_colors() && !showsColours(want.attr, a, pair)) return false;
    }
  return true;
}

// The write calls this process has made so far. Read and parsed by hand: a
// sanitizer's checks inside the library's parsers make writes of their own.
long writeCalls() {
  char text[512];
  int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
  ssize_t n = fd < 0 ? -1 : ::read(fd, text, sizeof text - 1);
  if (fd >= 0) ::close(fd);
  if (n <= 0) return -1;
  text[n] = '\0';
  const char* at = std::strstr(text, "syscw: ");
  if (!at) return -1;
  long value = 0;
  for (at += 7; *at >= '0' && *at <= '9'; ++at) value = value * 10 + (*at - '0');
  return value;
}

// Runs child on a fresh 80 x 25 pseudo-terminal, draining its output; the
// child's exit status.
int onTerminal(int (*child)()) {
  std::fflush(nullptr);
  int master = -1;
  winsize size{25, 80, 0, 0};
  pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return -1;
  if (pid == 0) {
    ::setenv("TERM", "xterm", 1);
    int status = child();
    std::fflush(nullptr);
    ::_exit(status);
  }
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) break;
    char buf[4096];
    if (::read(master, buf, sizeof buf) <= 0) break;  // drained, so that drawing never blocks
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(master);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Only the cells that changed are handed to curses after the first draw;
// what curses holds must still be the whole of each screen shown.
TEST(Terminal, ScreensDrawnInTurnLeaveTheLastWhole) {
  int status = onTerminal([] {
    auto backend = makeTerminalBackend();
    Screen a;
    print(a, "FLIGHT PLAN MENU");
    backend->show(a);
    Screen b = a;
    b.at(1, 1).ch = 'X';                  // a changed glyph
    b.at(12, 40).attr = attribute(14, 1);  // a changed colour only
    b.at(25, 80).ch = 0xDB;                // the last cell, a block
    b.cursorVisible = true;
    b.row = 5;
    b.col = 7;
    backend->show(b);
    bool afterChange = cursesHolds(b);
    backend->show(b);  // nothing changed
    bool afterSame = cursesHolds(b);
    Screen c;  // back to blank
    backend->show(c);
    bool afterBlank = cursesHolds(c);
    backend->end();
    return (afterChange ? 0 : 1) | (afterSame ? 0 : 2) | (afterBlank ? 0 : 4);
  });
  EXPECT_EQ(status, 0) << "1: a changed cell, 2: a screen shown again, 4: a blank screen";
}

// The address sanitizer checks some memory by writing it to a pipe: those
// writes count too.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kSanitizerWrites = 2;
#else
constexpr long kSanitizerWrites = 0;
#endif

// A frame reaches the terminal in one write, however many rows it changes
// (curses, left to itself, sends each cursor move on its own), and the
// terminal keeps the program's modes from the start: no echo, no lines.
TEST(Terminal, EachFrameIsOneWriteAndTheModesStayTheProgramsOwn) {
  int status = onTerminal([] {
    auto backend = makeTerminalBackend();
    termios modes{};
    ::tcgetattr(STDIN_FILENO, &modes);
    bool raw = (modes.c_lflag & (ICANON | ECHO)) == 0;
    Screen a;
    for (int row = 1; row <= kRows; row += 3) putText(a, row, 5, "FLIGHT PLAN MENU", attribute(7, 0));
    long before = writeCalls();
    backend->show(a);
    long first = writeCalls() - before;
    Screen b = a;
    b.at(2, 70).ch = 'X';
    b.at(14, 3).ch = 'Y';
    b.at(24, 60).attr = attribute(14, 1);
    before = writeCalls();
    backend->show(b);
    long next = writeCalls() - before;
    backend->end();
    return (raw ? 0 : 1) | (first >= 1 && first <= 3 + kSanitizerWrites ? 0 : 2) |
           (next >= 1 && next <= 1 + kSanitizerWrites ? 0 : 4);
  });
  EXPECT_EQ(status, 0) << "1: the modes after the start, 2: the first frame's writes, 4: a later frame's";
}

}  // namespace
}  // namespace wd
