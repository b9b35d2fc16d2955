#include "tools/navimport/data_cycle.h"

#include <cctype>
#include <chrono>
#include <cstdio>

namespace wd::navimport {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// AIRAC 2001 took effect on 2 January 2020; every cycle date is that day
// plus a multiple of 28 days.
constexpr sys_days kEpoch{std::chrono::year{2020} / std::chrono::January / 2};

}  // namespace

std::string dataCycle(std::string_view versionLine) {
  const std::string_view marker = "data cycle ";
  size_t at = versionLine.find(marker);
  if (at == std::string_view::npos) return {};
  std::string_view rest = versionLine.substr(at + marker.size());
  size_t n = 0;
  while (n < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[n])) || rest[n] == '.')) ++n;
  std::string cycle(rest.substr(0, n));
  // The 1100 layouts write the AIRAC form YYNN ("1710" is 2017.10).
  if (cycle.size() == 4 && cycle.find('.') == std::string::npos) cycle = "20" + cycle.substr(0, 2) + "." + cycle.substr(2);
  if (cycle.size() != 7 || cycle[4] != '.' || cycle.find('.', 5) != std::string::npos) return {};
  return cycle;
}

std::string cycleEffectiveDate(std::string_view cycle) {
  if (cycle.size() != 7 || cycle[4] != '.') return {};
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u})
    if (!std::isdigit(static_cast<unsigned char>(cycle[i]))) return {};
  int y = std::stoi(std::string(cycle.substr(0, 4)));
  int n = std::stoi(std::string(cycle.substr(5, 2)));
  if (y < 1901 || y > 2199 || n < 1) return {};

  // The first cycle date on or after 1 January of the year.
  sys_days jan1{std::chrono::year{y} / std::chrono::January / 1};
  long offset = (jan1 - kEpoch).count();
  long steps = offset >= 0 ? (offset + 27) / 28 : -((-offset) / 28);
  sys_days date = kEpoch + days{28 * steps + 28L * (n - 1)};
  year_month_day ymd{date};
  if (static_cast<int>(ymd.year()) != y) return {};  // the year has no such cycle
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02u-%02u-%04d", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(ymd.year()));
  return buf;
}

}  // namespace wd::navimport
