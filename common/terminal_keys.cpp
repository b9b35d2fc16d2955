#include "common/terminal_keys.h"

#include "common/cp437.h"
#include "common/keys.h"

namespace wd {
namespace {

// Longer than any key; more is garbage and is dropped.
constexpr size_t kLongestSequence = 32;

TerminalKey taken(size_t length, std::string key = {}) { return {length, std::move(key)}; }

// "n" or "n;1": the number n of an unmodified key, else -1 (a modified key,
// such as Shift-F3, is no key of the PC's that a program expects).
int unmodifiedNumber(std::string_view params, int whenEmpty) {
  if (params.empty()) return whenEmpty;
  int n = 0;
  size_t i = 0;
  for (; i < params.size() && params[i] >= '0' && params[i] <= '9'; ++i) n = n * 10 + (params[i] - '0');
  if (i == 0 || n > 99) return -1;
  std::string_view rest = params.substr(i);
  return rest.empty() || rest == ";1" ? n : -1;
}

// ESC [ n ~: the editing keys and F1-F12 of the vt220 family.
std::string tildeKey(int n) {
  switch (n) {
    case 1: case 7: return extendedKey(kScanHome);
    case 2: return extendedKey(kScanIns);
    case 3: return extendedKey(kScanDel);
    case 4: case 8: return extendedKey(kScanEnd);
    case 5: return extendedKey(kScanPageUp);
    case 6: return extendedKey(kScanPageDown);
    case 11: case 12: case 13: case 14: case 15: return functionKey(n - 10);
    case 17: case 18: case 19: case 20: case 21: return functionKey(n - 11);
    case 23: return extendedKey(kScanF11);
    case 24: return extendedKey(kScanF12);
    default: return {};
  }
}

// The final letter of ESC [ or ESC O: cursor keys, Home, End and F1-F4.
std::string letterKey(char final) {
  switch (final) {
    case 'A': return extendedKey(kScanUp);
    case 'B': return extendedKey(kScanDown);
    case 'C': return extendedKey(kScanRight);
    case 'D': return extendedKey(kScanLeft);
    case 'H': return extendedKey(kScanHome);
    case 'F': return extendedKey(kScanEnd);
    case 'P': case 'Q': case 'R': case 'S': return functionKey(final - 'P' + 1);
    default: return {};
  }
}

// ESC [ or ESC O, parameters, intermediates, one final byte.
TerminalKey controlSequence(std::string_view bytes, bool complete) {
  const bool csi = bytes[1] == '[';
  if (csi && bytes.size() >= 3 && bytes[2] == '[') {  // the Linux console's F1-F5
    if (bytes.size() < 4) return complete ? taken(3) : taken(0);
    char c = bytes[3];
    return taken(4, c >= 'A' && c <= 'E' ? functionKey(c - 'A' + 1) : std::string());
  }
  size_t i = 2, paramsEnd = 2;
  while (i < bytes.size() && i < kLongestSequence) {
    auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x30 && c <= 0x3F && paramsEnd == i) {
      paramsEnd = ++i;
    } else if (c == '$' && csi && paramsEnd == i && i > 2) {
      return taken(i + 1);  // rxvt ends its shifted keys so: no final byte follows
    } else if (c >= 0x20 && c <= 0x2F) {
      ++i;
    } else if (c >= 0x40 && c <= 0x7E) {
      std::string_view params = bytes.substr(2, paramsEnd - 2);
      if (paramsEnd != i) return taken(i + 1);  // intermediates: no key
      char final = static_cast<char>(c);
      if (csi && final == '~') return taken(i + 1, tildeKey(unmodifiedNumber(params, -1)));
      if (csi && final == 'Z' && params.empty()) return taken(i + 1, extendedKey(kScanShiftTab));
      return taken(i + 1, unmodifiedNumber(params, 1) == 1 ? letterKey(final) : std::string());
    } else {
      return taken(i);  // broken off by a byte no sequence holds
    }
  }
  if (i >= kLongestSequence) return taken(i);
  if (i == 2 && complete) return taken(1, std::string(1, kEsc));  // Esc, then "[" or "O" typed
  return complete ? taken(i) : taken(0);
}

TerminalKey utf8Character(std::string_view bytes, bool complete) {
  auto lead = static_cast<unsigned char>(bytes[0]);
  size_t need = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
  if (need == 0) return taken(1);
  char32_t cp = lead & (0x7F >> need);
  for (size_t i = 1; i < need; ++i) {
    if (i >= bytes.size()) return complete ? taken(i) : taken(0);
    auto b = static_cast<unsigned char>(bytes[i]);
    if ((b & 0xC0) != 0x80) return taken(i);
    cp = (cp << 6) | (b & 0x3F);
  }
  bool overlong = (need == 3 && cp < 0x800) || (need == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return taken(need);
  int b = unicodeToCp437(cp);
  return taken(need, b > 0 ? std::string(1, static_cast<char>(b)) : std::string());
}

}  // namespace

TerminalKey decodeTerminalKey(std::string_view bytes, bool complete) {
  if (bytes.empty()) return {};
  auto b0 = static_cast<unsigned char>(bytes[0]);
  if (b0 == kEsc) {
    if (bytes.size() == 1) return complete ? taken(1, std::string(1, kEsc)) : taken(0);
    if (bytes[1] == '[' || bytes[1] == 'O') return controlSequence(bytes, complete);
    if (bytes[1] == kTab) return taken(2, extendedKey(kScanShiftTab));  // the Linux console's Shift-Tab
    // Esc typed ahead of another key: both count.
    return taken(1, std::string(1, kEsc));
  }
  if (b0 >= 0x80) return utf8Character(bytes, complete);
  if (b0 == 0) return taken(1);  // a zero byte would read as the start of an extended key
  if (b0 == '\r' || b0 == '\n') return taken(1, std::string(1, kEnter));
  if (b0 == 127) return taken(1, std::string(1, kBackspace));
  return taken(1, std::string(1, static_cast<char>(b0)));
}

}  // namespace wd
