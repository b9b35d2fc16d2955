#include "common/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "common/cp437.h"
#include "common/errors.h"
#include "common/fatal_signals.h"
#include "common/speaker.h"
#include "common/terminal_absent.h"
#include "common/terminal_input.h"

namespace wd {
namespace {

// PC colour number to curses colour number.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

class TerminalBackend : public ConsoleBackend {
 public:
  TerminalBackend() {
    if (!std::strstr(nl_langinfo(CODESET), "UTF-8")) std::setlocale(LC_CTYPE, "C.UTF-8");
    termios modes{};
    bool haveModes = ::tcgetattr(STDOUT_FILENO, &modes) == 0;
    // newterm, unlike initscr, reports an unknown terminal instead of exiting.
    if (!newterm(nullptr, stdout, stdin)) raise(kDeviceIoError, "terminal");
    started_ = true;
    if (haveModes) prepareCrashRestore(modes);
    cbreak();
    noecho();
    nonl();
    // Keys are decoded from the bytes themselves (terminal_keys), not from
    // the terminfo entry, which often does not match what the terminal sends;
    // curses reads no input, nor looks at it while drawing.
    typeahead(-1);
    input_.onResize = [this] { resize(); };
    colours_ = has_colors();
    if (colours_) {
      start_color();
      bright_ = COLORS >= 16;
    }
    clearok(curscr, TRUE);
    leaveUnseen();
  }

  ~TerminalBackend() override { end(); }

  void show(const Screen& s) override {
    if (!started_) return;
    last_ = s;
    haveLast_ = true;
    draw();
  }

  std::string waitForKey(double seconds) override { return input_.waitForKey(seconds); }

  void toneOn(int hz, double) override { speakerOn(hz); }
  void toneOff() override { speakerOff(); }

  void suspend() override {
    if (!started_) return;
    def_prog_mode();
    endwin();
  }

  void resume() override {
    if (!started_) return;
    reset_prog_mode();
    clearok(curscr, TRUE);
    drawnValid_ = false;
    draw();
  }

  void end() override {
    if (!started_) return;
    started_ = false;
    setFatalTerminalRestore(-1, nullptr, nullptr);
    speakerOff();
    curs_set(1);
    endwin();
  }

 private:
  // What a crash handler needs to give the terminal back without curses:
  // the modes from before, and the terminal's own sequences that end
  // attributes, show the cursor, leave keypad mode and the alternate screen.
  static void prepareCrashRestore(const termios& modes) {
    std::string end;
    for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
      char* s = tigetstr(const_cast<char*>(cap));
      if (s && s != reinterpret_cast<char*>(-1)) end += s;
    }
    setFatalTerminalRestore(STDOUT_FILENO, &modes, end.c_str());
  }

  // Until curses has once been left and taken up again, it sends each cursor
  // move in a write of its own: a frame takes dozens. It is left here with
  // its output sent nowhere and the terminal's modes untouched (they cannot
  // be set on /dev/null); the first frame takes it up again as after a
  // suspension, and from then on each frame is one write.
  static void leaveUnseen() {
    std::fflush(stdout);
    int saved = ::dup(STDOUT_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0 && ::dup2(null, STDOUT_FILENO) >= 0) {
      endwin();
      while (::dup2(saved, STDOUT_FILENO) < 0 && errno == EINTR) {
      }
    }
    if (null >= 0) ::close(null);
    if (saved >= 0) ::close(saved);
  }

  void resize() {
    winsize ws{};
    if (!started_ || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return;
    resizeterm(ws.ws_row, ws.ws_col);
    clearok(curscr, TRUE);
    drawnValid_ = false;
    draw();
  }

  // The colour pair of foreground fg on background bg, made when first used.
  // Without bright colours a bright foreground is its dark one in bold and
  // shares its pair, so that 8 colours fit the 64 pairs such terminals have.
  short pair(int fg, int bg) {
    int key = (bright_ ? fg : fg & 7) * 8 + bg;
    if (!pairOf_[key] && nextPair_ < COLOR_PAIRS) {
      short f = static_cast<short>(kCursesColour[fg & 7] + ((bright_ && fg >= 8) ? 8 : 0));
      if (init_pair(nextPair_, f, kCursesColour[bg]) == OK) pairOf_[key] = nextPair_++;
    }
    return pairOf_[key];
  }

  void draw() {
    if (!haveLast_) return;
    if (LINES < kRows || COLS < kCols) {
      erase();
      curs_set(0);
      mvaddstr(0, 0, "Please enlarge this window to 80 x 25.");
      refresh();
      drawnValid_ = false;
      return;
    }
    // Curses is given only the cells that changed since it was last given
    // any: at the idle desk a frame is a few cells of one row, and building
    // and handing over whole rows cost more than curses' own update.
    bool changed = false;
    cchar_t line[kCols];
    for (int r = 1; r <= kRows; ++r) {
      const Cell* row = &last_.at(r, 1);
      int first = 0, end = kCols;
      if (drawnValid_) {
        const Cell* was = &drawn_.at(r, 1);
        static_assert(sizeof(Cell) == 2, "a row compares as bytes");
        if (std::memcmp(row, was, sizeof(Cell) * kCols) == 0) continue;
        auto same = [&](int c) { return row[c].ch == was[c].ch && row[c].attr == was[c].attr; };
        while (same(first)) ++first;
        while (same(end - 1)) --end;
      }
      changed = true;
      for (int c = first; c < end; ++c) {
        const Cell& cell = row[c];
        int fg = cell.attr & 15, bg = (cell.attr >> 4) & 7;
        attr_t a = A_NORMAL;
        if (cell.attr & 0x80) a |= A_BLINK;
        if (!bright_ && fg >= 8) a |= A_BOLD;
        wchar_t glyph[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), 0};
        if (glyph[0] == 0) glyph[0] = L' ';
        setcchar(&line[c - first], glyph, a, colours_ ? pair(fg, bg) : 0, nullptr);
      }
      mvadd_wchnstr(r - 1, first, line, end - first);
    }
    if (drawnValid_ && !changed && sameCursor(drawn_, last_)) return;
    // A hidden cursor may stay wherever the update left it: curses then
    // skips working out the moves back to it.
    leaveok(stdscr, last_.cursorVisible ? FALSE : TRUE);
    if (last_.cursorVisible) {
      curs_set(last_.cursorStop - last_.cursorStart >= 4 ? 2 : 1);
      move(last_.row - 1, last_.col - 1);
    } else {
      curs_set(0);
    }
    drawn_ = last_;
    drawnValid_ = true;
    refresh();
  }

  static bool sameCursor(const Screen& a, const Screen& b) {
    if (a.cursorVisible != b.cursorVisible) return false;
    if (!a.cursorVisible) return true;
    return a.row == b.row && a.col == b.col && a.cursorStart == b.cursorStart && a.cursorStop == b.cursorStop;
  }

  bool started_ = false;
  bool colours_ = false;
  bool bright_ = false;
  short pairOf_[16 * 8] = {};
  short nextPair_ = 1;
  bool haveLast_ = false;
  Screen last_;
  Screen drawn_;             // what curses was last given
  bool drawnValid_ = false;  // false: curses' screen is not drawn_
  TerminalInput input_{STDIN_FILENO};
};

}  // namespace

std::unique_ptr<ConsoleBackend> makeTerminalBackend() {
  // Both backends read keys through TerminalInput; curses must find the handlers already set.
  catchTerminalSignals();
  if (!::isatty(STDOUT_FILENO)) return makeAbsentTerminalBackend(STDIN_FILENO);
  return std::make_unique<TerminalBackend>();
}

}  // namespace wd
