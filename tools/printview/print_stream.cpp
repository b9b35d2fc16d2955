/*
 * Turns a printer's byte stream into lines of runs that share a mode. parsePrintStream sorts bytes
 * into characters and controls and drives Parser, where put extends the open line and endLine
 * stores it. Condensed carries over to the next line, double width does not.
 */
#include "tools/printview/print_stream.h"

#include <utility>

namespace wd {
namespace {

enum : unsigned char {
  kTab = 0x09,
  kLineFeed = 0x0A,
  kFormFeed = 0x0C,
  kCarriageReturn = 0x0D,
  kDoubleWidthOn = 0x0E,
  kCondensedOn = 0x0F,
  kCondensedOff = 0x12,
  kDoubleWidthOff = 0x14,
  kEscape = 0x1B,
  kDelete = 0x7F,
};

struct Parser {
  std::vector<PrintLine> lines;
  PrintLine line;
  PrintMode mode;
  // Counts characters over all runs of the open line, whatever their width; tabs measure from it.
  size_t lineChars = 0;
  // A CR ended the line and no character came since: an LF after it is
  // the same line end, and a second CR does nothing.
  bool returned = false;

  void put(char byte) {
    // A mode change takes effect with the next character, so switching back and forth leaves no
    // empty run.
    if (line.runs.empty() || line.runs.back().mode != mode) line.runs.push_back({mode, {}});
    line.runs.back().text.push_back(byte);
    ++lineChars;
    returned = false;
  }

  void endLine(bool endsPage) {
    line.endsPage = endsPage;
    lines.push_back(std::move(line));
    line = {};
    lineChars = 0;
    mode.doubleWidth = false;
  }
};

}  // namespace

std::vector<PrintLine> parsePrintStream(std::string_view bytes) {
  Parser p;
  for (size_t i = 0; i < bytes.size(); ++i) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    // The printer's default mode reads 0x80-0x9F as the controls 0x00-0x1F.
    unsigned char code = (byte >= 0x80 && byte <= 0x9F) ? static_cast<unsigned char>(byte - 0x80) : byte;
    if (code >= 0x20 && code != kDelete) {
      p.put(static_cast<char>(byte));
      continue;
    }
    switch (code) {
      case kCarriageReturn:
        // In CR CR LF the first CR ends the line, the second is skipped and the LF clears the
        // flag, so one more LF gives an empty line.
        if (!p.returned) p.endLine(false);
        p.returned = true;
        break;
      case kLineFeed:
        if (!p.returned) p.endLine(false);
        p.returned = false;
        break;
      case kFormFeed:
        p.endLine(true);
        p.returned = false;
        break;
      case kTab:
        // Writes at least one blank: after 2 characters it adds 6, after 8 it adds 8.
        do p.put(' ');
        while (p.lineChars % 8 != 0);
        break;
      case kCondensedOn: p.mode.condensed = true; break;
      case kCondensedOff: p.mode.condensed = false; break;
      case kDoubleWidthOn: p.mode.doubleWidth = true; break;
      case kDoubleWidthOff: p.mode.doubleWidth = false; break;
      case kEscape:
        if (i + 1 < bytes.size()) {
          // The byte is consumed here, so a form feed right after ESC ends no page.
          ++i;
          if (bytes[i] == '@') p.mode = {};
        }
        break;
      default:
        break;
    }
  }
  if (!p.line.runs.empty()) p.endLine(false);
  // A member is not moved implicitly on return.
  return std::move(p.lines);
}

std::string lineText(const PrintLine& line) {
  std::string text;
  for (const PrintRun& run : line.runs) text += run.text;
  return text;
}

}  // namespace wd
