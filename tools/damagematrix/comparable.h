// A station file's bytes as two runs on two station directories can be
// compared: the plan files' set record names each member by its inode,
// which differs from one directory to the next however alike the runs.
#pragma once

#include <string>

namespace wd::matrix {

std::string comparableBytes(const std::string& path, const std::string& bytes);

}  // namespace wd::matrix
