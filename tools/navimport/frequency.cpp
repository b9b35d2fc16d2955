/*
 * Turns navaid frequencies into record codes and DME channels by integer arithmetic, with range
 * checks first.
 */
#include "tools/navimport/frequency.h"

namespace wd::navimport {

std::optional<FrequencyCode> vhfFrequencyCode(int tenKhz) {
  if (tenKhz < 10800 || tenKhz > 11795 || tenKhz % 5 != 0) return std::nullopt;
  return FrequencyCode{tenKhz / 10 % 1000, static_cast<char>('0' + tenKhz % 10)};
}

std::optional<FrequencyCode> ndbFrequencyCode(int khz) {
  if (khz < 10 || khz > 2559) return std::nullopt;
  return FrequencyCode{khz / 10, static_cast<char>('0' + khz % 10)};
}

int pairedChannel(int f) {
  if (f % 5 != 0) return 0;
  struct Band {
    int first, last, channel;
  } bands[] = {{10800, 11225, 17}, {11230, 11795, 70}, {13330, 13425, 60}, {13440, 13595, 1}};
  // Dividing by 10 drops the 50 kHz half step: 11390 gives 70 + 160 / 10 = 86, and 11395 gives 86
  // too.
  for (const Band& b : bands)
    if (f >= b.first && f <= b.last) return b.channel + (f - b.first) / 10;
  return 0;
}

}  // namespace wd::navimport
