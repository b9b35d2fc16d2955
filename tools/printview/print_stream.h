// What an Epson-style dot-matrix printer makes of a job: the lines it prints,
// each a list of runs of characters in one print mode.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wd {

struct PrintMode {
  bool condensed = false;
  bool doubleWidth = false;
  bool operator==(const PrintMode&) const = default;
};

struct PrintRun {
  PrintMode mode;
  std::string text;  // printable CP437 bytes, one per character cell
  bool operator==(const PrintRun&) const = default;
};

struct PrintLine {
  std::vector<PrintRun> runs;
  bool endsPage = false;  // a form feed ended this line and its page
};

// Reads a print stream the way the printer does in its default mode:
//   ESC @        reset (condensed and double width off)
//   ESC x        any other escape: ESC and the byte after it are dropped
//   SI  0x0F     condensed on          DC2 0x12  condensed off
//   SO  0x0E     double width on for the rest of the line
//   DC4 0x14     double width off
//   LF, CR, CR LF  end a line (which also ends double width)
//   FF  0x0C     ends the line and the page
//   HT  0x09     blanks to the next multiple of 8 characters
// Bytes 0x80-0x9F are the same controls as 0x00-0x1F; other control bytes
// and DEL are ignored. A stream cut in the middle of a line keeps that line.
std::vector<PrintLine> parsePrintStream(std::string_view bytes);

// The characters of a line, as CP437 bytes, without their modes.
std::string lineText(const PrintLine& line);

}  // namespace wd
