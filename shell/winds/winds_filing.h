// Filing a winds capture: FBOW1.DAT read line by line, each station line cut
// by its bulletin layout and stored in the station's WINDSALO record, the
// header record written, and the winds copied on to the dependent navaids.
#pragma once

#include <string>

#include "shell/state/screen_routines.h"  // kWindsNotReceived

namespace wd {

// The whole filing, after the directory's winds call (windsFetched,
// windsFromEntry, lastEntry, needsScrub of the shell state). Draws on the
// banner screen, waits for no key, and leaves the status texts set.
void fileWinds();

// The valid time of the bulletin filed, with EXPIRED before it once its use
// period has ended; "" when the table holds none.
std::string currentWindsNote();

}  // namespace wd
