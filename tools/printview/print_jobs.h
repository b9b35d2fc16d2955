// The jobs of a printer file such as PRINTER.OUT, where the station appends
// job after job with nothing between them.
#pragma once

#include <string_view>
#include <vector>

namespace wd {

// A job starts with the printer reset ESC @ (the first bytes of every log
// the planner prints) or after the form feed byte 0x0C that ended the job
// before it. Jobs of nothing but line ends are dropped.
std::vector<std::string_view> splitPrintJobs(std::string_view bytes);

}  // namespace wd
