/*
 * Finds station programs by name and either runs one and waits for it or replaces the current one.
 * Replacing takes two steps: an exception first unwinds the running program to its entry, and the
 * exec follows once the terminal is restored. The word splitting and the waiting also serve the
 * printer command.
 */
#include "common/programs.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/printer.h"
#include "common/station_path.h"

namespace wd {
namespace {

RunHook g_runHook;

// A program has an execute bit: a print file or a data file of the same name
// is not one.
bool isExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0;
}

std::vector<char*> argvOf(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

std::string findProgram(std::string_view name) {
  std::string want = upper(name);
  // A separator or a dot name could lead out of the station directory.
  if (want.empty() || want.find('/') != std::string::npos || want.find('\\') != std::string::npos ||
      want == "." || want == "..")
    return {};
  std::string found;
  if (DIR* d = ::opendir(stationDir().c_str())) {
    while (dirent* e = ::readdir(d)) {
      std::string have = upper(e->d_name);
      if (have == want || have == want + ".EXE") {
        std::string path = stationDir() + "/" + e->d_name;
        if (isExecutableFile(path)) {
          found = path;
          // An exact name beats one with .EXE whatever the directory order: for "OMNI", omni.exe
          // is kept only until omni turns up.
          if (have == want) break;
        }
      }
    }
    ::closedir(d);
  }
  return found;
}

// Only blanks separate and runs of them count as one, so "lp  -s" gives two words; quotes have no
// meaning here.
std::vector<std::string> splitWords(std::string_view commandLine) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < commandLine.size()) {
    while (i < commandLine.size() && commandLine[i] == ' ') ++i;
    size_t start = i;
    while (i < commandLine.size() && commandLine[i] != ' ') ++i;
    if (i > start) words.emplace_back(commandLine.substr(start, i - start));
  }
  return words;
}

void replaceProgram(std::string_view name, std::string_view tail) {
  std::string path = findProgram(name);
  if (path.empty()) raise(kFileNotFound, std::string(name));
  throw ProgramReplaced{std::string(name), path, std::string(tail)};
}

int runAndWait(std::string_view commandLine) {
  std::vector<std::string> words = splitWords(commandLine);
  if (words.empty()) return -1;
  std::string path = findProgram(words[0]);
  if (path.empty()) return -1;
  // The hook stands in for the process, but only after the program was found, so a missing one
  // still gives -1.
  if (g_runHook) {
    int status = g_runHook(words);
    screen().dirty = true;
    return status;
  }
  consoleBackend().suspend();
  // The destructor resumes the console on each way out, also when the fork fails and raises.
  struct Resume {
    ~Resume() {
      consoleBackend().resume();
      screen().dirty = true;
    }
  } resume;
  words[0] = path;
  pid_t pid = ::fork();
  if (pid < 0) raise(kOutOfMemory, "fork");
  if (pid == 0) {
    ::execv(path.c_str(), argvOf(words).data());
    ::_exit(127);
  }
  int status = 0;
  if (!waitForChild(pid, status)) return -1;
  // A signal is reported as 128 plus its number, as shells do: SIGTERM, 15, gives 143.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool waitForChild(pid_t pid, int& status) {
  // A handled signal can interrupt the wait; the child still has to be reaped, so it starts again.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Returns only when the exec failed, with errno telling the caller why.
void execReplacement(const std::string& path, std::string_view tail) {
  std::vector<std::string> words = splitWords(tail);
  words.insert(words.begin(), path);
  ::execv(path.c_str(), argvOf(words).data());
}

void setRunHook(RunHook hook) { g_runHook = std::move(hook); }

void copyFileToPrinter(std::string_view designPath) {
  // Read before the printer is opened, so a missing file raises with no job begun.
  std::string bytes = readWholeFile(designPath);
  Printer printer("PRN:");
  printer.write(bytes);
  printer.close();
}

}  // namespace wd
