// Whole transfers on a file descriptor: short counts and interrupted calls
// are resumed, so callers see all or an error.
#pragma once

#include <sys/types.h>

#include <span>
#include <string>
#include <string_view>

namespace wd {

// Each returns 0, or the errno of the call that failed.
int writeAll(int fd, std::string_view bytes);
int writeAllAt(int fd, std::string_view bytes, off_t offset);
// Reads to the end of the file, appending to out; `length` is the file's
// length where the caller has it (-1: looked up here).
int readAll(int fd, std::string& out, long length = -1);
// Fills buffer from offset until it is full or the file ends; got is the
// count read.
int readAllAt(int fd, std::span<char> buffer, off_t offset, size_t& got);

}  // namespace wd
