#include "common/station_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_open.h"

namespace wd {
namespace {

std::string g_stationDir = ".";
// The import's writers open files on threads of their own.
std::mutex g_stationFdMutex;
int g_stationFd = -1;
dev_t g_stationDev = 0;  // the directory g_stationFd holds
ino_t g_stationIno = 0;

bool sameName(std::string_view a, std::string_view b) { return upper(a) == upper(b); }

// The existing spelling of name inside dir, or the upper-case spelling;
// `st` and `there` tell what the name found is, as lstat saw it.
std::string spelling(const std::string& dir, const std::string& name, struct stat& st, bool& there) {
  there = ::lstat((dir + "/" + name).c_str(), &st) == 0;
  if (there) return name;
  const int notThere = errno;  // what lstat said, for a caller that asks
  std::string found;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      if (sameName(e->d_name, name)) {
        found = e->d_name;
        break;
      }
    }
    ::closedir(d);
  }
  if (found.empty()) {
    errno = notThere;
    return upper(name);
  }
  there = ::lstat((dir + "/" + found).c_str(), &st) == 0;
  return found;
}

// A directory on the way to a station file: a link there is refused, not
// followed.
void requireDirectory(const struct stat& st, bool there, std::string_view designPath) {
  if (there && S_ISLNK(st.st_mode)) raiseLinkRefused(designPath);
  if (!there || !S_ISDIR(st.st_mode)) raise(kPathNotFound, std::string(designPath));
}

}  // namespace

void setStationDir(const std::string& absoluteDir) {
  std::lock_guard<std::mutex> lock(g_stationFdMutex);
  g_stationDir = absoluteDir;
  if (g_stationFd >= 0) ::close(g_stationFd);
  g_stationFd = -1;
}

const std::string& stationDir() { return g_stationDir; }

int stationDirFd() {
  std::lock_guard<std::mutex> lock(g_stationFdMutex);
  // The directory the name gives now: a station rebuilt while a program
  // runs takes the old one's name, and every open goes there from then on.
  struct stat now;
  if (::stat(g_stationDir.c_str(), &now) != 0) return -1;
  if (g_stationFd >= 0 && now.st_dev == g_stationDev && now.st_ino == g_stationIno) return g_stationFd;
  if (g_stationFd >= 0) ::close(g_stationFd);
  g_stationFd = ::open(g_stationDir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  struct stat held;
  if (g_stationFd >= 0 && ::fstat(g_stationFd, &held) == 0) {
    g_stationDev = held.st_dev;
    g_stationIno = held.st_ino;
  }
  return g_stationFd;
}

std::string stationDirFromEnvironment() {
  const char* dir = std::getenv("WINGDESK_DIR");
  return dir && *dir ? std::string(dir) : std::string("/var/lib/wingdesk");
}

namespace {

// The names below the station directory that the design path gives, as it
// spells them; a path that would leave the station directory raises.
std::vector<std::string> stationNames(std::string_view designPath) {
  std::string p(designPath);
  if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) p.erase(0, 2);
  for (char& c : p)
    if (c == '\\') c = '/';
  bool absolute = !p.empty() && p[0] == '/';
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string::npos) end = p.size();
    std::string name = p.substr(start, end - start);
    if (!name.empty() && name != ".") names.push_back(name);
    start = end + 1;
  }
  if (absolute) {
    if (names.empty() || !sameName(names[0], "WINGDESK.DIR"))
      raise(kBadFileName, "outside the station directory: " + std::string(designPath));
    names.erase(names.begin());
  }
  if (names.empty()) raise(kBadFileName, "empty file name");
  for (const std::string& name : names)
    if (name == ".." || name.find('\0') != std::string::npos) raise(kBadFileName, std::string(designPath));
  return names;
}

}  // namespace

std::string spelledAsGiven(std::string_view designPath) {
  std::string path;
  for (const std::string& name : stationNames(designPath)) path += (path.empty() ? "" : "/") + name;
  return path;
}

namespace {

// realPath, with what lstat saw of its last name (errno set when not there).
std::string resolve(std::string_view designPath, struct stat& st, bool& there) {
  std::vector<std::string> names = stationNames(designPath);
  std::string path = g_stationDir;
  for (size_t i = 0; i < names.size(); ++i) {
    path += "/" + spelling(path, names[i], st, there);
    if (i + 1 < names.size()) requireDirectory(st, there, designPath);
  }
  return path;
}

}  // namespace

std::string realPath(std::string_view designPath) {
  struct stat st;
  bool there = false;
  return resolve(designPath, st, there);
}

bool lstatStationFile(std::string_view designPath, struct stat& st) {
  // A file of the station directory itself that is there as it is spelt
  // takes one call; any other takes realPath's spelling, which sees a link
  // on the way.
  std::string name = spelledAsGiven(designPath);
  int dir = name.find('/') == std::string::npos ? stationDirFd() : -1;
  if (dir >= 0 && ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return true;
  bool there = false;
  resolve(designPath, st, there);
  return there;
}

bool fileExists(std::string_view designPath) {
  // A link counts as there, so that the open that follows refuses it by name.
  struct stat st;
  return lstatStationFile(designPath, st) && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode));
}

bool directoryExists(std::string_view designPath) {
  struct stat st;
  return lstatStationFile(designPath, st) && S_ISDIR(st.st_mode);
}

void deleteFile(std::string_view designPath) {
  std::string path = realPath(designPath);
  if (::unlink(path.c_str()) != 0) raise(errorNumberFromErrno(errno), std::string(designPath));
}

long fileLength(std::string_view designPath) {
  struct stat st;
  if (!lstatStationFile(designPath, st)) raise(errorNumberFromErrno(errno), std::string(designPath));
  if (S_ISLNK(st.st_mode)) raiseLinkRefused(designPath);
  return static_cast<long>(st.st_size);
}

}  // namespace wd
