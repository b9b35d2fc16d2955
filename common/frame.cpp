#include "common/frame.h"

#include <string>

#include "common/console.h"

namespace wd {

void drawFrame(int top, int left, int bottom, int right) {
  const auto bars = static_cast<size_t>(right - left - 1);
  printAt(top, left, "\xc9" + std::string(bars, '\xcd') + "\xbb");
  for (int row = top + 1; row < bottom; ++row) {
    printAt(row, left, "\xba");
    printAt(row, right, "\xba");
  }
  printAt(bottom, left, "\xc8" + std::string(bars, '\xcd') + "\xbc");
}

}  // namespace wd
