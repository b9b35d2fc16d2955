/*
 * Blanks a rectangle of the screen and scrolls lines through it in either direction.
 */
#include "shell/winds/text_window.h"

#include <string>

#include "common/console.h"
#include "common/screen.h"

namespace wd {

void clearWindow(const TextWindow& w, uint8_t attr) {
  // Both edges belong to the window: columns 5 to 10 need 6 blanks.
  std::string blanks(static_cast<size_t>(w.right - w.left + 1), ' ');
  for (int row = w.top; row <= w.bottom; ++row) putText(screen(), row, w.left, blanks, attr);
}

void printScrolling(const TextWindow& w, std::string_view line, uint8_t attr, bool forward) {
  if (forward)
    scrollUp(screen(), w.top, w.left, w.bottom, w.right, 1, attr);
  else
    scrollDown(screen(), w.top, w.left, w.bottom, w.right, 1, attr);
  // The cut keeps a long line from overwriting the screen to the right of the window.
  putText(screen(), forward ? w.bottom : w.top, w.left, line.substr(0, static_cast<size_t>(w.right - w.left + 1)),
          attr);
}

}  // namespace wd
