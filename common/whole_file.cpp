#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "common/errors.h"
#include "common/fd_io.h"
#include "common/station_path.h"

namespace wd {
namespace {

// mkostemp fills the six X with letters and digits.
constexpr char kTempMark[] = ".~wd";
constexpr size_t kTempRandom = 6;
// What earlier builds left behind after a kill.
constexpr char kOldTempSuffix[] = ".~tmp";

bool isTemporaryName(std::string_view name) {
  if (name.size() > std::strlen(kOldTempSuffix) && name.ends_with(kOldTempSuffix)) return true;
  size_t mark = std::strlen(kTempMark);
  if (name.size() <= mark + kTempRandom) return false;
  std::string_view tail = name.substr(name.size() - mark - kTempRandom);
  if (!tail.starts_with(kTempMark)) return false;
  for (char c : tail.substr(mark))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

void removeTemporariesIn(const std::string& dir, bool descend) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string path = dir + "/" + name;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (descend) removeTemporariesIn(path, false);
    } else if (S_ISREG(st.st_mode) && isTemporaryName(name)) {
      ::unlink(path.c_str());
    }
  }
  ::closedir(d);
}

int syncDirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int err = ::fsync(fd) != 0 ? errno : 0;
  ::close(fd);
  return err;
}

// Fills and closes the temporary; 0 or the errno that failed.
int fillTemporary(int fd, std::string_view bytes, unsigned mode) {
  int err = writeAll(fd, bytes);
  if (!err && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) err = errno;
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  return err;
}

}  // namespace

std::string readWholeFile(std::string_view designPath) {
  std::string path = realPath(designPath);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) raise(errorNumberFromErrno(errno), std::string(designPath));
  std::string out;
  int err = readAll(fd, out);
  ::close(fd);
  if (err) raise(errorNumberFromErrno(err), std::string(designPath));
  return out;
}

void writeWholeFile(std::string_view designPath, std::string_view bytes, unsigned mode) {
  std::string path = realPath(designPath);
  // Created exclusively under a fresh name, so a planted link is never
  // followed and two writers never share a temporary.
  std::string temp = path + kTempMark + std::string(kTempRandom, 'X');
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) raise(errorNumberFromErrno(errno), std::string(designPath));
  int err = fillTemporary(fd, bytes, mode);
  if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    raise(errorNumberFromErrno(err), std::string(designPath));
  }
  // The rename is only safe from power loss once the directory is on disk.
  if (int dirErr = syncDirectoryOf(path)) raise(errorNumberFromErrno(dirErr), std::string(designPath));
}

void appendWholeFile(std::string_view designPath, std::string_view bytes) {
  std::string path = realPath(designPath);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) raise(errorNumberFromErrno(errno), std::string(designPath));
  struct stat before;
  bool regular = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
  int err = writeAll(fd, bytes);
  // A record cut short would be read as the next one: take it back.
  if (err && regular && ::ftruncate(fd, before.st_size) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (err) raise(errorNumberFromErrno(err), std::string(designPath));
}

void removeStaleTemporaries() { removeTemporariesIn(stationDir(), true); }

}  // namespace wd
