// Code page 437: the bytes of every screen and printer text, and the Unicode
// glyphs a terminal shows for them.
#pragma once

#include <string>
#include <string_view>

namespace wd {

// The glyph of a byte, including the pictures of the control bytes 1-31 and
// 127 (☺ ► ◄ ♣ ⌂ ...). Byte 0 maps to U+0000.
char32_t cp437ToUnicode(unsigned char byte);

// The byte that shows a glyph, or -1 when code page 437 has none.
int unicodeToCp437(char32_t glyph);

// A CP437 text written in UTF-8, for glyph literals in the source:
// cp437("◄A►") is the three bytes 0x11 'A' 0x10. Throws std::invalid_argument
// on a glyph the code page lacks or on malformed UTF-8.
std::string cp437(std::string_view utf8);

// A CP437 text as UTF-8, as a terminal shows it (byte 0 as a blank).
std::string cp437ToUtf8(std::string_view bytes);

// Appends one CP437 byte as cp437ToUtf8 gives it.
void appendCp437AsUtf8(std::string& out, unsigned char byte);

// Appends the UTF-8 encoding of one code point.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace wd
