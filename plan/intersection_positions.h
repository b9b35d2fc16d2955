// The positions of named intersections from the intersection files, for
// many names at once: one pass over XSCTN.V, the first record of each name.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "navdb/xsctn_lookup.h"

namespace wd {

// Arc-seconds north and west, by name (blank-padded to 5 or not); names the
// file lacks, or holds as DME texts, are left out. A missing file is error
// 53, a damaged data record error 63.
std::unordered_map<std::string, Position> intersectionPositions(const std::vector<std::string>& names);

}  // namespace wd
