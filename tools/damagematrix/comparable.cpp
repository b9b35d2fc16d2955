#include "tools/damagematrix/comparable.h"

#include <cstdlib>

#include "common/station_files.h"

namespace wd::matrix {

namespace {

// The set record's head: a title line, the member count, then one line per
// member of mode, length, inode and name; the inode becomes "-".
std::string withoutInodes(const std::string& bytes) {
  size_t pos = bytes.find("\r\n");
  if (pos == std::string::npos) return bytes;
  pos += 2;
  size_t end = bytes.find("\r\n", pos);
  if (end == std::string::npos) return bytes;
  const long count = std::strtol(bytes.c_str() + pos, nullptr, 10);
  std::string out = bytes.substr(0, end + 2);
  pos = end + 2;
  for (long i = 0; i < count; ++i) {
    end = bytes.find("\r\n", pos);
    if (end == std::string::npos) break;
    const std::string line = bytes.substr(pos, end - pos);
    const size_t a = line.find(' ');
    const size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
    const size_t c = b == std::string::npos ? b : line.find(' ', b + 1);
    out += c == std::string::npos ? line : line.substr(0, b + 1) + "-" + line.substr(c);
    out += "\r\n";
    pos = end + 2;
  }
  return out + bytes.substr(pos);
}

}  // namespace

std::string comparableBytes(const std::string& path, const std::string& bytes) {
  if (path == kFileSetDone || path == kFileSetPending) return withoutInodes(bytes);
  return bytes;
}

}  // namespace wd::matrix
