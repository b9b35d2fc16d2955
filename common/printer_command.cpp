/*
 * Runs an outside command as the printer: the job goes into its standard input through one pipe
 * while its output and errors come back through another. One poll loop serves both pipes and
 * watches for the child's end, so a full pipe on one side does not hold up the other, and a
 * deadline that moves on with each accepted piece bounds the wait. After the loop the child is
 * reaped, the end of its output and the reason for a failure go to the log, and only then is the
 * failure raised.
 */
#include "common/printer_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/errors.h"
#include "common/fd_io.h"
#include "common/programs.h"
#include "common/station_files.h"
#include "common/station_open.h"
#include "common/station_path.h"

namespace wd {
namespace {

double g_timeLimit = kPrinterTimeLimit;

// Seconds on a steady clock, so that setting the time of day neither cuts a time limit short nor
// stretches it.
double now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Rounds up, so that a short remainder still sleeps instead of spinning: 0.0004 s gives 1 ms, not
// 0.
int pollMs(double seconds) { return seconds <= 0 ? 0 : static_cast<int>(std::ceil(seconds * 1000)); }

// The end of what the command says, and how much of it was dropped.
struct OutputTail {
  std::string kept;
  size_t dropped = 0;

  void add(const char* bytes, size_t n) {
    kept.append(bytes, n);
    if (kept.size() > kPrinterOutputTail) {
      // With 4000 bytes kept and 200 added, 4200 - 4096 = 104 bytes leave the front and are
      // counted as dropped.
      size_t cut = kept.size() - kPrinterOutputTail;
      kept.erase(0, cut);
      dropped += cut;
    }
  }
  // Reads what is there; false at its end.
  bool drain(int fd) {
    char buf[4096];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n > 0) {
        add(buf, static_cast<size_t>(n));
        continue;
      }
      // An empty pipe that is still open gives EAGAIN, its end gives 0. This needs a non-blocking
      // descriptor, or the read would wait.
      return n < 0 && (errno == EAGAIN || errno == EINTR);
    }
  }
  std::string text() const {
    std::string out;
    if (dropped) out = "[" + std::to_string(dropped) + " bytes of printer output left out]\r\n";
    return out + kept;
  }
};

struct Child {
  pid_t pid = -1;
  int pidfd = -1;  // readable once the child has ended
  int input = -1;  // the job goes in here
  int output = -1; // what it says comes out here
};

// The -1 makes a second close harmless and makes poll skip the entry.
void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

Child start(std::vector<std::string>& words, const std::string& cannotRun) {
  std::vector<char*> argv;
  // These point into the words, which must stay unchanged until the exec.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int in[2], out[2];
  // Close-on-exec keeps the command from holding the write end of its own input, which would hide
  // the end of the job from it; the copies made by dup2 do not carry the flag.
  if (::pipe2(in, O_CLOEXEC) != 0) raise(kDeviceFault, "printer pipe");
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    raise(kDeviceFault, "printer pipe");
  }
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);  // its own group, so that ending it ends what it started
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    ::execvp(argv[0], argv.data());
    // Taken before a write can change errno. Descriptor 2 is the output pipe by now, so the reason
    // travels back to the parent and into the log.
    const char* reason = std::strerror(errno);
    [[maybe_unused]] bool told =
        writeAll(2, cannotRun) == 0 && writeAll(2, reason) == 0 && writeAll(2, "\r\n") == 0;
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  if (pid < 0) {
    ::close(in[1]);
    ::close(out[0]);
    raise(kDeviceFault, "printer fork");
  }
  ::setpgid(pid, pid);
  Child c;
  c.pid = pid;
  c.input = in[1];
  c.output = out[0];
  ::fcntl(c.input, F_SETFL, O_NONBLOCK);
  ::fcntl(c.output, F_SETFL, O_NONBLOCK);
  c.pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  return c;
}

bool ended(const Child& c) {
  if (c.pidfd < 0) return false;
  pollfd p{c.pidfd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;
}

// Ends the command and whatever it started: asked first, then forced.
void endGroup(Child& c) {
  ::kill(-c.pid, SIGTERM);
  // Waits up to a second after SIGTERM. Without a pidfd the end cannot be seen, so SIGKILL follows
  // at once.
  pollfd p{c.pidfd, POLLIN, 0};
  if (c.pidfd < 0 || ::poll(&p, 1, 1000) <= 0) ::kill(-c.pid, SIGKILL);
}

std::string failureText(const std::string& commandLine, const std::string& why) {
  return "printer command \"" + commandLine + "\" " + why + "\r\n";
}

}  // namespace

void setPrinterTimeLimit(double seconds) { g_timeLimit = seconds; }

void appendPrinterLog(const std::string& entry) {
  if (entry.empty()) return;
  try {
    // The new entry is counted before it is written, so the log is set aside before it would pass
    // the limit, not after.
    if (fileExists(kPrinterLogFile) && fileLength(kPrinterLogFile) + static_cast<long>(entry.size()) > kPrinterLogLimit) {
      StationEntry log(kPrinterLogFile), old(kPrinterOldLogFile);
      old.refuseLink();
      ::renameat(log.dirFd(), log.name().c_str(), old.dirFd(), old.name().c_str());
    }
    appendWholeFile(kPrinterLogFile, entry);
  } catch (const RuntimeError&) {
    // The log only says why; the job's own outcome stands.
  }
}

void runPrinterCommand(const std::string& commandLine, const std::string& job) {
  std::vector<std::string> words = splitWords(commandLine);
  if (words.empty()) raise(kDeviceFault, "no printer command");
  Child c = start(words, "printer command \"" + commandLine + "\" cannot be run: ");
  // A printer command that quits early must not kill the station.
  struct sigaction ignore{}, old{};
  // A write to a closed pipe then fails with EPIPE instead of a signal. The child is already
  // started, so it does not inherit the ignored signal through its exec.
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &old);

  OutputTail said;
  size_t sent = 0;
  bool jobTaken = true, timedOut = false;
  double deadline = now() + g_timeLimit;
  while (!ended(c)) {
    // An empty job meets this in the first round, so the command sees the end of its input at
    // once.
    if (c.input >= 0 && sent == job.size()) {
      closeFd(c.input);
      deadline = now() + g_timeLimit;  // the time starts when its input is closed
    }
    double left = deadline - now();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd fds[3] = {{c.pidfd, POLLIN, 0}, {c.output, POLLIN, 0}, {c.input, POLLOUT, 0}};
    // Without a pidfd nothing wakes the poll when the child ends, so it looks again at least every
    // 50 ms.
    int rc = ::poll(fds, 3, pollMs(std::min(left, c.pidfd < 0 ? 0.05 : left)));
    if (rc < 0 && errno != EINTR) break;
    if (c.output >= 0 && (fds[1].revents & (POLLIN | POLLHUP)) && !said.drain(c.output)) closeFd(c.output);
    if (c.input >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t n = ::write(c.input, job.data() + sent, job.size() - sent);
      if (n > 0) {
        sent += static_cast<size_t>(n);
        deadline = now() + g_timeLimit;  // still taking the job
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        jobTaken = false;
        closeFd(c.input);
      }
    }
    if (c.pidfd < 0 && c.output < 0) break;  // no pidfd: its output's end is its end
  }
  if (sent < job.size()) jobTaken = false;
  // Closed before the wait, or a command still reading could wait for more while the station waits
  // for it.
  closeFd(c.input);
  if (timedOut) endGroup(c);
  int status = 0;
  bool waited = waitForChild(c.pid, status);
  if (c.output >= 0) said.drain(c.output);  // what it said before it ended
  closeFd(c.output);
  closeFd(c.pidfd);
  ::sigaction(SIGPIPE, &old, nullptr);

  // The first cause that applies is named: a time-out comes before the signal and the untaken job
  // that may follow from it.
  std::string why;
  if (timedOut)
    why = "did not finish within " + std::to_string(static_cast<int>(g_timeLimit)) + " s and was ended";
  else if (!jobTaken)
    why = "did not take the whole job";
  else if (!waited)
    why = "could not be waited for";
  else if (WIFSIGNALED(status))
    why = "was ended by signal " + std::to_string(WTERMSIG(status));
  else if (WEXITSTATUS(status) != 0)
    why = "ended with exit status " + std::to_string(WEXITSTATUS(status));
  appendPrinterLog(said.text() + (why.empty() ? std::string() : failureText(commandLine, why)));
  if (timedOut) raise(kDeviceTimeout, "printer command did not finish");
  if (!why.empty()) raise(kDeviceFault, "printer command failed");
}

}  // namespace wd
