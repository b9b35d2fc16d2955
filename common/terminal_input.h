// Keys from the terminal's input, and the signals that end a program or
// resize its window. Every wait blocks in ppoll() to its deadline; input
// that has ended is no key, so a wait then sleeps out its time.
#pragma once

#include <time.h>

#include <functional>
#include <string>

namespace wd {

// A wait of `seconds` for ppoll, to the nanosecond; 0 for none left.
timespec waitTimespec(double seconds);

// Handlers for INT, TERM and HUP (the program ends at its next wait with the
// exit code 128 + signal) and for WINCH. Install them before curses starts,
// so that it leaves them alone.
void catchTerminalSignals();

class TerminalInput {
 public:
  // Reads keys from fd; fd < 0 is an input that never has any.
  explicit TerminalInput(int fd);

  // One key, waiting up to `seconds` (forever when negative); "" when the
  // time is up. A stop signal ends the program (ProgramExit); a resize calls
  // onResize and the wait goes on.
  std::string waitForKey(double seconds);

  bool ended() const { return fd_ < 0; }

  std::function<void()> onResize;

 private:
  // Waits for more bytes; false when none came in time.
  bool readMore(double seconds);
  void actOnSignals();

  int fd_;
  std::string pending_;
  double quietAt_ = -1;  // when a look last found nothing, steady clock
};

}  // namespace wd
