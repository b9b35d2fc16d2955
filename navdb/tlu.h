// The identifier search shared by the planner and the shell.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wd {

// Examines list[first] .. list[last] in ascending order and returns the index
// of the first entry that matches key, or 0 when none does or last < first.
// With m = 0 an entry matches when it equals key; with m > 0 only the first
// min(m, key length) characters are compared. The range is clipped to the
// list, so a bad range never reads outside it; index 0 is never examined,
// since 0 means "none".
int tlu(int m, std::string_view key, std::span<const std::string> list, int first, int last);

}  // namespace wd
