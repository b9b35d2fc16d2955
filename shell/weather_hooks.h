// The winds-aloft and enroute-weather activities (the F10 and F9 keys, the
// alarm's winds runs and the "11" follow-up run). They need the dialing
// directory, the vendor sessions and the bulletin filing, which the shell
// does not have yet: until then each one returns at once, having done
// nothing, and callers behave as after a call that brought nothing.
#pragma once

#include <string_view>

namespace wd {

// The WINDS function: the directory in winds mode, then the filing. An
// alarm run passes its vendor digit as the pre-selected entry.
void windsAloftActivity(std::string_view preselectedEntry = {});

// The enroute weather for the last plan, with an optional pre-selected
// directory key (a vendor digit, or "W" to print the weather).
void enrouteWeatherActivity(std::string_view preselectedEntry = {});

}  // namespace wd
