// A call of a weather service: the hand-over record DIAL, for a briefing the
// request list WEATHER, the old capture deleted, the terminal program run
// and waited for, and DIAL removed again whatever happened.
#pragma once

#include <string>
#include <vector>

#include "shell/dial/directory_file.h"

namespace wd {

inline constexpr const char* kModemTitle = "MODEM  SOFTWARE";

// The argument vector of the call of an entry: the terminal program, the
// dial mode and the network (left out when the profile has none); for the
// DUAT entries FOX.EXE and the served alarm vendor with the entry digit.
std::vector<std::string> terminalCommand(int entry, const std::string& dialMode,
                                         const std::string& servedAlarmVendor);

// The identifiers of ZULU.DAT after its three header lines.
std::vector<std::string> routeIdentifiers();

// Calls entry n (1-9) of the directory in shell().dialMode.
void startVendorSession(int entry, const DirectoryEntry& record);

}  // namespace wd
