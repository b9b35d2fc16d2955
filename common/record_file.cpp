#include "common/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "common/errors.h"
#include "common/fd_io.h"
#include "common/station_path.h"

namespace wd {
namespace {

// Record numbers the station can address (a 16-bit-era file never holds more).
constexpr long kMaxRecord = 16777216;

}  // namespace

RecordFile::RecordFile(std::string_view designPath, int recordLength, Access access, unsigned mode)
    : recordLength_(recordLength), name_(designPath) {
  if (recordLength < 1 || recordLength > 32767) raise(kBadRecordNumber, "record length");
  std::string path = realPath(designPath);
  int flags = O_CLOEXEC | (access == Access::kReadOnly ? O_RDONLY : (O_RDWR | O_CREAT));
  fd_ = ::open(path.c_str(), flags, mode);
  if (fd_ < 0) raise(errorNumberFromErrno(errno), name_);
  struct stat st;
  if (::fstat(fd_, &st) == 0 && !S_ISREG(st.st_mode)) {
    close();
    raise(kPathFileAccessError, name_);
  }
  if (access == Access::kReadWrite && (mode & 077) == 0) ::fchmod(fd_, mode);
}

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), recordLength_(other.recordLength_), name_(std::move(other.name_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    recordLength_ = other.recordLength_;
    name_ = std::move(other.name_);
  }
  return *this;
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

long RecordFile::length() const {
  if (fd_ < 0) raise(kBadFileMode, "record file not open");
  struct stat st;
  if (::fstat(fd_, &st) != 0) raise(errorNumberFromErrno(errno), name_);
  return static_cast<long>(st.st_size);
}

long RecordFile::recordCount() const { return length() / recordLength_; }

bool RecordFile::hasRecord(long n) const { return n >= 1 && n <= recordCount(); }

std::string RecordFile::readPadded(long n) const {
  if (fd_ < 0) raise(kBadFileMode, "record file not open");
  if (n < 1 || n > kMaxRecord) raise(kBadRecordNumber, name_);
  std::string out(static_cast<size_t>(recordLength_), '\0');
  size_t got = 0;
  if (int err = readAllAt(fd_, out, static_cast<off_t>(n - 1) * recordLength_, got))
    raise(errorNumberFromErrno(err), name_);
  return out;
}

std::string RecordFile::read(long n) const {
  if (!hasRecord(n)) raise(kBadRecordNumber, name_ + " record " + std::to_string(n));
  return readPadded(n);
}

void RecordFile::write(long n, std::string_view bytes) {
  if (fd_ < 0) raise(kBadFileMode, "record file not open");
  if (n < 1 || n > kMaxRecord) raise(kBadRecordNumber, name_);
  std::string rec(bytes.substr(0, static_cast<size_t>(recordLength_)));
  rec.resize(static_cast<size_t>(recordLength_), ' ');
  if (int err = writeAllAt(fd_, rec, static_cast<off_t>(n - 1) * recordLength_))
    raise(errorNumberFromErrno(err), name_);
}

}  // namespace wd
