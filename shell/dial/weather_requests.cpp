/*
 * Builds the request lines for a briefing in memory. Five lines, one per command, grow side by
 * side as identifiers are added, and are written out together when a group is full or the route
 * ends. The area forecasts follow, one request each.
 */
#include "shell/dial/weather_requests.h"

#include <array>

#include "common/errors.h"

namespace wd {
namespace {

// L1..L5 take commands 2, 5, 4, 6 and 3, and are written in that order.
constexpr std::array<int, 5> kLineCommands = {2, 5, 4, 6, 3};

}  // namespace

std::vector<std::string> weatherRequests(const VendorProfile& p, const std::vector<std::string>& idents,
                                         const std::vector<std::string>& domesticAreas,
                                         const std::vector<std::string>& foreignAreas) {
  if (idents.empty()) raise(kInputPastEnd, "ZULU.DAT");
  std::vector<std::string> out;
  std::array<std::string, 5> lines;
  auto start = [&](const std::string& x) {
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = p.prefix + p.command[kLineCommands[i]] + x;
  };
  // A command the profile leaves empty still has its line built, but it is dropped here.
  auto writeGroup = [&] {
    for (size_t i = 0; i < lines.size(); ++i)
      if (!p.command[kLineCommands[i]].empty()) out.push_back(lines[i] + kRequestEnd);
  };
  size_t next = 0;
  start(idents[next++]);
  bool pending = true;
  // Each group holds group size + 1 identifiers: the one it starts with and
  // group size more.
  for (int k = 1; next < idents.size(); ++k) {
    const std::string& x = idents[next++];
    for (std::string& l : lines) l += p.separator + x;
    // The starting identifier is not counted in k, so k need not be reset: with group size 4 the
    // groups close at k = 4, 8 and so on. Size 0 never closes one, and the whole route goes into a
    // single group.
    if (p.groupSize > 0 && k % p.groupSize == 0) {
      writeGroup();
      if (next < idents.size())
        start(idents[next++]);
      else
        pending = false;
    }
  }
  if (pending) writeGroup();
  for (const std::string& a : domesticAreas) out.push_back(p.prefix + p.command[7] + a + kRequestEnd);
  for (const std::string& a : foreignAreas) out.push_back(p.prefix + p.command[8] + a + kRequestEnd);
  return out;
}

}  // namespace wd
