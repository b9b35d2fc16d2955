// Free text of the data (names) in the station's code page.
#pragma once

#include <string>
#include <string_view>

namespace wd::navimport {

// The text in code page 437: read as UTF-8 when it is valid UTF-8, else as
// Latin-1 (the data holds both); a character the code page lacks, or a
// control character, becomes "?". Then cut to width.
std::string stationText(std::string_view dataText, size_t width);

}  // namespace wd::navimport
