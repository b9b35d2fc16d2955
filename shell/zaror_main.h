// The station shell's program entry.
#pragma once

#include <string>

namespace wd {

int zarorMain(const std::string& commandTail);

}  // namespace wd
