#include "common/terminal_input.h"

#include <fcntl.h>
#include <poll.h>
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

int pollTimeout(double seconds) {
  if (seconds < 0) return -1;
  double ms = std::ceil(seconds * 1000.0);
  return ms > 3600e3 ? 3600000 : static_cast<int>(ms);  // longer waits go round again
}

}  // namespace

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
    double left = seconds < 0 ? -1 : std::max(0.0, deadline - now());
    pollfd fds[2] = {{g_wakeRead, POLLIN, 0}, {fd_, POLLIN, 0}};
    int rc = ::poll(fds, 2, pollTimeout(left));
    if (rc < 0 && errno != EINTR) raise(kDeviceIoError, "terminal input");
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
