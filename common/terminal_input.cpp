#include "common/terminal_input.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>

#include "common/errors.h"
#include "common/terminal_keys.h"

namespace wd {
namespace {

// Long enough for a sequence sent over a slow link to arrive whole, too short
// for a pilot to notice on Esc.
constexpr double kEscapeDelay = 0.05;

// A look at the input that found nothing this recently answers for the next
// look that would not wait: no key is lost by it, the next wait sees it at
// once, and an idle tick makes one system call where it made three.
constexpr double kQuietLookSeconds = 0.001;

volatile sig_atomic_t g_stopSignal = 0;
volatile sig_atomic_t g_resized = 0;
// Written by the handlers, so that a signal wakes a poll() it races with.
int g_wakeRead = -1, g_wakeWrite = -1;

extern "C" void onSignal(int sig) {
  if (sig == SIGWINCH)
    g_resized = 1;
  else
    g_stopSignal = sig;
  int saved = errno;
  if (g_wakeWrite >= 0) {
    char byte = 0;
    [[maybe_unused]] ssize_t n = ::write(g_wakeWrite, &byte, 1);
  }
  errno = saved;
}

void drainWakeups() {
  char buf[64];
  while (g_wakeRead >= 0 && ::read(g_wakeRead, buf, sizeof buf) > 0) {
  }
}

double now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

timespec waitTimespec(double seconds) {
  if (!(seconds > 0)) return {0, 0};
  if (seconds > 86400) seconds = 86400;  // longer waits go round again
  long long ns = std::llround(seconds * 1e9);
  return {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

void catchTerminalSignals() {
  if (g_wakeRead < 0) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) raise(kDeviceIoError, "signal pipe");
    g_wakeRead = fds[0];
    g_wakeWrite = fds[1];
  }
  struct sigaction sa{};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGWINCH}) ::sigaction(sig, &sa, nullptr);
}

TerminalInput::TerminalInput(int fd) : fd_(fd) {
  // The kernel may end a timed wait up to the thread's timer slack late
  // (50 us by default): the design's shortest clicks are 1.26 ms.
  ::prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0);
}

void TerminalInput::actOnSignals() {
  if (g_stopSignal != 0) {
    int sig = g_stopSignal;
    g_stopSignal = 0;
    throw ProgramExit{128 + sig};
  }
  if (g_resized != 0) {
    g_resized = 0;
    if (onResize) onResize();
  }
}

bool TerminalInput::readMore(double seconds) {
  double deadline = now() + seconds;
  for (;;) {
    actOnSignals();
    if (seconds == 0 && now() - quietAt_ < kQuietLookSeconds) return false;
    double left = seconds < 0 ? -1 : std::max(0.0, deadline - now());
    pollfd fds[2] = {{g_wakeRead, POLLIN, 0}, {fd_, POLLIN, 0}};
    // To the nanosecond: a tone of 1.26 ms must not wait 2.
    timespec timeout = waitTimespec(left);
    int rc = ::ppoll(fds, 2, seconds < 0 ? nullptr : &timeout, nullptr);
    if (rc < 0 && errno != EINTR) raise(kDeviceIoError, "terminal input");
    if (rc == 0) quietAt_ = now();
    if (rc > 0 && fds[0].revents != 0) drainWakeups();
    actOnSignals();
    if (rc > 0 && fds[1].revents != 0) {
      char buf[256];
      ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n > 0) {
        pending_.append(buf, static_cast<size_t>(n));
        return true;
      }
      // End of input, or a terminal that hung up: from now on only time passes.
      if (n == 0 || (errno != EINTR && errno != EAGAIN)) fd_ = -1;
      continue;
    }
    if (left == 0 || (seconds >= 0 && now() >= deadline)) return false;
  }
}

std::string TerminalInput::waitForKey(double seconds) {
  double deadline = now() + seconds;
  for (;;) {
    if (!pending_.empty()) {
      TerminalKey k = decodeTerminalKey(pending_, false);
      if (k.length == 0 && !readMore(kEscapeDelay)) k = decodeTerminalKey(pending_, true);
      if (k.length == 0) continue;  // more came: decode again
      pending_.erase(0, k.length);
      if (!k.key.empty()) return k.key;
      continue;
    }
    double left = seconds < 0 ? -1 : std::max(0.0, deadline - now());
    if (!readMore(left)) return {};
  }
}

}  // namespace wd
