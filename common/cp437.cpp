/*
 * Translates between code page 437 bytes and Unicode, both ways from the same two glyph tables, so
 * the directions cannot drift apart. Literals go from UTF-8 through code points to bytes and are
 * refused with an exception when a step fails; screen bytes go through glyphs to UTF-8, where
 * every byte has a result. The reverse lookup table is built from the forward ones on first use
 * and only read afterwards.
 */
#include "common/cp437.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace wd {
namespace {

constexpr char16_t kLow[32] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by the byte minus 128: 0xE1 is entry 97, U+00DF.
constexpr char16_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Glyph to byte for everything outside ASCII, sorted by glyph.
const std::array<std::pair<char32_t, unsigned char>, 161>& reverseTable() {
  static const auto table = [] {
    std::array<std::pair<char32_t, unsigned char>, 161> t{};
    // The 31 control pictures, byte 127 and the 128 high bytes fill the 161 slots exactly. Byte 0
    // stays out, as unicodeToCp437 answers it before searching.
    size_t n = 0;
    for (int b = 1; b < 32; ++b) t[n++] = {kLow[b], static_cast<unsigned char>(b)};
    t[n++] = {0x2302, 127};
    for (int b = 0; b < 128; ++b) t[n++] = {kHigh[b], static_cast<unsigned char>(128 + b)};
    // Pairs compare by glyph first, the order the binary search relies on.
    std::sort(t.begin(), t.end());
    return t;
  }();
  return table;
}

}  // namespace

char32_t cp437ToUnicode(unsigned char byte) {
  if (byte < 32) return kLow[byte];
  if (byte == 127) return 0x2302;
  if (byte < 128) return byte;
  return kHigh[byte - 128];
}

int unicodeToCp437(char32_t glyph) {
  // Code point 127 is kept out of this shortcut because byte 127 shows U+2302; it passes through
  // further down as a control.
  if (glyph < 127 && glyph >= 32) return static_cast<int>(glyph);
  if (glyph == 0) return 0;
  const auto& t = reverseTable();
  // Zero is the lowest byte value, so the search lands on the glyph's own pair whatever its byte:
  // U+25BA finds the pair with 16.
  auto it = std::lower_bound(t.begin(), t.end(), std::make_pair(glyph, static_cast<unsigned char>(0)));
  if (it != t.end() && it->first == glyph) return it->second;
  // Plain ASCII controls stand for themselves, so "\r" and "\x1b" pass through.
  if (glyph < 32 || glyph == 127) return static_cast<int>(glyph);
  return -1;
}

// U+25BA takes the three-byte branch: 0xE0|0x02, 0x80|0x16, 0x80|0x3A, that is E2 96 BA.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string cp437(std::string_view utf8) {
  std::string out;
  // Each code point becomes one byte, so the result never outgrows the input.
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t cp;
    size_t len;
    if (lead < 0x80) {
      cp = lead;
      len = 1;
    } else if ((lead & 0xE0) == 0xC0) {
      cp = lead & 0x1F;
      len = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      cp = lead & 0x0F;
      len = 3;
    } else if ((lead & 0xF8) == 0xF0) {
      cp = lead & 0x07;
      len = 4;
    } else {
      // A continuation byte in lead position, or a byte of 0xF8 and above, ends up here.
      throw std::invalid_argument("malformed UTF-8");
    }
    // Must come before the loop: a three-byte lead with two bytes left would make it index past
    // the view.
    if (i + len > utf8.size()) throw std::invalid_argument("truncated UTF-8");
    for (size_t k = 1; k < len; ++k) {
      auto cont = static_cast<unsigned char>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) throw std::invalid_argument("malformed UTF-8");
      cp = (cp << 6) | (cont & 0x3F);
    }
    int b = unicodeToCp437(cp);
    if (b < 0) throw std::invalid_argument("glyph not in code page 437");
    out += static_cast<char>(b);
    i += len;
  }
  return out;
}

std::string cp437ToUtf8(std::string_view bytes) {
  std::string out;
  // Just a starting size: line-drawing glyphs take three bytes each, and the string grows if
  // needed.
  out.reserve(bytes.size() * 2);
  for (char c : bytes) appendCp437AsUtf8(out, static_cast<unsigned char>(c));
  return out;
}

void appendCp437AsUtf8(std::string& out, unsigned char byte) {
  // Printable ASCII is its own glyph; text is mostly that.
  if (byte >= 0x20 && byte < 0x7f) {
    out += static_cast<char>(byte);
    return;
  }
  char32_t g = cp437ToUnicode(byte);
  appendUtf8(out, g == 0 ? U' ' : g);
}

}  // namespace wd
