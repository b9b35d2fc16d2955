// Reads a rectangle of the screen back as text, one entry per row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/box.h"

namespace wd {

// A row as the planner reads it: every byte below 32 or above 127 becomes a
// blank (the empty-word template, separators, pictures), then the leading
// blanks go. Trailing blanks stay: a word's length tells where it began.
std::string cleanText(std::string_view raw);

// raw[i] := the bytes of screen row box.firstRow + i, the box's columns;
// clean[i] := cleanText(raw[i]). Both are resized to the box's rows.
void readBox(const Box& box, std::vector<std::string>& raw, std::vector<std::string>& clean);

}  // namespace wd
