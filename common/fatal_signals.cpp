#include "common/fatal_signals.h"

#include <linux/kd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace wd {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL};

// Filled before a crash can happen; the handler only reads them.
volatile sig_atomic_t g_haveTerminal = 0;
int g_terminalFd = -1;
termios g_modes{};
char g_endSequence[256];
size_t g_endLength = 0;
volatile sig_atomic_t g_haveRemoveFile = 0;
char g_removeFile[4096];

void writeAllSafe(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w <= 0) return;
    p += w;
    n -= static_cast<size_t>(w);
  }
}

extern "C" void onFatalSignal(int sig) {
  int saved = errno;
  if (g_haveRemoveFile) ::unlink(g_removeFile);
  if (g_haveTerminal) {
    ::ioctl(g_terminalFd, KIOCSOUND, 0);  // a tone must not outlive the program
    writeAllSafe(g_terminalFd, g_endSequence, g_endLength);
    ::tcsetattr(g_terminalFd, TCSANOW, &g_modes);
  }
  // The default action again, and the signal once more: the program ends by
  // it as it would have.
  struct sigaction dfl{};
  dfl.sa_handler = SIG_DFL;
  ::sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  sigset_t set;
  ::sigemptyset(&set);
  ::sigaddset(&set, sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(sig);
  errno = saved;
}

}  // namespace

void installFatalSignalHandlers() {
  // Its own stack, so that a stack overflow can still be handled.
  static char altStack[64 * 1024];
  stack_t ss{};
  ss.ss_sp = altStack;
  ss.ss_size = sizeof altStack;
  ::sigaltstack(&ss, nullptr);
  struct sigaction sa{};
  sa.sa_handler = onFatalSignal;
  sa.sa_flags = SA_ONSTACK;
  ::sigemptyset(&sa.sa_mask);
  for (int sig : kFatalSignals) ::sigaction(sig, &sa, nullptr);
}

void setFatalTerminalRestore(int fd, const termios* modes, const char* endSequence) {
  g_haveTerminal = 0;
  if (!modes) return;
  g_terminalFd = fd;
  g_modes = *modes;
  g_endLength = 0;
  if (endSequence) {
    g_endLength = std::min(std::strlen(endSequence), sizeof g_endSequence);
    std::memcpy(g_endSequence, endSequence, g_endLength);
  }
  g_haveTerminal = 1;
}

void setFatalRemoveFile(const char* absolutePath) {
  g_haveRemoveFile = 0;
  if (!absolutePath || std::strlen(absolutePath) >= sizeof g_removeFile) return;
  std::strcpy(g_removeFile, absolutePath);
  g_haveRemoveFile = 1;
}

}  // namespace wd
