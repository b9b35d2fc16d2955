#include "common/station_open.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "common/errors.h"
#include "common/station_path.h"

namespace wd {
namespace {

// Non-blocking, so that a FIFO planted as a station file cannot hold the
// program at its open; a regular file reads and writes the same with it.
constexpr int kEntryFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

int regularOrRaise(int fd, const std::string& designPath, struct stat* st) {
  struct stat own;
  if (!st) st = &own;
  if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
    ::close(fd);
    raise(kPathFileAccessError, designPath + " is not a regular file");
  }
  return fd;
}

// The path opened beneath the station directory by the kernel, no link
// followed on the way or at its end; -1 with errno as openat2 left it.
int openBeneath(std::string_view path, int flags) {
  int dir = stationDirFd();
  if (dir < 0) return -1;
  open_how how{};
  how.flags = static_cast<uint64_t>(flags);
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  return static_cast<int>(::syscall(SYS_openat2, dir, std::string(path).c_str(), &how, sizeof how));
}

}  // namespace

void raiseLinkRefused(std::string_view designPath) {
  raise(kPathFileAccessError, std::string(designPath) + " is a symbolic link; the station follows none");
}

StationEntry::StationEntry(std::string_view designPath) : designPath_(designPath) {
  std::string relative = realPath(designPath).substr(stationDir().size() + 1);
  int fd = stationDirFd();
  if (fd < 0) raise(errorNumberFromErrno(errno), designPath_);
  bool owned = false;
  // One directory at a time, each opened as itself: a link in place of a
  // directory is seen, not followed.
  size_t start = 0;
  for (size_t slash; (slash = relative.find('/', start)) != std::string::npos; start = slash + 1) {
    std::string dir = relative.substr(start, slash - start);
    int next = ::openat(fd, dir.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    int err = errno;
    if (owned) ::close(fd);
    if (next < 0) raise(err == ENOENT ? kPathNotFound : errorNumberFromErrno(err), designPath_);
    struct stat st;
    bool ok = ::fstat(next, &st) == 0;
    if (!ok || !S_ISDIR(st.st_mode)) {
      ::close(next);
      if (ok && S_ISLNK(st.st_mode)) raiseLinkRefused(designPath_);
      raise(kPathNotFound, designPath_);
    }
    fd = next;
    owned = true;
  }
  dirFd_ = fd;
  ownsDir_ = owned;
  name_ = relative.substr(start);
}

StationEntry::~StationEntry() {
  if (ownsDir_) ::close(dirFd_);
}

int StationEntry::open(int flags, unsigned mode, struct stat* st) const {
  int fd = ::openat(dirFd_, name_.c_str(), flags | kEntryFlags, static_cast<mode_t>(mode));
  if (fd < 0) {
    if (errno == ELOOP) raiseLinkRefused(designPath_);
    raise(errorNumberFromErrno(errno), designPath_);
  }
  return regularOrRaise(fd, designPath_, st);
}

void StationEntry::refuseLink() const {
  struct stat st;
  if (::fstatat(dirFd_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
    raiseLinkRefused(designPath_);
}

int openStationFile(std::string_view designPath, int flags, unsigned mode, struct stat* st) {
  // A file that is there as it is spelt opens in one call. Any other path
  // (spelt otherwise, not there yet, a kernel without openat2) goes one
  // directory at a time, which also spells a new name.
  if (!(flags & O_EXCL)) {
    int fd = openBeneath(spelledAsGiven(designPath), (flags & ~O_CREAT) | kEntryFlags);
    if (fd >= 0) return regularOrRaise(fd, std::string(designPath), st);
    if (errno == ELOOP) raiseLinkRefused(designPath);
  }
  return StationEntry(designPath).open(flags, mode, st);
}

}  // namespace wd
