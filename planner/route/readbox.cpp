/*
 * Copies a screen rectangle row by row, keeping the exact bytes in raw and a cleaned text in
 * clean, so that entry i of both stands for the same row.
 */
#include "planner/route/readbox.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/screen.h"

namespace wd {

std::string cleanText(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (char ch : raw) {
    auto b = static_cast<unsigned char>(ch);
    char shown = b < 32 || b > 127 ? ' ' : ch;
    // Tested after the replacement, so a leading picture byte is dropped like a blank:
    // "\x16\x16ORD\x16" becomes "ORD ".
    if (out.empty() && shown == ' ') continue;
    out += shown;
  }
  return out;
}

void readBox(const Box& box, std::vector<std::string>& raw, std::vector<std::string>& clean) {
  if (!box.onScreen()) raise(kIllegalFunctionCall, "READBOX");
  size_t rows = static_cast<size_t>(box.rows());
  raw.resize(rows);
  clean.resize(rows);
  for (size_t i = 0; i < rows; ++i) {
    raw[i] = rowText(screen(), box.firstRow + static_cast<int>(i), box.firstCol, box.lastCol);
    clean[i] = cleanText(raw[i]);
  }
}

}  // namespace wd
