/*
 * Keeps one process-wide console and routes screen output, keys, tones and time through it. Keys
 * from the backend pass through accept(), which sorts them into type-ahead or function-key events;
 * runEvents() then calls the handlers on the caller's stack. Output only changes the screen
 * buffer, and the waits and polls of the keyboard show it when it is dirty. installConsole() must
 * come before waiting, and endConsole() releases the backend and clock but keeps the screen
 * readable.
 */
#include "common/console.h"

#include <array>
#include <deque>

#include "common/errors.h"
#include "common/keys.h"

namespace wd {
namespace {

struct Binding {
  std::function<void()> handler;
  bool armed = false;
  bool running = false;
};

// The keys array has eleven slots so that a key's number is its index; slot 0 stays unused.
struct ConsoleState {
  std::unique_ptr<ConsoleBackend> backend;
  std::unique_ptr<Clock> clock;
  Screen screen;
  std::deque<std::string> typeAhead;
  std::deque<int> events;
  std::array<Binding, 11> keys;  // 1..10
};

ConsoleState& state() {
  // Built on first use, so it does not depend on the order in which static objects are
  // initialized.
  static ConsoleState s;
  return s;
}

ConsoleBackend& backend() {
  auto& b = state().backend;
  if (!b) raise(kDeviceIoError, "no console installed");
  return *b;
}

void showIfDirty() {
  Screen& s = state().screen;
  if (s.dirty) {
    // The flag is cleared only after show() returns, so a drawing that throws is tried again.
    backend().show(s);
    s.dirty = false;
  }
}

// A key from the backend: an armed function key becomes an event, anything
// else joins the type-ahead.
void accept(const std::string& key) {
  int n = functionKeyNumber(key);
  // A key that is armed but has no handler still goes to the type-ahead.
  if (n > 0 && state().keys[static_cast<size_t>(n)].armed && state().keys[static_cast<size_t>(n)].handler) {
    state().events.push_back(n);
    return;
  }
  state().typeAhead.push_back(key);
}

void collectWaitingKeys() {
  // Without a backend there is nothing to read, so polling is harmless before installation and
  // after the end.
  if (!state().backend) return;
  for (;;) {
    std::string k = backend().waitForKey(0);
    if (k.empty()) return;
    accept(k);
  }
}

void runEvents();

// Blocks until the deadline, handling events and keeping typed keys; with
// untilKey, only until a key is waiting. A timed wait is one wait of the
// backend: keys that came before it end it at once and are taken one by
// one, so that a tone of 1.26 ms costs the program one system call.
void waitUntil(double deadline, bool untilKey = false) {
  if (untilKey) pollEvents();
  bool waited = false;
  for (;;) {
    // Comes before the deadline check, so a key that ended the last wait still gets its handler
    // run. The time left is then read afresh, which counts the handler's own time against the
    // wait.
    runEvents();
    if (untilKey && !state().typeAhead.empty()) return;
    double remaining = deadline - state().clock->monotonic();
    if (remaining <= 0) {
      // A wait that never blocked still checks the armed keys.
      if (!waited) pollEvents();
      return;
    }
    showIfDirty();
    std::string k = backend().waitForKey(remaining);
    waited = true;
    if (!k.empty()) accept(k);
  }
}

}  // namespace

// Resets everything, so screen contents, typed keys, pending events and bindings of an earlier run
// do not reach the next one.
void installConsole(std::unique_ptr<ConsoleBackend> b, std::unique_ptr<Clock> clock) {
  ConsoleState& s = state();
  s.backend = std::move(b);
  s.clock = std::move(clock);
  s.screen = Screen{};
  s.typeAhead.clear();
  s.events.clear();
  s.keys = {};
}

void endConsole() {
  ConsoleState& s = state();
  // Taken out first: should the last drawing fail, the backend still ends.
  std::unique_ptr<ConsoleBackend> b = std::move(s.backend);
  if (b) {
    try {
      if (s.screen.dirty) b->show(s.screen);
    } catch (...) {
    }
    b->end();
  }
  // The clock goes after end(), because a backend may hold a reference to it and read it there, as
  // the headless one does.
  s.clock.reset();
}

ConsoleBackend& consoleBackend() { return backend(); }
Clock& consoleClock() {
  if (!state().clock) raise(kDeviceIoError, "no clock installed");
  return *state().clock;
}

Screen& screen() { return state().screen; }
void color(int foreground, int background) { setColour(screen(), foreground, background); }
void cls() { clearScreen(screen()); }
void locate(int row, int col) { wd::locate(screen(), row, col); }
void cursor(bool visible, int start, int stop) { setCursor(screen(), visible, start, stop); }

void print(std::string_view bytes) {
  int bells = wd::print(screen(), bytes);
  // Each bell waits out its quarter second after the text is in the buffer, and that wait can run
  // key handlers. Printing a byte 7 is therefore also a point where events happen.
  for (int i = 0; i < bells; ++i) beep();
}

void printLine(std::string_view bytes) {
  print(bytes);
  lineEnd(screen());
}

void printAt(int row, int col, std::string_view bytes) {
  locate(row, col);
  print(bytes);
}

uint8_t screenChar(int row, int col) { return charAt(screen(), row, col); }
uint8_t screenAttr(int row, int col) { return attrAt(screen(), row, col); }
int cursorRow() { return screen().row; }
int cursorCol() { return screen().col; }

std::string inkey() {
  // The first poll lets handlers draw before the screen is shown; the second picks up keys that
  // arrived during the drawing.
  pollEvents();
  showIfDirty();
  pollEvents();
  auto& q = state().typeAhead;
  if (q.empty()) return {};
  std::string k = q.front();
  q.pop_front();
  return k;
}

std::string waitKey(double seconds) {
  // The deadline is fixed once, so a handled function key does not extend the wait: with 10 s
  // asked and a key handled at 4 s, the backend is next given the remaining 6 s less the handler's
  // time. Zero seconds returns a waiting key or "" at once.
  double deadline = seconds < 0 ? -1 : state().clock->monotonic() + seconds;
  for (;;) {
    pollEvents();
    auto& q = state().typeAhead;
    if (!q.empty()) {
      std::string k = q.front();
      q.pop_front();
      return k;
    }
    double remaining = deadline < 0 ? -1 : deadline - state().clock->monotonic();
    if (deadline >= 0 && remaining <= 0) return {};
    showIfDirty();
    std::string k = backend().waitForKey(remaining);
    if (!k.empty()) accept(k);
  }
}

void flushKeyboard() {
  // Keys still held by the backend must be fetched first or they would survive the flush. Armed
  // function keys among them become events and are not discarded.
  collectWaitingKeys();
  state().typeAhead.clear();
}

std::optional<std::string> lineInputFor(double idleSeconds, size_t maxLength, bool masked) {
  std::string line;
  for (;;) {
    // The idle time starts anew with every key, even one that is then ignored. On a timeout the
    // text typed so far is dropped.
    std::string k = waitKey(idleSeconds);
    if (k.empty()) {
      if (idleSeconds >= 0) return std::nullopt;
      continue;
    }
    if (isExtended(k)) continue;
    auto c = static_cast<unsigned char>(k[0]);
    if (c == kEnter) break;
    if (c == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        // Steps left, blanks the echoed character and steps left again.
        print("\x1d \x1d");
      }
      continue;
    }
    // At full length further characters are neither stored nor echoed, while Enter and Backspace
    // still work.
    if (c < 32 || line.size() >= maxLength) continue;
    line += static_cast<char>(c);
    print(masked ? std::string("*") : k);
  }
  lineEnd(screen());
  return line;
}

// The dereference holds because a negative idle time makes lineInputFor() wait on and never return
// nullopt.
std::string lineInput(size_t maxLength, bool masked) { return *lineInputFor(-1, maxLength, masked); }

void bindKey(int n, std::function<void()> handler) {
  if (n < 1 || n > 10) raise(kIllegalFunctionCall, "function key");
  // Binding does not arm: events start only after armKey(), and replacing a handler leaves the
  // armed state as it was.
  state().keys[static_cast<size_t>(n)].handler = std::move(handler);
}

void unbindKey(int n) {
  if (n < 1 || n > 10) raise(kIllegalFunctionCall, "function key");
  auto& b = state().keys[static_cast<size_t>(n)];
  b.handler = nullptr;
  b.armed = false;
}

void armKey(int n) {
  if (n < 1 || n > 10) raise(kIllegalFunctionCall, "function key");
  state().keys[static_cast<size_t>(n)].armed = true;
}

void disarmKey(int n) {
  if (n < 1 || n > 10) raise(kIllegalFunctionCall, "function key");
  // Presses already queued are dropped by runEvents(); later ones arrive as ordinary keys.
  state().keys[static_cast<size_t>(n)].armed = false;
}

bool keyArmed(int n) { return n >= 1 && n <= 10 && state().keys[static_cast<size_t>(n)].armed; }

void pollEvents() {
  // A function key pressed during a long step waits in the terminal until
  // someone reads it; read it here so the step boundary sees its event.
  collectWaitingKeys();
  runEvents();
}

namespace {

void runEvents() {
  auto& events = state().events;
  while (!events.empty()) {
    int n = events.front();
    events.pop_front();
    Binding& b = state().keys[static_cast<size_t>(n)];
    // Checked again here because an earlier handler may have disarmed or unbound the key since it
    // was queued. A press during the key's own handler is discarded, not postponed, while other
    // keys may interrupt it.
    if (!b.armed || b.running || !b.handler) continue;
    // The destructor clears the flag even when the handler throws; otherwise the key would stay
    // dead.
    struct Running {
      Binding& b;
      explicit Running(Binding& x) : b(x) { b.running = true; }
      ~Running() { b.running = false; }
    } guard(b);
    auto handler = b.handler;  // the handler may rebind its own key
    handler();
  }
}

}  // namespace

void sleepSeconds(double seconds) { waitUntil(state().clock->monotonic() + seconds); }

void restUntilKey(double seconds) { waitUntil(state().clock->monotonic() + seconds, true); }

void sound(int hz, double ticks) {
  if (ticks <= 0) return;
  showIfDirty();
  backend().toneOn(hz, ticks);
  // Silences the tone on every way out, including an exception from a handler that runs during the
  // wait.
  struct Off {
    ~Off() {
      if (state().backend) state().backend->toneOff();
    }
  } off;
  // Ticks become seconds here: 18.2 ticks last one second.
  waitUntil(state().clock->monotonic() + ticks / kTicksPerSecond);
}

void beep() { sound(800, 0.25 * kTicksPerSecond); }

LocalTime now() { return consoleClock().now(); }
float timer() { return secondsSinceMidnight(now()); }
std::string dateText() { return wd::dateText(now()); }
std::string timeText() { return wd::timeText(now()); }
double monotonic() { return consoleClock().monotonic(); }

}  // namespace wd
