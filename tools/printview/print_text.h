// A printed job as a plain UTF-8 text for reading on screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/printview/print_stream.h"

namespace wd {

// The line that stands for a form feed between two lines of the text.
inline constexpr std::string_view kFormFeedLine = "~~~~~~~~~~~~~~~~~~~~ form feed ~~~~~~~~~~~~~~~~~~~~";

// Every line as its characters and an LF; a form feed that has lines after
// it becomes kFormFeedLine.
std::string printText(const std::vector<PrintLine>& lines);

}  // namespace wd
