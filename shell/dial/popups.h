// The pop-up boxes of the dialing screens: a box that opens from its centre,
// a cleared rectangle, the yes/no question and the entry-number prompt.
#pragma once

#include <string>
#include <string_view>

#include "shell/dial/directory_file.h"

namespace wd {

// Every key the dialing screens wait for; Escape ("\x1b") when none came for
// ten minutes, so an unattended desk leaves the directory.
std::string dialKey();

void iMenuBlo(int fg, int bg, int top, int left, int bottom, int right, int baseHz);
void iMenuBox(int fg, int bg, int top, int left, int bottom, int right);
bool iYesNo(std::string_view prompt, int row, int col, int fg, int bg);
// 1-9, or 11 for Escape. With the prompt flag the question is shown.
int iWhichEntry(bool prompt, const DirectoryFile& file, const DirectoryColours& colours);

}  // namespace wd
