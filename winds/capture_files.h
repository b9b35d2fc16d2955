// The capture files of the weather calls, kWindsCapture and kWeatherCapture
// (common/station_files.h): plain text written by the terminal programs.
#pragma once

#include <string_view>

#include "common/text_file.h"

namespace wd {

// Replaces a capture with the scrub stamp: an empty line, a rule of "-",
// "Scrubbed: " date " / " time " lcl / " zulu, and another rule.
void rewriteCaptureScrubbed(std::string_view path, std::string_view date, std::string_view time,
                            std::string_view zuluTime);

// The end block of a capture: a rule of "-", "Disconnect: " date " / " time
// " lcl / " zulu " <<<" the called entry's name (16 characters) ">>>", a
// notice and a rule of "=".
void appendDisconnectBlock(TextOutput& out, std::string_view date, std::string_view time,
                           std::string_view zuluTime, std::string_view entryName);

inline constexpr const char* kEndMarker = "<<END>>";

}  // namespace wd
