/*
 * Loops around the system's read and write calls until the whole transfer is done, the file ends
 * or a call fails with something other than EINTR. Progress is kept as a count, so a resumed call
 * starts right after the last byte moved.
 */
#include "common/fd_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace wd {

int writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

int writeAllAt(int fd, std::string_view bytes, off_t offset) {
  size_t done = 0;
  while (done < bytes.size()) {
    // With offset 100 and 30 bytes done, the next call writes at 130; the descriptor's own
    // position stays put.
    ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

int readAll(int fd, std::string& out, long length) {
  // Straight into the string, sized by the file's length: one read takes a
  // regular file whole, the next finds its end.
  struct stat st;
  if (length < 0) length = ::fstat(fd, &st) == 0 ? static_cast<long>(st.st_size) : 0;
  size_t have = out.size();
  // The extra byte leaves room for the read that finds the end: a 100-byte file fills 100 of 101,
  // and the next read returns 0 without growing the string.
  size_t want = have + (length > 0 ? static_cast<size_t>(length) + 1 : 4096);
  for (;;) {
    out.resize(want);
    ssize_t n = ::read(fd, out.data() + have, want - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int err = n < 0 ? errno : 0;
      // Cuts off the unused tail; bytes read before an error stay in out.
      out.resize(have);
      return err;
    }
    have += static_cast<size_t>(n);
    // A full buffer must grow, since a read of zero bytes would look like the end of the file.
    if (have == want) want += std::max<size_t>(want, 4096);
  }
}

int readAllAt(int fd, std::span<char> buffer, off_t offset, size_t& got) {
  got = 0;
  while (got < buffer.size()) {
    ssize_t n = ::pread(fd, buffer.data() + got, buffer.size() - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A file that ends early is no error; callers compare got with the buffer's size.
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return 0;
}

}  // namespace wd
