// A navaid's frequency in the station's navaid record, and the DME channel
// paired with a VHF frequency.
#pragma once

#include <optional>

namespace wd::navimport {

// The record's frequency code (its three digits) and last digit.
struct FrequencyCode {
  int code = 0;
  char digit = '0';
};

// A VHF frequency in units of 10 kHz (11390 = 113.90 MHz): code = digits 2
// to 4, last digit = digit 5 (139 and '0'). Only 108.00 to 117.95 MHz on the
// 50 kHz raster has a code.
std::optional<FrequencyCode> vhfFrequencyCode(int tenKhz);

// An NDB frequency in kHz, as four digits: code = kHz / 10, last digit =
// kHz mod 10 (396 kHz: 39 and '6'). 10 to 2559 kHz have a code, never 0.
std::optional<FrequencyCode> ndbFrequencyCode(int khz);

// The DME channel number paired with a VHF frequency (10 kHz units) by the
// standard pairing: 108.00 MHz is 17X, 108.05 17Y, ... 112.25 59Y, 112.30
// 70X ... 117.95 126Y; 133.30-134.25 are 60-69, 134.40-135.95 are 1-16. The
// record holds the number only: X and Y share it. 0 off the pairing.
int pairedChannel(int tenKhz);

}  // namespace wd::navimport
