// WEATHER, the list of briefing requests a terminal program sends: the
// route's identifiers in groups, one line per command, then the chosen area
// forecasts.
#pragma once

#include <string>
#include <vector>

#include "shell/dial/vendor_profiles.h"

namespace wd {

// The request lines (without line ends) for the route identifiers of
// ZULU.DAT, the last of which is the profile's route terminator when it has
// one. No identifier at all is error 62, as reading past the end.
std::vector<std::string> weatherRequests(const VendorProfile& profile, const std::vector<std::string>& idents,
                                         const std::vector<std::string>& domesticAreas,
                                         const std::vector<std::string>& foreignAreas);

}  // namespace wd
