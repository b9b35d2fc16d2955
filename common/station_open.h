// Opening station files without following symbolic links: a link planted in
// the station directory (or one of its sub-directories) in place of a file or
// a directory is refused, never read, written or appended through.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace wd {

// The directory that holds a station file, opened below the station
// directory with no link followed, and the file's name in it.
class StationEntry {
 public:
  explicit StationEntry(std::string_view designPath);
  ~StationEntry();
  StationEntry(const StationEntry&) = delete;
  StationEntry& operator=(const StationEntry&) = delete;

  int dirFd() const { return dirFd_; }
  const std::string& name() const { return name_; }
  const std::string& designPath() const { return designPath_; }

  // Opens the file itself with O_NOFOLLOW; a link is error 75, anything but a
  // regular file too. Returns the descriptor, and the file's status in `st`
  // when it is given; errors name the file.
  int open(int flags, unsigned mode = 0666, struct stat* st = nullptr) const;

  // Raises the refusal of a link when the file is one.
  void refuseLink() const;

 private:
  int dirFd_ = -1;
  bool ownsDir_ = false;  // the station directory's own descriptor is shared
  std::string name_;
  std::string designPath_;
};

// StationEntry(designPath).open(flags, mode, st), in one call where the path
// is there as it is spelt.
int openStationFile(std::string_view designPath, int flags, unsigned mode = 0666, struct stat* st = nullptr);

// The error of a refused link, naming the file.
[[noreturn]] void raiseLinkRefused(std::string_view designPath);

}  // namespace wd
