/*
 * Checks parsePrintStream by comparing text: describe writes the parsed lines as a string, so a
 * case is just input bytes and the expected string. The table covers line ends, modes, page ends,
 * tabs, ignored bytes and cut streams. A last test takes one line with many mode changes and also
 * checks lineText on it.
 */
#include "tools/printview/print_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace wd {
namespace {

// One text line per printed line: each run as its mode (p pica, c condensed,
// d double width, cd both) and its characters; "<FF>" marks a page end.
std::string describe(std::string_view bytes) {
  std::string out;
  for (const PrintLine& line : parsePrintStream(bytes)) {
    for (size_t i = 0; i < line.runs.size(); ++i) {
      const PrintRun& run = line.runs[i];
      if (i > 0) out += ' ';
      out += run.mode.condensed ? (run.mode.doubleWidth ? "cd:" : "c:") : (run.mode.doubleWidth ? "d:" : "p:");
      out += run.text;
    }
    // A line without runs comes out as a bare line end, or as a bare <FF> when a form feed ended
    // it.
    out += line.endsPage ? "<FF>\n" : "\n";
  }
  return out;
}

// lines is what describe must return for bytes; name labels a failure. The case with a zero byte
// passes its length, 9, because a plain literal would stop at the zero.
struct Case {
  const char* name;
  std::string bytes;
  std::string lines;
};

// Literals are split after many hex escapes because an escape takes in all hex digits that follow:
// "\x0F" joined to "ab" in one literal would be read as a single, too large value. In "modes
// between CR and LF" the 0x0F adds no character, so the LF still belongs to the CR and b follows
// without an empty line.
TEST(PrintStreamTest, ModesLineEndsAndPages) {
  const Case cases[] = {
      {"empty stream", "", ""},
      {"CR LF line ends", "ABC\r\nD\r\n", "p:ABC\np:D\n"},
      {"LF line ends", "A\nB\n", "p:A\np:B\n"},
      {"empty lines", "A\r\n\r\n\nB\r\n", "p:A\n\n\np:B\n"},
      {"lone CR starts a new line", "a\rb\r\n", "p:a\np:b\n"},
      {"CR CR LF is one line end", "a\r\r\nb\r\n", "p:a\np:b\n"},
      {"modes between CR and LF", "a\r\x0F\nb\r\n", "p:a\nc:b\n"},
      {"condensed on and off", "\x0F" "ab\x12" "cd\r\n", "c:ab p:cd\n"},
      {"condensed lasts over lines", "\x0F" "a\r\nb\r\n\x12" "c\r\n", "c:a\nc:b\np:c\n"},
      {"double width to end of line", "a\x0E" "bc\r\nd\r\n", "p:a d:bc\np:d\n"},
      {"double width ends at LF", "\x0E" "a\nb\n", "d:a\np:b\n"},
      {"DC4 ends double width", "\x0E" "ab\x14" "c\r\n", "d:ab p:c\n"},
      {"double width in condensed", "\x0F" "a\x0E" "b\r\nc\r\n", "c:a cd:b\nc:c\n"},
      {"reset", "\x0F\x0E" "a\x1B@b\r\n", "cd:a p:b\n"},
      {"reset at the start of a job", "\x1B@" "A\r\n", "p:A\n"},
      {"bit-7 markers", "\x8F" "a\x8E" "b\x92" "c\x94" "d\r\n", "c:a cd:b d:c p:d\n"},
      {"bit-7 line feed and escape", "a\x8A" "\x0F" "b\x9B@c\x8D\x8A", "p:a\nc:b p:c\n"},
      {"form feed ends line and page", "a\x0C" "b\r\n", "p:a<FF>\np:b\n"},
      {"form feed after a line end", "a\r\n\x0C", "p:a\n<FF>\n"},
      {"bit-7 form feed", "a\x8C" "b", "p:a<FF>\np:b\n"},
      {"form feed ends double width", "\x0E" "a\x0C" "b", "d:a<FF>\np:b\n"},
      {"box glyphs are printed", "\xC9\xCD\xBB\r\n\xBA \xB3\r\n", "p:\xC9\xCD\xBB\np:\xBA \xB3\n"},
      {"high bytes above the controls", "\xA0\xE9\xFF\r\n", "p:\xA0\xE9\xFF\n"},
      {"cut in the middle of a line", "a\r\nbc", "p:a\np:bc\n"},
      {"cut in double width", "a\x0E" "b", "p:a d:b\n"},
      {"cut inside an escape", "a\x1B", "p:a\n"},
      {"other escapes are dropped", "\x1B" "Ea\x1B" "Fb\r\n", "p:ab\n"},
      {"other controls ignored", std::string("a\x07\x00\x7F" "b\x18\x08\r\n", 9), "p:ab\n"},
      {"tab to the next 8", "ab\tc\t\r\n", "p:ab      c       \n"},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(c.bytes), c.lines) << c.name;
}

TEST(PrintStreamTest, FixLineOfTheNavigationLog) {
  // After 0x8F condensed joins the double width already on, giving the cd run. The second 0x94 in
  // a row changes nothing, so "-------|" and "012|" stay in one run.
  std::string bytes =
      "\x0F" "        \x0E\x92" "ORD\x8F {   -   }\x94-------|\x94" "012|\x8E" " 12-  0\x94|";
  // The identifier is printed double width in pica, the rest condensed.
  ASSERT_EQ(describe(bytes), "c:         d:ORD cd: {   -   } c:-------|012| cd: 12-  0 c:|\n");
  EXPECT_EQ(lineText(parsePrintStream(bytes)[0]), "        ORD {   -   }-------|012| 12-  0|");
}

}  // namespace
}  // namespace wd
