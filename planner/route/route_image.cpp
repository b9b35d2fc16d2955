/*
 * Stores the typed-route form as a text file of kMaxRouteWords fixed-width lines and reads it
 * back, filling in whatever rows are missing.
 */
#include "planner/route/route_image.h"

#include "common/numbers.h"
#include "common/text_file.h"
#include "planner/route/route_word.h"

namespace wd {
namespace {

std::string imageLine(std::string row) {
  // Padded or cut first; the replacement below is one byte for one, so the width stays
  // kRouteWordLength.
  row = padRight(row, kRouteWordLength);
  for (char& c : row)
    if (c == '\r' || c == '\n' || c == '\x1a') c = ' ';
  return row;
}

}  // namespace

void saveImage(const std::vector<std::string>& rows) {
  TextOutput out(kRouteImageFile);
  for (size_t i = 0; i < static_cast<size_t>(kMaxRouteWords); ++i)
    out.printLine(imageLine(i < rows.size() ? rows[i] : emptyRouteWord()));
  out.close();
}

std::vector<std::string> readRouteImage() {
  TextInput in(kRouteImageFile);
  std::vector<std::string> rows;
  for (int i = 0; i < kMaxRouteWords; ++i)
    rows.push_back(in.eof() ? emptyRouteWord() : padRight(in.readLine(), kRouteWordLength));
  return rows;
}

}  // namespace wd
