#include "common/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/errors.h"
#include "common/fd_io.h"
#include "common/numbers.h"
#include "common/programs.h"
#include "common/station_files.h"
#include "common/station_open.h"
#include "common/station_path.h"

namespace wd {
namespace {

std::optional<std::string> g_printerCommand;

// The printer file failing is the printer failing.
void appendToPrinterFile(const std::string& designPath, const std::string& bytes) {
  try {
    appendWholeFile(designPath, bytes);
  } catch (const RuntimeError& e) {
    raise(kDeviceFault, "printer file: " + e.detail());
  }
}

// Where the printer command's own output goes: the printer log, never the
// screen it would draw over.
int openPrinterLog() {
  int fd = -1;
  try {
    fd = openStationFile(kPrinterLogFile, O_WRONLY | O_CREAT | O_APPEND);
  } catch (const RuntimeError&) {
  }
  return fd >= 0 ? fd : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
}

std::string failureText(const std::string& commandLine, bool jobTaken, bool waited, int status) {
  std::string why;
  if (!jobTaken)
    why = "did not take the whole job";
  else if (!waited)
    why = "could not be waited for";
  else if (WIFEXITED(status))
    why = "ended with exit status " + std::to_string(WEXITSTATUS(status));
  else
    why = "was ended by signal " + std::to_string(WTERMSIG(status));
  return "printer command \"" + commandLine + "\" " + why + "\r\n";
}

// Runs the printer command with the job on its standard input.
void pipeToCommand(const std::string& commandLine, const std::string& bytes) {
  std::vector<std::string> words = splitWords(commandLine);
  if (words.empty()) raise(kDeviceFault, "no printer command");
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const std::string cannotRun = "printer command \"" + commandLine + "\" cannot be run: ";

  int log = openPrinterLog();
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    if (log >= 0) ::close(log);
    raise(kDeviceFault, "printer pipe");
  }
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    if (log >= 0) ::close(log);
    raise(kDeviceFault, "printer fork");
  }
  if (pid == 0) {
    ::dup2(fds[0], 0);
    if (log >= 0) {
      ::dup2(log, 1);
      ::dup2(log, 2);
    }
    ::execvp(argv[0], argv.data());
    const char* reason = std::strerror(errno);
    [[maybe_unused]] bool told =
        writeAll(2, cannotRun) == 0 && writeAll(2, reason) == 0 && writeAll(2, "\r\n") == 0;
    ::_exit(127);
  }
  ::close(fds[0]);
  // A printer command that quits early must not kill the station.
  struct sigaction ignore{}, old{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &old);
  bool jobTaken = writeAll(fds[1], bytes) == 0;
  ::close(fds[1]);
  ::sigaction(SIGPIPE, &old, nullptr);
  // A child that cannot be waited for has not printed either.
  int status = 0;
  bool waited = waitForChild(pid, status);
  bool failed = !jobTaken || !waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  if (failed && log >= 0) writeAll(log, failureText(commandLine, jobTaken, waited, status));
  if (log >= 0) ::close(log);
  if (failed) raise(kDeviceFault, "printer command failed");
}

}  // namespace

void setPrinterCommand(std::optional<std::string> commandLine) { g_printerCommand = std::move(commandLine); }

void setPrinterCommandFromEnvironment() {
  const char* cmd = std::getenv("WINGDESK_PRINTER");
  if (cmd && *cmd)
    g_printerCommand = cmd;
  else
    g_printerCommand.reset();
}

bool isPrinterDevice(std::string_view device) {
  std::string d = upper(device);
  return d == "LPT1:" || d == "LPT1" || d == "PRN:" || d == "PRN";
}

Printer::Printer(std::string_view device) : device_(device), isDevice_(isPrinterDevice(device)) {
  // A bad name is an error at the open; the file itself is only written whole
  // when the print-out is delivered.
  if (!isDevice_) realPath(device_);
}

void Printer::write(std::string_view bytes) {
  if (!open_) raise(kBadFileMode, "printer closed");
  job_ += bytes;
}

void Printer::close() {
  if (!open_) return;
  open_ = false;
  if (!isDevice_) {
    writeWholeFile(device_, job_);
  } else if (g_printerCommand) {
    pipeToCommand(*g_printerCommand, job_);
  } else {
    appendToPrinterFile(kPrinterOutFile, job_);
  }
}

}  // namespace wd
