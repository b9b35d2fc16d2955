#include "common/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <cwchar>
#include <string>

#include "common/cp437.h"
#include "common/errors.h"
#include "common/keys.h"
#include "common/speaker.h"

namespace wd {
namespace {

volatile sig_atomic_t g_signal = 0;

extern "C" void onSignal(int sig) { g_signal = sig; }

// PC colour number to curses colour number.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

class TerminalBackend : public ConsoleBackend {
 public:
  TerminalBackend() {
    if (!std::strstr(nl_langinfo(CODESET), "UTF-8")) std::setlocale(LC_CTYPE, "C.UTF-8");
    struct sigaction sa{};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(sig, &sa, nullptr);
    ::setenv("ESCDELAY", "25", 0);
    if (!initscr()) raise(kDeviceIoError, "terminal");
    started_ = true;
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    if (has_colors()) {
      start_color();
      bright_ = COLORS >= 16;
      for (int fg = 0; fg < 16; ++fg)
        for (int bg = 0; bg < 8; ++bg) {
          short f = static_cast<short>(kCursesColour[fg & 7] + ((bright_ && fg >= 8) ? 8 : 0));
          init_pair(static_cast<short>(1 + fg * 8 + bg), f, kCursesColour[bg]);
        }
    }
    clearok(curscr, TRUE);
  }

  ~TerminalBackend() override { end(); }

  void show(const Screen& s) override {
    if (!started_) return;
    last_ = s;
    haveLast_ = true;
    draw();
  }

  std::string waitForKey(double seconds) override {
    if (!started_) return {};
    checkSignal();
    int ms = seconds < 0 ? -1 : static_cast<int>(seconds * 1000.0 + 0.999);
    timeout(ms);
    wint_t ch = 0;
    int rc = get_wch(&ch);
    checkSignal();
    if (rc == ERR) return {};
    if (rc == KEY_CODE_YES) return decodeKeypad(static_cast<int>(ch));
    return decodeChar(ch);
  }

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
    draw();
  }

  void end() override {
    if (!started_) return;
    started_ = false;
    speakerOff();
    curs_set(1);
    endwin();
  }

 private:
  void checkSignal() {
    if (g_signal != 0) {
      int sig = g_signal;
      g_signal = 0;
      throw ProgramExit{128 + sig};
    }
  }

  void draw() {
    if (!haveLast_) return;
    erase();
    if (LINES < kRows || COLS < kCols) {
      curs_set(0);
      mvaddstr(0, 0, "Please enlarge this window to 80 x 25.");
      refresh();
      return;
    }
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 1; c <= kCols; ++c) {
        const Cell& cell = last_.at(r, c);
        int fg = cell.attr & 15, bg = (cell.attr >> 4) & 7;
        attr_t a = A_NORMAL;
        if (cell.attr & 0x80) a |= A_BLINK;
        if (!bright_ && fg >= 8) a |= A_BOLD;
        wchar_t glyph[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), 0};
        if (glyph[0] == 0) glyph[0] = L' ';
        cchar_t cc;
        setcchar(&cc, glyph, a, has_colors() ? static_cast<short>(1 + fg * 8 + bg) : 0, nullptr);
        mvadd_wch(r - 1, c - 1, &cc);
      }
    }
    if (last_.cursorVisible) {
      curs_set(last_.cursorStop - last_.cursorStart >= 4 ? 2 : 1);
      move(last_.row - 1, last_.col - 1);
    } else {
      curs_set(0);
    }
    refresh();
  }

  std::string decodeKeypad(int key) {
    switch (key) {
      case KEY_UP: return extendedKey(kScanUp);
      case KEY_DOWN: return extendedKey(kScanDown);
      case KEY_LEFT: return extendedKey(kScanLeft);
      case KEY_RIGHT: return extendedKey(kScanRight);
      case KEY_HOME: return extendedKey(kScanHome);
      case KEY_END: return extendedKey(kScanEnd);
      case KEY_PPAGE: return extendedKey(kScanPageUp);
      case KEY_NPAGE: return extendedKey(kScanPageDown);
      case KEY_IC: return extendedKey(kScanIns);
      case KEY_DC: return extendedKey(kScanDel);
      case KEY_BTAB: return extendedKey(kScanShiftTab);
      case KEY_BACKSPACE: return std::string(1, kBackspace);
      case KEY_ENTER: return std::string(1, kEnter);
      case KEY_RESIZE: draw(); return {};
      default:
        if (key >= KEY_F(1) && key <= KEY_F(10)) return functionKey(key - KEY_F(0));
        return {};
    }
  }

  std::string decodeChar(wint_t ch) {
    if (ch == '\n' || ch == '\r') return std::string(1, kEnter);
    if (ch == 127) return std::string(1, kBackspace);
    int b = unicodeToCp437(static_cast<char32_t>(ch));
    if (b <= 0) return {};
    return std::string(1, static_cast<char>(b));
  }

  bool started_ = false;
  bool bright_ = false;
  bool haveLast_ = false;
  Screen last_;
};

}  // namespace

std::unique_ptr<ConsoleBackend> makeTerminalBackend() { return std::make_unique<TerminalBackend>(); }

int pendingSignal() { return g_signal; }

}  // namespace wd
