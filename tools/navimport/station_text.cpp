/*
 * Converts UTF-8 or Latin-1 text to code page 437, one output byte per code point. stationText
 * tries decodeUtf8 on the whole text, falls back to taking each byte as a code point, then maps
 * the code points until the width is reached.
 */
#include "tools/navimport/station_text.h"

#include <vector>

#include "common/cp437.h"

namespace wd::navimport {
namespace {

// The code points of a valid UTF-8 text; false when it is not valid UTF-8.
bool decodeUtf8(std::string_view s, std::vector<char32_t>& out) {
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1f) : len == 3 ? (b & 0x0f) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
      unsigned char c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 2) return false;
      cp = (cp << 6) | (c & 0x3f);
    }
    // Refuses overlong forms and values past the end of Unicode: C0 AF decodes to 0x2F, which
    // needs a single byte.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10ffff)
      return false;
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return true;
}

}  // namespace

std::string stationText(std::string_view dataText, size_t width) {
  std::vector<char32_t> cps;
  if (!decodeUtf8(dataText, cps)) {
    // A failed decode leaves behind the code points read before the bad byte.
    cps.clear();
    for (char c : dataText) cps.push_back(static_cast<unsigned char>(c));
  }
  std::string out;
  for (char32_t cp : cps) {
    if (out.size() == width) break;
    int b = cp < 0x20 || cp == 0x7f ? -1 : unicodeToCp437(cp);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

}  // namespace wd::navimport
