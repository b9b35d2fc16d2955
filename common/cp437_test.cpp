/*
 * Checks the code page conversions on chosen glyphs, on a round trip of all 256 bytes, and on
 * literals, including those that must be refused.
 */
#include "common/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace wd {
namespace {

TEST(Cp437, GlyphsOfControlBytesAndHighHalf) {
  struct Case {
    unsigned char byte;
    char32_t glyph;
  } cases[] = {{1, U'☺'},   {5, U'♣'},   {15, U'☼'},  {16, U'►'},  {17, U'◄'},  {23, U'↨'},
               {25, U'↓'},  {127, U'⌂'}, {0x9D, U'¥'}, {0xAE, U'«'}, {0xAF, U'»'}, {0xB3, U'│'},
               {0xCD, U'═'}, {0xDB, U'█'}, {0xE1, U'ß'}, {0xED, U'φ'}, {0xFE, U'■'}, {'A', U'A'}};
  // The cast prints the byte as a number, not as a character.
  for (const auto& c : cases) EXPECT_EQ(cp437ToUnicode(c.byte), c.glyph) << int(c.byte);
}

TEST(Cp437, EveryByteHasItsOwnGlyphAndMapsBack) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    char32_t g = cp437ToUnicode(static_cast<unsigned char>(b));
    // Two bytes with one glyph would leave the reverse lookup without a single answer.
    EXPECT_TRUE(seen.insert(g).second) << "byte " << b << " shares a glyph";
    EXPECT_EQ(unicodeToCp437(g), b) << "glyph of byte " << b;
  }
}

TEST(Cp437, LiteralsConvertFromUtf8AndBack) {
  // The literal is split because A is a hex digit and would be read into the \x11 escape.
  EXPECT_EQ(cp437("◄A►"), std::string("\x11" "A\x10"));
  EXPECT_EQ(cp437("ÆÄIntersection/DMEfix suplmnt:ö"),
            std::string("\x92\x8EIntersection/DMEfix suplmnt:\x94"));
  EXPECT_EQ(cp437("\r\x1b"), std::string("\r\x1b"));  // ASCII controls pass through
  // The explicit length keeps the zero byte in the string.
  EXPECT_EQ(cp437ToUtf8(std::string("\x10\xCD\x00", 3)), "►═ ");
  EXPECT_THROW(cp437("€"), std::invalid_argument);
  EXPECT_THROW(cp437("\xE2\x96"), std::invalid_argument);
}

}  // namespace
}  // namespace wd
