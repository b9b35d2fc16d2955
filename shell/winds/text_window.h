// A text window: a rectangle of the screen that is cleared in a colour and
// printed into line by line, scrolling forward (the line enters at the
// bottom) or backward (it enters at the top).
#pragma once

#include <cstdint>
#include <string_view>

namespace wd {

struct TextWindow {
  int top, left, bottom, right;
};

void clearWindow(const TextWindow& w, uint8_t attr);

// Scrolls the window by one row and prints the line, cut to the window's
// width, in the opened row.
void printScrolling(const TextWindow& w, std::string_view line, uint8_t attr, bool forward);

}  // namespace wd
