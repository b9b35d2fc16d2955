/*
 * Joins the parsed lines into UTF-8 text, converting them one at a time and marking page ends
 * between them.
 */
#include "tools/printview/print_text.h"

#include "common/cp437.h"

namespace wd {

std::string printText(const std::vector<PrintLine>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    out += cp437ToUtf8(lineText(lines[i]));
    out += '\n';
    if (lines[i].endsPage && i + 1 < lines.size()) {
      out += kFormFeedLine;
      out += '\n';
    }
  }
  return out;
}

}  // namespace wd
