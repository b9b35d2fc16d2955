// The headless test console: runs a program's entry in-process on a station
// directory in a temporary folder, with scripted keys, a virtual clock, a
// record of tones and of the programs it asked for, and the final screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.h"
#include "common/program_run.h"
#include "common/screen.h"

namespace wd {

// A station directory in a temporary folder, removed with the object.
class TestStation {
 public:
  TestStation();
  ~TestStation();
  TestStation(const TestStation&) = delete;
  TestStation& operator=(const TestStation&) = delete;

  const std::string& dir() const { return dir_; }
  std::string path(std::string_view name) const { return dir_ + "/" + std::string(name); }
  void write(std::string_view name, std::string_view bytes) const;  // creates sub-directories
  std::string read(std::string_view name) const;                    // "" when missing
  bool exists(std::string_view name) const;
  void remove(std::string_view name) const;
  // A program file the station can find, so that starting it succeeds.
  void installProgram(std::string_view name) const;

 private:
  std::string dir_;
};

struct Tone {
  int hz;
  double ticks;
  double at;  // virtual seconds since the start of the run
};

enum class RunEnd {
  kReturned,       // the entry returned
  kExited,         // the program ended itself (ProgramExit)
  kReplaced,       // it asked to be replaced by another program
  kKeysExhausted,  // it waited for a key after the script ran out
  kTimeLimit,      // the virtual time limit passed
  kBusyWait,       // it polled the keyboard over and over without waiting
  kError,          // an exception escaped the program's own handler
};

struct ConsoleRun {
  std::string tail;  // the command tail
  // Keys: plain text (UTF-8, typed as CP437), named keys {Enter} {Esc} {Tab}
  // {Bksp} {Up} {Down} {Left} {Right} {Home} {End} {PgUp} {PgDn} {Ins} {Del}
  // {ShiftTab} {F1}..{F10}, "{{" for a brace, and {wait S}: the next key
  // arrives S virtual seconds after the one before was taken. Keys without a
  // wait between them are typed ahead: the program may read them all at its
  // next poll, before it has reacted to the first (a function key among them
  // is trapped by the binding of that moment). Put a wait where a pilot
  // would wait for the screen.
  std::string keys;
  LocalTime start{2026, 12, 20, 10 * 3600.0};
  double timeLimit = 3600;  // virtual seconds
  // Programs run and waited for: gets the argument vector, returns the status.
  std::function<int(const std::vector<std::string>& argv)> onRun;
  std::optional<std::string> printerCommand;
};

struct RunResult {
  RunEnd end = RunEnd::kReturned;
  int exitCode = 0;
  std::string error;          // for kError; for kExited the reason it gave
  std::string replacedBy;     // program name asked for
  std::string replacedTail;
  std::vector<std::vector<std::string>> ran;  // programs run and waited for
  std::vector<Tone> tones;
  Screen screen;
  double elapsed = 0;         // virtual seconds
  long timedWaits = 0;        // waits for a key with a time limit above 0
  std::string keysLeft;       // scripted keys never taken, as bytes

  std::string row(int r) const;        // UTF-8, as the terminal shows it
  std::string rowBytes(int r) const;   // CP437 bytes
  uint8_t attr(int r, int c) const;
  std::string dump() const;            // every row, for failure messages
};

// The error number a step raises, 0 when it raises none.
int errorOf(const std::function<void()>& step);

// The keys of a script as PC keys; pauses are items "\xff" + seconds text.
std::vector<std::string> parseKeyScript(std::string_view script);

// Runs the entry through the programs' own runProgram on a headless console.
RunResult runConsole(const ProgramEntry& entry, const TestStation& station, ConsoleRun run);

// Runs steps of a program as an entry that returns 0 after them.
RunResult runBody(const std::function<void()>& body, const TestStation& station, ConsoleRun run = {});

}  // namespace wd
