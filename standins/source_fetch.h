// Where a stand-in of a terminal program takes its capture from: a text
// file of the station, or a winds-aloft or weather text product fetched over
// http or https within a time limit.
#pragma once

#include <optional>
#include <string>

namespace wd {

inline constexpr double kFetchSeconds = 20;
inline constexpr size_t kFetchMaxBytes = 4 << 20;

bool isUrl(const std::string& source);

// The text of a source; nullopt when it cannot be had (a missing file, an
// HTTP error, a time-out, an answer too large), with the reason in `why`.
std::optional<std::string> fetchSource(const std::string& source, std::string& why,
                                       double timeoutSeconds = kFetchSeconds);

// The source set for a stand-in key ("1" to "9", "M") and dial mode ("0"
// winds, "1" weather) in WXSOURCE.CFG, whose lines are: key, mode, source,
// separated by blanks ("#" starts a comment). "" when none is set.
std::string configuredSource(const std::string& key, const std::string& mode);

}  // namespace wd
