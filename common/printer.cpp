#include "common/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/programs.h"
#include "common/station_path.h"

namespace wd {
namespace {

std::optional<std::string> g_printerCommand;

void appendToFile(const std::string& designPath, const std::string& bytes) {
  std::string path = realPath(designPath);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) raise(kDeviceFault, "printer file");
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      raise(kDeviceFault, "printer file");
    }
    done += static_cast<size_t>(n);
  }
  ::close(fd);
}

// Runs the printer command with the job on its standard input.
void pipeToCommand(const std::string& commandLine, const std::string& bytes) {
  std::vector<std::string> words = splitWords(commandLine);
  if (words.empty()) raise(kDeviceFault, "no printer command");
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) raise(kDeviceFault, "printer pipe");
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    raise(kDeviceFault, "printer fork");
  }
  if (pid == 0) {
    ::dup2(fds[0], 0);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(fds[0]);
  // A printer command that quits early must not kill the station.
  struct sigaction ignore{}, old{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &old);
  bool writeFailed = false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fds[1], bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      writeFailed = true;
      break;
    }
    done += static_cast<size_t>(n);
  }
  ::close(fds[1]);
  ::sigaction(SIGPIPE, &old, nullptr);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (writeFailed || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    raise(kDeviceFault, "printer command failed");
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
  if (!isDevice_) writeWholeFile(device_, "");  // OPEN FOR OUTPUT starts the file empty
}

Printer::~Printer() {
  if (open_) {
    try {
      close();
    } catch (const RuntimeError&) {
    }
  }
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
    appendToFile("PRINTER.OUT", job_);
  }
}

}  // namespace wd
