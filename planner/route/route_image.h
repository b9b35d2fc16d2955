// RIMAGE: the rows of the typed-route form as last processed, one 33-byte
// line each, for recalling the route into the form.
#pragma once

#include "common/station_files.h"

#include <string>
#include <vector>

namespace wd {


// Writes 16 lines: each row blank-padded or cut to 33 bytes (missing rows
// are the empty word). The bytes that end a text line or a text file (CR,
// LF, Ctrl-Z) cannot be typed into the form; should one be there, it is
// written as a blank so that every line reads back whole.
void saveImage(const std::vector<std::string>& rows);

// The 16 rows of RIMAGE, each line read whole (commas, quotes and leading
// blanks are part of it) and padded or cut to 33 bytes; lines the file does
// not have are the empty word. A missing file is error 53.
std::vector<std::string> readRouteImage();

}  // namespace wd
