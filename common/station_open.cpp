#include "common/station_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/errors.h"
#include "common/station_path.h"

namespace wd {

void raiseLinkRefused(std::string_view designPath) {
  raise(kPathFileAccessError, std::string(designPath) + " is a symbolic link; the station follows none");
}

StationEntry::StationEntry(std::string_view designPath) : designPath_(designPath) {
  std::string relative = realPath(designPath).substr(stationDir().size() + 1);
  int fd = ::open(stationDir().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) raise(errorNumberFromErrno(errno), designPath_);
  // One directory at a time, each opened as itself: a link in place of a
  // directory is seen, not followed.
  size_t start = 0;
  for (size_t slash; (slash = relative.find('/', start)) != std::string::npos; start = slash + 1) {
    std::string dir = relative.substr(start, slash - start);
    int next = ::openat(fd, dir.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    int err = errno;
    ::close(fd);
    if (next < 0) raise(err == ENOENT ? kPathNotFound : errorNumberFromErrno(err), designPath_);
    struct stat st;
    bool ok = ::fstat(next, &st) == 0;
    if (!ok || !S_ISDIR(st.st_mode)) {
      ::close(next);
      if (ok && S_ISLNK(st.st_mode)) raiseLinkRefused(designPath_);
      raise(kPathNotFound, designPath_);
    }
    fd = next;
  }
  dirFd_ = fd;
  name_ = relative.substr(start);
}

StationEntry::~StationEntry() {
  if (dirFd_ >= 0) ::close(dirFd_);
}

int StationEntry::open(int flags, unsigned mode) const {
  // Non-blocking, so that a FIFO planted as a station file cannot hold the
  // program at its open; a regular file reads and writes the same with it.
  int fd = ::openat(dirFd_, name_.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, static_cast<mode_t>(mode));
  if (fd < 0) {
    if (errno == ELOOP) raiseLinkRefused(designPath_);
    raise(errorNumberFromErrno(errno), designPath_);
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    raise(kPathFileAccessError, designPath_ + " is not a regular file");
  }
  return fd;
}

void StationEntry::refuseLink() const {
  struct stat st;
  if (::fstatat(dirFd_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
    raiseLinkRefused(designPath_);
}

int openStationFile(std::string_view designPath, int flags, unsigned mode) {
  return StationEntry(designPath).open(flags, mode);
}

}  // namespace wd
