/*
 * Turns a bulletin line's groups into stored winds. storeStation runs convertGroup over the line's
 * slots, from the highest down, on the caller's copy of the record, then writes that copy whole. A
 * group that convertGroup refuses leaves its slot as the caller read it, so old data goes back
 * unchanged.
 */
#include "winds/store_station.h"

#include <string>

#include "common/numbers.h"

namespace wd {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool digits(std::string_view s) {
  for (char c : s)
    if (!isDigit(c)) return false;
  return true;
}

// "+05", "-45", or blanks when the level reports none ("-" and two blanks
// is a high level sent without its temperature).
bool temperatureOf(std::string_view g, std::string& out) {
  std::string t = padRight(mid(g, 5, 3), 3);
  if (t == "   " || t == "-  ") {
    out = "   ";
    return true;
  }
  out = t;
  return (t[0] == '+' || t[0] == '-') && digits(t.substr(1));
}

}  // namespace

bool convertGroup(std::string_view g, WindsSlot& slot) {
  if (g.size() < 4 || g.substr(0, 2) == "  ") return false;
  std::string_view wind = g.substr(0, 4);
  if (!digits(wind)) return false;
  std::string temperature;
  if (!temperatureOf(g, temperature)) return false;
  // The first two digits are tens of degrees: "3126+00" has code 31 and is stored as 310, 26, +00,
  // while "7315-45" has 73 - 50 = 23, so 230 and 115.
  int code = (wind[0] - '0') * 10 + (wind[1] - '0');
  std::string speed(wind.substr(2, 2));
  if (code == 99) {
    slot = {"000", "000", temperature};
  } else if (code <= 36) {
    slot = {std::string(wind.substr(0, 2)) + "0", speed, temperature};
  } else if (code >= 50 && code <= 86) {
    // 100 kt and more: the direction code carries 50 more.
    slot = {std::to_string((code - 50) * 10), "1" + speed, temperature};
  } else {
    return false;
  }
  return true;
}

bool storeStation(WindsStore& store, long record, WindsRecord& held, int highSlot, int lowSlot,
                  const SlotGroups& groups, bool firstLineWins) {
  // Tested before the loop, so a dropped line changes neither held nor the file.
  if (firstLineWins && held[static_cast<size_t>(highSlot - 1)].direction != "   ") return false;
  for (int slot = highSlot; slot >= lowSlot; --slot)
    convertGroup(groups[static_cast<size_t>(slot - 1)], held[static_cast<size_t>(slot - 1)]);
  store.writeRecord(record, held);
  return true;
}

}  // namespace wd
