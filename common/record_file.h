// Fixed-length record files: record n starts at (n - 1) x record length.
#pragma once

#include <string>
#include <string_view>

namespace wd {

class RecordFile {
 public:
  enum class Access {
    kReadOnly,   // a missing file is error 53
    kReadWrite,  // created empty when missing, as the station's random files are
  };

  RecordFile() = default;
  // A new file is created with mode 0666 and the umask; files holding logon
  // secrets pass 0600: a new file is created with it and an existing one is
  // narrowed to it. A symbolic link in the file's place is refused (error
  // 75). A read-only file knows its length from its open, and one read
  // record by record many times is read whole once, so that its records
  // cost no system call.
  RecordFile(std::string_view designPath, int recordLength, Access access = Access::kReadWrite,
             unsigned mode = 0666);
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool isOpen() const { return fd_ >= 0 || whole_; }
  int recordLength() const { return recordLength_; }
  long length() const;          // bytes
  long recordCount() const;     // records that lie wholly in the file

  // True when record n lies wholly inside the file.
  bool hasRecord(long n) const;

  // Record n, which must lie wholly inside the file; otherwise error 63.
  std::string read(long n) const;

  // GET: record n as stored, zero-filled where it runs past the end of the
  // file (a short last record, or a record past the end). Numbers below 1 are
  // error 63.
  std::string readPadded(long n) const;

  // PUT: writes record n, blank-padded or cut to the record length.
  void write(long n, std::string_view bytes);

  void close();

 private:
  void readWhole() const;

  // Read-only files move from fd_ to bytes_ while they are read.
  mutable int fd_ = -1;
  int recordLength_ = 0;
  bool readOnly_ = false;
  mutable bool whole_ = false;  // read-only and held in bytes_
  mutable int reads_ = 0;
  mutable long length_ = 0;     // read-only: the length at the open
  mutable std::string bytes_;
  std::string name_;
};

}  // namespace wd
