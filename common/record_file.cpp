/*
 * Reads and writes numbered records of one fixed length by turning the number into a byte offset.
 * Reading starts on a file descriptor; a read-only file that is read often moves into memory,
 * after which the descriptor is closed and records are copied from there. Reading a record
 * strictly goes through the padded read once the record is known to lie wholly in the file.
 * Failures are raised as runtime errors by number.
 */
#include "common/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/errors.h"
#include "common/fd_io.h"
#include "common/station_open.h"

namespace wd {
namespace {

// Record numbers the station can address (a 16-bit-era file never holds more).
constexpr long kMaxRecord = 16777216;
// A read-only file read record by record this often in one open is read
// whole from then on (the router's matrix: tens of thousands of cells), if
// it is no larger than the limit (only a damaged one is).
constexpr int kReadsBeforeWhole = 32;
// This is 16777216 bytes; a larger file stays on its descriptor however often it is read.
constexpr long kWholeReadLimit = 16L << 20;

}  // namespace

RecordFile::RecordFile(std::string_view designPath, int recordLength, Access access, unsigned mode)
    : recordLength_(recordLength), readOnly_(access == Access::kReadOnly), name_(designPath) {
  // Checked before the open, so that a bad length cannot create a file.
  if (recordLength < 1 || recordLength > 32767) raise(kBadRecordNumber, "record length");
  struct stat st;
  fd_ = openStationFile(designPath, readOnly_ ? O_RDONLY : (O_RDWR | O_CREAT), mode, &st);
  // Creation mode does not affect a file that already exists, so a mode without group and other
  // bits is also set explicitly. 0600 qualifies; the default 0666 does not.
  if (!readOnly_ && (mode & 077) == 0) ::fchmod(fd_, mode);
  // A file nobody writes while it is open: its length is known once.
  if (readOnly_) length_ = static_cast<long>(st.st_size);
}

// Called from the const readPadded, hence the mutable members. A read error is raised before any
// member changes, so the object is still open on its descriptor.
void RecordFile::readWhole() const {
  std::string bytes(static_cast<size_t>(length_), '\0');
  size_t got = 0;
  if (int err = readAllAt(fd_, bytes, 0, got)) raise(errorNumberFromErrno(err), name_);
  bytes.resize(got);
  bytes_ = std::move(bytes);
  // The length follows the bytes actually got, so later copies stay inside bytes_ even if the file
  // shrank after the open.
  length_ = static_cast<long>(bytes_.size());
  ::close(fd_);
  // From here isOpen holds through whole_ alone.
  fd_ = -1;
  whole_ = true;
}

RecordFile::~RecordFile() { close(); }

// The member initialisers run first, so the close inside the assignment finds no descriptor to
// close.
RecordFile::RecordFile(RecordFile&& other) noexcept { *this = std::move(other); }

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    // The source gives up its descriptor; otherwise both objects would close the same one.
    fd_ = std::exchange(other.fd_, -1);
    recordLength_ = other.recordLength_;
    readOnly_ = other.readOnly_;
    whole_ = std::exchange(other.whole_, false);
    reads_ = other.reads_;
    length_ = other.length_;
    bytes_ = std::move(other.bytes_);
    name_ = std::move(other.name_);
  }
  return *this;
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  whole_ = false;
  bytes_.clear();
}

long RecordFile::length() const {
  if (!isOpen()) raise(kBadFileMode, "record file not open");
  // A writable file grows with write, so its length is asked of the system at each call.
  if (readOnly_) return length_;
  struct stat st;
  if (::fstat(fd_, &st) != 0) raise(errorNumberFromErrno(errno), name_);
  return static_cast<long>(st.st_size);
}

// The division drops a short last record: 7 bytes in records of 4 count as 1.
long RecordFile::recordCount() const { return length() / recordLength_; }

bool RecordFile::hasRecord(long n) const { return n >= 1 && n <= recordCount(); }

std::string RecordFile::readPadded(long n) const {
  if (!isOpen()) raise(kBadFileMode, "record file not open");
  if (n < 1 || n > kMaxRecord) raise(kBadRecordNumber, name_);
  std::string out(static_cast<size_t>(recordLength_), '\0');
  long offset = (n - 1) * recordLength_;
  // Reads 1 to 32 use the descriptor and the 33rd loads the file. The count advances only while a
  // read-only file is not yet in memory.
  if (readOnly_ && !whole_ && ++reads_ > kReadsBeforeWhole && length_ <= kWholeReadLimit) readWhole();
  if (whole_) {
    // With 7 bytes and records of 4, record 2 starts at offset 4 and copies 3 bytes; its last byte
    // stays zero.
    if (offset < length_)
      std::memcpy(out.data(), bytes_.data() + offset, static_cast<size_t>(std::min<long>(recordLength_, length_ - offset)));
    return out;
  }
  size_t got = 0;
  if (int err = readAllAt(fd_, out, static_cast<off_t>(offset), got)) raise(errorNumberFromErrno(err), name_);
  return out;
}

std::string RecordFile::read(long n) const {
  if (!hasRecord(n)) raise(kBadRecordNumber, name_ + " record " + std::to_string(n));
  return readPadded(n);
}

void RecordFile::write(long n, std::string_view bytes) {
  if (!isOpen()) raise(kBadFileMode, "record file not open");
  if (readOnly_) raise(kBadFileMode, name_ + " is open for reading");
  if (n < 1 || n > kMaxRecord) raise(kBadRecordNumber, name_);
  std::string rec(bytes.substr(0, static_cast<size_t>(recordLength_)));
  rec.resize(static_cast<size_t>(recordLength_), ' ');
  // The record number is widened before the multiplication, so the offset is computed in off_t.
  if (int err = writeAllAt(fd_, rec, static_cast<off_t>(n - 1) * recordLength_))
    raise(errorNumberFromErrno(err), name_);
}

}  // namespace wd
