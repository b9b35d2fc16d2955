// Drawing of the FLIGHT PLAN MENU and the box it sits in.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/box.h"

namespace wd {

// The menu's single-line frame in colour 11 on 0, filled with blanks; the
// current colour stays as it was.
void drawMenuFrame(const Box& box);

// Writes CP437 bytes at a position in colour f on b, glyphs as they are.
void showAt(int row, int col, std::string_view cp437Text, int foreground, int background);

// The whole menu screen (it also clears the keys and the per-plan state).
void showMenu();

// Item n (1..19) on its row in colour f on b, padded to the box.
void drawMenuRow(int item, int foreground, int background);

inline constexpr int kFirstItemRow = 3;
inline constexpr int kLastItemRow = 21;

}  // namespace wd
