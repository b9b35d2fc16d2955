#include "shell/state/screen_routines.h"

#include <algorithm>
#include <cmath>

#include "common/console.h"
#include "common/cp437.h"
#include "common/errors.h"
#include "common/frame.h"
#include "common/numbers.h"
#include "common/screen.h"
#include "common/station_state.h"
#include "shell/state/shell_state.h"

namespace wd {
namespace {

constexpr const char* kKeyLabels[10] = {"SEARCH", "  W&B ", "CLRNCE", " CHART", "LOCATE",
                                        "AIRPRT", " PONDO", " AUDIT", "WEATHR", "WINDS"};

const std::string kFooter = "\x11[F1]......... \x0fPRESS [Esc]\x10\x10\x10" "DOS ..........[F10]\x10";

ScreenHandlers g_handlers;

void call(void (*handler)()) {
  if (handler) handler();
}

// What row 25 says while an activity has the keys off.
constexpr const char* kKeysOffNotice = "One moment please - the function keys return when this is done.";

// Waits until the clock is past a target, a little beyond it each time so
// that the coarse single-precision clock has surely moved on.
void waitPast(const ClockTarget& t) {
  while (!t.past()) {
    float left = t.target - timer();
    sleepSeconds(std::max(0.0f, left) + 0.01);
  }
}

// Prints at a place unless the screen already shows exactly that there: the
// status tick repeats many times a second, and a screen that did not change
// need not be drawn again.
void refreshAt(int row, int col, std::string_view bytes) {
  const Screen& s = screen();
  uint8_t attr = s.currentAttr();
  bool same = col + static_cast<int>(bytes.size()) - 1 <= kCols;
  for (size_t i = 0; same && i < bytes.size(); ++i) {
    const Cell& cell = s.at(row, col + static_cast<int>(i));
    same = cell.ch == static_cast<uint8_t>(bytes[i]) && cell.attr == attr;
  }
  if (!same) printAt(row, col, bytes);
}

}  // namespace

void setScreenHandlers(const ScreenHandlers& handlers) { g_handlers = handlers; }

void drawBox(int column, int width, int height, int topRow, int clickHz) {
  drawFrame(Box{topRow, topRow + height + 1, column, column + width - 1});
  for (int i = 1; i <= height; ++i) sound(clickHz, 0.2);
}

std::string billboardRow() {
  return "  \x0f INSTANT ACCOMODATION DIRECTORY / IN-FLITE BILLBOARDS PRESS <F6> AIRPORT \x0f   ";
}

void drawBanner() {
  cursor(false);
  for (int i = 0; i < 9; ++i) printAt(5 + i, 1, cp437(kBannerRows[i]));
  cursor(false);
  printAt(17, 1, billboardRow());
}

void warble(int count) {
  for (int i = 0; i < count; ++i) {
    sound(600, 1);
    sound(900, 1);
  }
}

void setKeyLabels() {
  for (int n = 0; n < 10; ++n) shell().keyLabels[static_cast<size_t>(n)] = kKeyLabels[n];
  drawKeyBar();
}

void drawKeyBar() {
  ShellState& s = shell();
  if (!s.keyBarShown) return;
  uint8_t number = attribute(s.keyBarColour, 0);
  uint8_t label = attribute(0, s.keyBarColour & 7);
  int col = 1;
  for (int n = 1; n <= 10; ++n) {
    std::string digits = std::to_string(n);
    putText(screen(), 25, col, digits, number);
    col += static_cast<int>(digits.size());
    std::string text = padRight(s.keyLabels[static_cast<size_t>(n - 1)], n == 10 ? 5 : 6);
    putText(screen(), 25, col, text, label);
    col += static_cast<int>(text.size());
    putText(screen(), 25, col, " ", number);
    ++col;
  }
}

void cycleKeyBarColour() {
  checkEsc();
  ShellState& s = shell();
  s.keyBarColour = s.keyBarColour % 15 + 1;
  color(s.keyBarColour, 0);
  s.keyBarShown = true;
  drawKeyBar();
}

void armKeys() {
  setKeyLabels();
  for (int n = 1; n <= 10; ++n)
    bindKey(n, [n] {
      if (g_handlers.functionKey) g_handlers.functionKey(n);
    });
  shell().signInCancelled = false;
  cycleKeyBarColour();
  for (int n = 1; n <= 10; ++n) armKey(n);
}

void disarmKeys() {
  ShellState& s = shell();
  s.keyBarShown = false;
  for (int n = 1; n <= 10; ++n) {
    unbindKey(n);
    s.keyLabels[static_cast<size_t>(n - 1)].clear();
  }
  uint8_t attr = attribute(0, 7);
  putText(screen(), 25, 1, std::string(kCols, ' '), attr);
  putText(screen(), 25, 12, kKeysOffNotice, attr);
}

void checkEsc() {
  std::string key = inkey();
  if (key.size() == 1 && key[0] == '\x1b') throw ProgramExit{0};
}

void clearRow(int row) {
  locate(row, 1);
  print(std::string(79, ' '));
  locate(row, 1);
}

std::string zuluTimeOf(std::string_view localTime, int zuluOffset) {
  auto hour = static_cast<long>(roundHalfEven(val(left(localTime, 2)) + zuluOffset));
  if (hour >= 24)
    hour -= 24;
  else if (hour < 0)
    hour += 24;
  return padLeft(std::to_string(hour), 2) + right(localTime, 6) + "z";
}

void computeZuluTime() { shell().zuluTime = zuluTimeOf(timeText(), shell().zuluOffset); }

void staleCheck() {
  std::string& message = shell().statusMessage;
  if (!navDataStale(shell().settings.text[1], dateText())) return;
  // The standing warning must not hide at once that a call just failed.
  for (std::string_view failed : {kWindsNotReceived, kWeatherNotReceived})
    if (message.rfind(failed, 0) == 0) {
      if (message.find(kStaleMessage) == std::string::npos) message += std::string(" ") + kStaleMessage;
      return;
    }
  message = kStaleMessage;
}

bool ClockTarget::past() const {
  float t = timer();
  return t > target || t < start;
}

ClockTarget targetAhead(float seconds) {
  float now = timer();
  auto target = static_cast<float>(std::fmod(roundHalfEven(now + seconds), 86400.0));
  return {now, target};
}

void statusTick() {
  ShellState& s = shell();
  call(g_handlers.alarmCheck);

  color(7, 0);
  if (screen().cursorVisible) cursor(false);
  refreshAt(24, 16, kFooter);

  if (!s.alarmLine.empty()) {
    color(31, 1);
    refreshAt(2, 1, padRight(std::string(27, ' ') + "ALARM\xf7\x10" + s.alarmLine, 79));
    color(0, 7);
    std::string note = left(s.alarmNote, 75);
    refreshAt(17, static_cast<int>(77 - note.size()) / 2, "\xb1\xcd\x10" + note);
  }

  bool waited = false, grew = false;
  int fg = 7, bg = 1;
  if (!s.statusShown.empty()) {
    fg = 15;
    bg = 2;
    color(fg, bg);
    long width = std::max(0L, 60 - static_cast<long>(s.windsStatusText.size()) - 2);
    std::string before = s.statusShown;
    s.statusShown = left(s.statusShown + ".", width);
    // A message longer than its field loses whole messages ("Winds not
    // rcvd! STALE DATA!" keeps the first), else whole words: a word cut
    // short would run into the winds status ("STALE DVendor winds").
    if (before.find_first_not_of('.', s.statusShown.size()) != std::string::npos) {
      size_t end = s.statusShown.rfind("! ");
      end = end != std::string::npos ? end + 1 : s.statusShown.rfind(' ');
      if (end != std::string::npos) s.statusShown.resize(end + 1);
    }
    grew = s.statusShown != before;
    ClockTarget t = targetAhead(0);
    waited = !t.past();
    waitPast(t);
  } else {
    color(fg, bg);
  }

  computeZuluTime();
  call(g_handlers.windsRefreshRule);

  // A scrub in the refresh rule leaves another colour behind.
  color(fg, bg);
  refreshAt(1, 1, left(s.statusShown + s.windsStatusText + std::string(58, ' '), 58) + "\xb3" + dateText() +
                      "\xc5" + s.zuluTime);
  checkEsc();

  // Where the tick would repeat at once, rest: one clock tick while a
  // message grows by a dot a tick; else until row 1 next changes (the
  // clock's next second, a little past it for the single-precision timer)
  // or a key comes.
  if (!waited && grew) {
    sleepSeconds(1 / kTicksPerSecond);
  } else if (!waited) {
    double at = now().seconds;
    restUntilKey(std::floor(at) + 1.01 - at);
  }
}

void statusTicksFor(float seconds) {
  ClockTarget t = targetAhead(seconds);
  do {
    statusTick();
  } while (!t.past());
}

}  // namespace wd
