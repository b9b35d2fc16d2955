/*
 * Runs a program without a terminal, on a virtual clock and a scripted keyboard, and collects what
 * it did. runConsole() parses the script, installs hooks and backend through runProgram(), and
 * turns the outcome into a RunResult. Time moves only when the program waits, so long pauses cost
 * nothing. When the program can no longer progress, the backend records a reason and throws
 * HarnessStop to unwind it. TestStation supplies a temporary directory for its files.
 */
#include "common/console_harness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/console.h"
#include "common/cp437.h"
#include "common/errors.h"
#include "common/keys.h"
#include "common/numbers.h"
#include "common/printer.h"
#include "common/program_run.h"
#include "common/programs.h"
#include "common/station_path.h"

namespace wd {
namespace {

// Has no base class, so a handler for RuntimeError or std::exception does not catch it.
struct HarnessStop {};

// First byte of a script entry that holds a delay in seconds instead of a key; takePauses()
// consumes such entries.
constexpr char kPause = '\xff';

// What the headless backend leaves for the run's result once the console
// has ended.
struct HeadlessRecord {
  // The record belongs to runConsole() and the backend only refers to it, because the console
  // destroys the backend before the results are read.
  std::vector<Tone> tones;
  std::optional<RunEnd> stop;  // why the harness stopped the program
  double elapsed = 0;
  // Counts waits of positive length that found no key in time; polls of zero length are left out.
  long timedWaits = 0;
  std::string keysLeft;
};

class HeadlessBackend : public ConsoleBackend {
 public:
  // Keeps a reference to the clock, which must outlive the backend's last call, end().
  HeadlessBackend(VirtualClock& clock, std::vector<std::string> script, double limit, HeadlessRecord& record)
      : clock_(clock), script_(script.begin(), script.end()), limit_(limit), record_(record) {
    nextAvailable_ = takePauses();
  }

  void show(const Screen&) override {}

  std::string waitForKey(double seconds) override {
    double now = clock_.monotonic();
    // A key is delivered if it falls due within this wait. With "{wait 5}a" and waits of 3 s, the
    // first ends empty at 3 s; the second reaches to 6 s, so it moves the clock to 5 s and returns
    // "a".
    if (!script_.empty() && (seconds < 0 || nextAvailable_ <= now + seconds)) {
      if (nextAvailable_ > now) advanceTo(nextAvailable_);
      std::string key = script_.front();
      script_.pop_front();
      // A pause counts from the moment the key before it was taken, not from the start of the run.
      nextAvailable_ = clock_.monotonic() + takePauses();
      idlePolls_ = 0;
      return key;
    }
    // An endless wait with no keys left could not end, so the run stops here.
    if (seconds < 0) stop(RunEnd::kKeysExhausted);
    if (seconds == 0) {
      // Polling does not move the virtual clock, so a loop that only polls would spin forever. The
      // count restarts when a key is delivered or time advances.
      if (++idlePolls_ > 1000000) stop(RunEnd::kBusyWait);
      return {};
    }
    ++record_.timedWaits;
    advanceTo(now + seconds);
    return {};
  }

  void toneOn(int hz, double ticks) override { record_.tones.push_back({hz, ticks, clock_.monotonic()}); }
  void toneOff() override {}
  void suspend() override {}
  void resume() override {}

  void end() override {
    // Called while the console still owns the clock; elapsed time and unread keys have to be saved
    // now.
    record_.elapsed = clock_.monotonic();
    for (const auto& k : script_) record_.keysLeft += k;
  }

 private:
  // Only the first reason counts: the program's unwinding may wait again.
  [[noreturn]] void stop(RunEnd why) {
    if (!record_.stop) record_.stop = why;
    throw HarnessStop{};
  }

  double takePauses() {
    double total = 0;
    // Pauses in a row add up: "{wait 1}{wait 2}" delays the next key by 3 s.
    while (!script_.empty() && !script_.front().empty() && script_.front()[0] == kPause) {
      total += std::atof(script_.front().c_str() + 1);
      script_.pop_front();
    }
    return total;
  }

  void advanceTo(double t) {
    if (t > limit_) {
      // The clock is moved exactly to the limit before stopping, so the elapsed time reported is
      // the limit. A wait that ends right on it is still allowed.
      clock_.advance(limit_ - clock_.monotonic());
      stop(RunEnd::kTimeLimit);
    }
    clock_.advance(t - clock_.monotonic());
    idlePolls_ = 0;
  }

  VirtualClock& clock_;
  std::deque<std::string> script_;
  double limit_;
  HeadlessRecord& record_;
  double nextAvailable_ = 0;
  long idlePolls_ = 0;
};

std::string namedKey(std::string_view name) {
  static const std::pair<const char*, std::string> kNames[] = {
      {"Enter", std::string(1, kEnter)}, {"Esc", std::string(1, kEsc)},
      {"Tab", std::string(1, kTab)},     {"Bksp", std::string(1, kBackspace)},
      {"Up", extendedKey(kScanUp)},      {"Down", extendedKey(kScanDown)},
      {"Left", extendedKey(kScanLeft)},  {"Right", extendedKey(kScanRight)},
      {"Home", extendedKey(kScanHome)},  {"End", extendedKey(kScanEnd)},
      {"PgUp", extendedKey(kScanPageUp)}, {"PgDn", extendedKey(kScanPageDown)},
      {"Ins", extendedKey(kScanIns)},    {"Del", extendedKey(kScanDel)},
      {"ShiftTab", extendedKey(kScanShiftTab)},
  };
  for (const auto& [n, k] : kNames)
    if (name == n) return k;
  if (name.size() >= 2 && name[0] == 'F') {
    int n = std::atoi(std::string(name.substr(1)).c_str());
    // Only F1 to F10 exist here; F11 falls through to the exception, as does a misspelled name.
    if (n >= 1 && n <= 10) return functionKey(n);
  }
  throw std::invalid_argument("unknown key {" + std::string(name) + "}");
}

}  // namespace

// Gives the number of the RuntimeError the step raised, or 0 when it finished. Other exceptions
// pass through, HarnessStop among them.
int errorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

std::vector<std::string> parseKeyScript(std::string_view script) {
  std::vector<std::string> keys;
  // Converted before splitting, so that one byte is one key even for characters that take several
  // bytes in UTF-8.
  std::string bytes = cp437(script);
  size_t i = 0;
  while (i < bytes.size()) {
    // The doubled brace is tested first, or it would be read as the start of a name. "A{{{Enter}"
    // gives three keys: A, an opening brace and Enter.
    if (bytes[i] == '{' && i + 1 < bytes.size() && bytes[i + 1] == '{') {
      keys.emplace_back("{");
      i += 2;
      continue;
    }
    if (bytes[i] == '{') {
      size_t close = bytes.find('}', i);
      if (close == std::string::npos) throw std::invalid_argument("unclosed { in key script");
      std::string name = bytes.substr(i + 1, close - i - 1);
      if (name.rfind("wait ", 0) == 0)
        keys.push_back(std::string(1, kPause) + name.substr(5));
      else
        keys.push_back(namedKey(name));
      i = close + 1;
      continue;
    }
    keys.emplace_back(1, bytes[i]);
    ++i;
  }
  return keys;
}

TestStation::TestStation() {
  std::string templ = (std::filesystem::temp_directory_path() / "wingdesk-station-XXXXXX").string();
  // mkdtemp() fills in the X's in place and creates the directory, so each station has its own.
  if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = templ;
}

TestStation::~TestStation() {
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void TestStation::write(std::string_view name, std::string_view bytes) const {
  std::filesystem::path p = path(name);
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TestStation::read(std::string_view name) const {
  std::ifstream in(path(name), std::ios::binary);
  // A missing file reads as "", the same as an empty one; exists() tells them apart.
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TestStation::exists(std::string_view name) const { return std::filesystem::exists(path(name)); }

void TestStation::remove(std::string_view name) const {
  std::error_code ec;
  std::filesystem::remove(path(name), ec);
}

// Writes a shell script that does nothing and succeeds, and sets its execute bits so that it can
// be found and started as a program.
void TestStation::installProgram(std::string_view name) const {
  write(name, "#!/bin/sh\nexit 0\n");
  ::chmod(path(name).c_str(), 0755);
}

std::string RunResult::row(int r) const { return cp437ToUtf8(rowBytes(r)); }
std::string RunResult::rowBytes(int r) const { return rowText(screen, r); }
uint8_t RunResult::attr(int r, int c) const { return attrAt(screen, r, c); }

std::string RunResult::dump() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    char label[8];
    std::snprintf(label, sizeof label, "%2d|", r);
    out += label + row(r) + "|\n";
  }
  return out;
}

RunResult runConsole(const ProgramEntry& entry, const TestStation& station, ConsoleRun run) {
  RunResult result;
  HeadlessRecord record;
  auto clock = std::make_unique<VirtualClock>(run.start);
  // Takes the clock's address before ownership moves on below; moving the unique_ptr leaves the
  // clock where it is, so the reference stays valid.
  auto backend = std::make_unique<HeadlessBackend>(*clock, parseKeyScript(run.keys), run.timeLimit, record);
  setStationDir(station.dir());
  setPrinterCommand(run.printerCommand);
  // The hook captures local variables by reference, so it is removed again right after the run.
  setRunHook([&](const std::vector<std::string>& argv) {
    result.ran.push_back(argv);
    return run.onRun ? run.onRun(argv) : 0;
  });
  ProgramOutcome out = runProgram(entry, run.tail, std::move(backend), std::move(clock));
  setRunHook(nullptr);
  setPrinterCommand(std::nullopt);
  result.exitCode = out.exitCode;
  switch (out.end) {
    case ProgramEnd::kReturned: result.end = RunEnd::kReturned; break;
    case ProgramEnd::kExited:
      result.end = RunEnd::kExited;
      result.error = out.error;
      break;
    case ProgramEnd::kReplaced:
      result.end = RunEnd::kReplaced;
      result.replacedBy = out.replacedBy;
      result.replacedTail = out.replacementTail;
      break;
    case ProgramEnd::kFailed:
      result.end = RunEnd::kError;
      result.error = out.error;
      break;
  }
  // The harness's reason outranks what runProgram() made of the unwinding, so the error and exit
  // code from that are cleared.
  if (record.stop) {
    result.end = *record.stop;
    result.error.clear();
    result.exitCode = 0;
  }
  // The screen outlives the console's end but is wiped by the next installation, hence the copy.
  result.screen = screen();
  result.tones = std::move(record.tones);
  result.elapsed = record.elapsed;
  result.timedWaits = record.timedWaits;
  result.keysLeft = std::move(record.keysLeft);
  return result;
}

RunResult runBody(const std::function<void()>& body, const TestStation& station, ConsoleRun run) {
  // Wraps the body as a program that ignores its command tail and returns 0, so it runs under the
  // same console, script and limits as a real one.
  return runConsole([&](const std::string&) {
    body();
    return 0;
  }, station, std::move(run));
}

}  // namespace wd
