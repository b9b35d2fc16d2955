// Keys as the PC delivered them: one ASCII byte, or a zero byte followed by
// the scan code of an extended key.
#pragma once

#include <string>

namespace wd {

enum ScanCode : unsigned char {
  kScanShiftTab = 15,
  kScanF1 = 59,  // F1..F10 are 59..68
  kScanF10 = 68,
  kScanHome = 71,
  kScanUp = 72,
  kScanPageUp = 73,
  kScanLeft = 75,
  kScanRight = 77,
  kScanEnd = 79,
  kScanDown = 80,
  kScanPageDown = 81,
  kScanIns = 82,
  kScanDel = 83,
  kScanF11 = 133,  // the enhanced keyboard's; no program binds them
  kScanF12 = 134,
};

constexpr char kEnter = 13, kEsc = 27, kTab = 9, kBackspace = 8;

inline std::string extendedKey(unsigned char scan) { return std::string(1, '\0') + static_cast<char>(scan); }
inline std::string functionKey(int n) { return extendedKey(static_cast<unsigned char>(kScanF1 + n - 1)); }
inline bool isExtended(const std::string& key) { return key.size() == 2 && key[0] == '\0'; }

// The function key number 1-10 of a key, or 0.
inline int functionKeyNumber(const std::string& key) {
  if (!isExtended(key)) return 0;
  auto scan = static_cast<unsigned char>(key[1]);
  return scan >= kScanF1 && scan <= kScanF10 ? scan - kScanF1 + 1 : 0;
}

}  // namespace wd
