// The winds-aloft and enroute-weather activities (the F10 and F9 keys, the
// alarm's winds runs and the "11" follow-up run): the dialing directory, the
// call it makes, and the filing of what the call captured.
#pragma once

#include <string>
#include <string_view>

#include "shell/state/screen_routines.h"  // kWeatherNotReceived

namespace wd {

// What F10 and F9 do before the directory opens: the status message
// cleared, the keys off, no alarm served, the zulu time fresh.
void weatherPreamble();

// The WINDS function: the directory in winds mode, then the filing. An
// alarm run passes its vendor digit as the pre-selected entry. True when
// winds were filed.
bool windsAloftActivity(std::string_view preselectedEntry = {});

// The enroute weather for the last plan, with an optional pre-selected
// directory key (a vendor digit, or "W" to print the weather). True when a
// call brought a briefing and it was filed.
bool enrouteWeatherActivity(std::string_view preselectedEntry = {});

// Lists the waypoints of PLANOMNI in the plan box and writes the route file
// ZULU.DAT; returns the plan's route text.
std::string showPlanAndWriteRoute();

}  // namespace wd
