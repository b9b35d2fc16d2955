/*
 * Runs one request in a forked child and turns the way it ended into an outcome. The child builds
 * a test station, runs the program under the console harness and sends a serialized report through
 * a pipe; the parent reads it against a real-time limit and classifies it. The separate process
 * keeps a crash or an endless loop in the program from stopping the matrix. Given a baseline, a
 * run that shows no error is also compared with the sound run, file by file.
 */
#include "tools/damagematrix/matrix_run.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "tools/damagematrix/comparable.h"
#include "planner/program/vivavevo.h"
#include "prefconv/prefconv.h"
#include "shell/alarm.h"
#include "shell/zaror_main.h"
#include "standins/terminal_program.h"

namespace wd::matrix {
namespace {

namespace fs = std::filesystem;

constexpr int kShellErrorClickHz = 6000;  // the error box's frame

Files readTree(const std::string& dir) {
  Files out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out[fs::relative(e.path(), dir).string()] = bytes.str();
  }
  return out;
}

// New and altered files come with their new bytes, deleted ones with the text "(removed)", so a
// deletion counts as a change too.
Files changes(const Files& before, const Files& after) {
  Files out;
  for (const auto& [name, bytes] : after) {
    auto it = before.find(name);
    if (it == before.end() || it->second != bytes) out[name] = bytes;
  }
  for (const auto& [name, bytes] : before)
    if (!after.count(name)) out[name] = "(removed)";
  return out;
}

// What the child reports: its end, its exit code, whether an error box or
// a failure notice was shown, the error text, then the files it wrote.
struct ChildReport {
  int end = -1, exitCode = 0;
  bool box = false, notice = false;
  std::string error;
  std::string row1;
  Files written;
};

// Each text is preceded by its length, so it may hold line ends or other bytes freely. A file name
// ends at its line end and must not contain one.
std::string serialize(const ChildReport& r) {
  std::ostringstream out;
  out << r.end << ' ' << r.exitCode << ' ' << r.box << ' ' << r.notice << '\n' << r.error.size() << '\n' << r.error
      << r.row1.size() << '\n' << r.row1;
  for (const auto& [name, bytes] : r.written) out << name << '\n' << bytes.size() << '\n' << bytes;
  return out.str();
}

// Reads the fields in the order serialize writes them; the two must be changed together.
bool parse(const std::string& s, ChildReport& r) {
  std::istringstream in(s);
  size_t n = 0;
  if (!(in >> r.end >> r.exitCode >> r.box >> r.notice >> n)) return false;
  // Takes the line end that >> leaves behind the number; otherwise the text would be read one byte
  // too early.
  in.get();
  r.error.resize(n);
  in.read(r.error.data(), static_cast<std::streamsize>(n));
  if (!(in >> n)) return false;
  in.get();
  r.row1.resize(n);
  in.read(r.row1.data(), static_cast<std::streamsize>(n));
  std::string name;
  while (std::getline(in, name)) {
    if (name.empty()) continue;
    if (!(in >> n)) return false;
    in.get();
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    r.written[name] = bytes;
  }
  return true;
}

int standIn(const std::vector<std::string>& argv) {
  std::string tail;
  for (size_t i = 1; i < argv.size(); ++i) tail += (i > 1 ? " " : "") + argv[i];
  if (argv[0] == "M.EXE") return manualWindsMain(tail);
  return terminalStandInMain(argv[0], tail);
}

ChildReport runInChild(const Request& q, const Files& station, const std::vector<std::string>& programs) {
  ChildReport report;
  TestStation st;
  for (const auto& [name, bytes] : station) st.write(name, bytes);
  for (const std::string& p : programs) st.installProgram(p);
  // Written after the station's files, so a handed-over PASTE replaces one the station already
  // has.
  for (const auto& [name, bytes] : q.handOver) st.write(name, bytes);
  // Taken once all is laid down, so that only what the program itself changes is reported.
  const Files before = readTree(st.dir());
  ConsoleRun run;
  run.tail = q.tail;
  run.keys = q.keys;
  run.timeLimit = q.timeLimit;
  // Sound and damaged runs start at the same fixed date and hour, so dates and times in their
  // files do not differ for that reason.
  run.start = {2026, 12, 20, 10 * 3600.0};
  run.onRun = standIn;
  ProgramEntry entry = q.program == Program::kPlanner ? ProgramEntry(vivavevoMain)
                       : q.program == Program::kShell ? ProgramEntry(zarorMain)
                                                      : ProgramEntry(prefconvMain);
  RunResult r = runConsole(entry, st, std::move(run));
  report.end = static_cast<int>(r.end);
  report.exitCode = r.exitCode;
  report.error = r.error;
  // The error box is recognised by its tone, whatever text it shows.
  for (const Tone& t : r.tones) report.box = report.box || t.hz == kShellErrorClickHz;
  // Failure notices are looked for on the top two rows; later only row 1 is searched for planner
  // messages.
  for (int row = 1; row <= 2; ++row) {
    std::string text = r.rowBytes(row);
    report.notice = report.notice || text.find(kAlarmFailedText) != std::string::npos ||
                    text.find("Winds not rcvd!") != std::string::npos;
  }
  report.row1 = r.rowBytes(1);
  report.written = changes(before, readTree(st.dir()));
  return report;
}

// Reads everything the child writes, giving up after the limit.
bool readAllFrom(int fd, std::string& out, double seconds) {
  // Measured on the steady clock, which a change of the system time does not move.
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  char buffer[65536];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    // A poll that timed out or was interrupted goes round again, and the time left decides whether
    // to give up.
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // The end of the pipe also comes when the child crashes, so true means only that it is
    // finished; the wait status tells how.
    if (n <= 0) return true;
    out.append(buffer, static_cast<size_t>(n));
  }
}

// A file as a run left it: written, or as the run found it.
std::string finalBytes(const std::string& name, const Files& written, const Files& start) {
  // A file that a run did not write counts with the bytes it had at the start, and one that was
  // never there as "(absent)".
  if (auto w = written.find(name); w != written.end()) return w->second;
  auto s = start.find(name);
  return s == start.end() ? "(absent)" : s->second;
}

std::string differing(const Files& written, const Files& start, const Baseline& b) {
  // Names come from both runs, so a file that only one of them wrote is compared too. A damaged
  // file that neither wrote is not a difference in itself.
  std::set<std::string> names;
  for (const auto& [name, bytes] : written) names.insert(name);
  for (const auto& [name, bytes] : b.report->written) names.insert(name);
  std::string out;
  for (const std::string& name : names)
    if (comparableBytes(name, finalBytes(name, written, start)) !=
        comparableBytes(name, finalBytes(name, b.report->written, *b.station)))
      out += (out.empty() ? "" : " ") + name;
  return out;
}

}  // namespace

const char* outcomeName(Outcome o) {
  switch (o) {
    case Outcome::kCrash: return "crash";
    case Outcome::kHang: return "hang";
    case Outcome::kClearError: return "clear error";
    case Outcome::kSilentWrong: return "silent wrong";
    case Outcome::kHarmless: return "harmless";
  }
  return "?";
}

RunReport runRequest(const Request& q, const Files& station, const std::vector<std::string>& programs,
                     const Baseline* baseline, double realSecondsLimit) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe");
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::string bytes;
    {
      ChildReport r = runInChild(q, station, programs);
      bytes = serialize(r);
    }
    // A write to a pipe may take only part of the bytes, so the rest is sent until all is out or a
    // write fails.
    for (size_t at = 0; at < bytes.size();) {
      ssize_t n = ::write(pipeFds[1], bytes.data() + at, bytes.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string bytes;
  // Read before waiting: a report larger than the pipe holds would block the child in its write
  // while the parent waited for its end. The parent's own write end is closed by now, or the end
  // of the data would never show.
  bool finished = readAllFrom(pipeFds[0], bytes, realSecondsLimit);
  ::close(pipeFds[0]);
  // Killed first so that the wait below returns; the wait follows in either case and clears away
  // the finished child.
  if (!finished) ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);

  RunReport report;
  // Tested before the signal, because the parent's own SIGKILL would otherwise make a hang look
  // like a crash.
  if (!finished) {
    report.outcome = Outcome::kHang;
    report.note = "no end after " + std::to_string(static_cast<int>(realSecondsLimit)) + " s";
    return report;
  }
  ChildReport child;
  // The signal is asked first, as a dying child may have sent part of a report. A normal end
  // without a readable report counts as a crash as well.
  if (WIFSIGNALED(status) || !parse(bytes, child)) {
    report.outcome = Outcome::kCrash;
    report.note = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status)) : "no report";
    return report;
  }
  report.written = child.written;
  const auto end = static_cast<RunEnd>(child.end);
  report.note = child.error;
  if (end == RunEnd::kError) {
    // A run-time error past the program's handler still ends the real
    // program with exit 1 and its message; anything else is a fault.
    report.outcome = child.error.rfind("Unexpected failure", 0) == 0 ? Outcome::kCrash : Outcome::kClearError;
    return report;
  }
  // A busy wait is a hang for all three programs, so it is settled before they are told apart.
  if (end == RunEnd::kBusyWait) {
    report.outcome = Outcome::kHang;
    return report;
  }
  if (q.program == Program::kShell) {
    // The alarm run ends by itself when it has filed; a box or a failure
    // notice is the shell's own error path.
    if (child.box || child.notice || (end == RunEnd::kExited && child.exitCode != 0)) {
      report.outcome = Outcome::kClearError;
      if (report.note.empty()) report.note = child.box ? "error box" : "failure notice";
      return report;
    }
    // For the shell, running out of keys or reaching the time limit is no failure, since an idle
    // shell goes on waiting.
    report.succeeded = true;
  } else if (q.waits) {
    // A planner waiting after an error ends the same way as one waiting after a result, so its
    // message on row 1 has to tell them apart.
    for (const char* message : {"File missing!", "STRIKE ANY KEY", "???", "Unable to locate", "NOT PREFRD",
                                " missing", "not available"})
      if (child.row1.find(message) != std::string::npos) {
        report.outcome = Outcome::kClearError;
        report.note = trimRight(child.row1);
        return report;
      }
    if (end == RunEnd::kExited && child.exitCode != 0) {
      report.outcome = Outcome::kClearError;
      return report;
    }
    // Reached also when the keys ran out, the expected end of a request that waits.
    report.succeeded = true;
  } else {
    // A command-line request never waits: one still running at the time
    // limit or waiting for a key hangs a desk that nobody attends.
    if (end == RunEnd::kKeysExhausted || end == RunEnd::kTimeLimit) {
      report.outcome = Outcome::kHang;
      report.note = end == RunEnd::kKeysExhausted ? "waits for a key" : "still running";
      return report;
    }
    if (child.exitCode != 0) {
      report.outcome = Outcome::kClearError;
      return report;
    }
    report.succeeded = true;
  }
  // Only runs without an error get this far, so a clear error stays one even if its files differ.
  if (baseline) {
    std::string diff = differing(report.written, station, *baseline);
    report.outcome = diff.empty() ? Outcome::kHarmless : Outcome::kSilentWrong;
    // The names of the differing files, blank-separated, replace the note; the matrix prints them
    // and looks for an excuse by them.
    report.note = diff;
  }
  return report;
}

}  // namespace wd::matrix
