// The console a program talks to: the screen buffer, the keyboard with its
// function-key events, tones and the clock, in the PC's terms. A backend shows
// the screen and supplies keys: the terminal, or the headless test console.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/clock.h"
#include "common/screen.h"

namespace wd {

class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;
  virtual void show(const Screen& screen) = 0;
  // Waits up to `seconds` (forever when negative) for one key; "" on timeout.
  virtual std::string waitForKey(double seconds) = 0;
  virtual void toneOn(int hz, double ticks) = 0;
  virtual void toneOff() = 0;
  // Around running another program in the foreground.
  virtual void suspend() = 0;
  virtual void resume() = 0;
  // Restores the terminal for good (the program ends or is replaced).
  virtual void end() = 0;
};

// Installs the console of this run; the clock drives every wait.
void installConsole(std::unique_ptr<ConsoleBackend> backend, std::unique_ptr<Clock> clock);
void endConsole();
ConsoleBackend& consoleBackend();
Clock& consoleClock();

// ---- Screen, through the PC's rules (see screen.h).
Screen& screen();
void color(int foreground, int background);
void cls();
void locate(int row, int col);
void cursor(bool visible, int start = 6, int stop = 7);
void print(std::string_view cp437Bytes);           // no line end; bells sound
void printLine(std::string_view cp437Bytes = {});   // with a line end
void printAt(int row, int col, std::string_view cp437Bytes);
uint8_t screenChar(int row, int col);
uint8_t screenAttr(int row, int col);
int cursorRow();
int cursorCol();

// ---- Keyboard.
// INKEY$: the next key without waiting, "" when none. Extended keys are a zero
// byte and the scan code.
std::string inkey();
// The next key, waiting up to `seconds` (forever when negative); "" on timeout.
std::string waitKey(double seconds = -1);
// Discards all type-ahead.
void flushKeyboard();
// A typed line with echo at the cursor (Backspace edits, Enter ends and moves
// to the next row). Masked input echoes asterisks.
std::string lineInput(size_t maxLength = 255, bool masked = false);
// The same, but it gives up when no key comes for idleSeconds: nullopt.
std::optional<std::string> lineInputFor(double idleSeconds, size_t maxLength = 255, bool masked = false);

// ---- Function-key events. A bound and armed key runs its handler at the
// next wait or poll, synchronously; a handler does not trigger again while it
// runs. A key that is not armed arrives as an ordinary extended key.
void bindKey(int n, std::function<void()> handler);
void unbindKey(int n);
void armKey(int n);
void disarmKey(int n);
bool keyArmed(int n);
// Reads the keys the terminal holds and runs pending events now (the step
// boundaries of long computations).
void pollEvents();

// ---- Time.
// Waits for a number of seconds, handling events; keys typed meanwhile wait.
void sleepSeconds(double seconds);
// The same, but a key typed meanwhile ends the wait early (it stays to be
// read).
void restUntilKey(double seconds);
// A tone of hz for ticks of 1/18.2 s; it takes its duration.
void sound(int hz, double ticks);
// The PC's bell (a printed byte 7).
void beep();
LocalTime now();
float timer();            // seconds since midnight, single precision
std::string dateText();   // mm-dd-yyyy
std::string timeText();   // hh:mm:ss
double monotonic();

constexpr double kTicksPerSecond = 18.2;

}  // namespace wd
