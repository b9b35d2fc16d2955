// DIAL, the record the shell hands a terminal program: the modem settings,
// the logon dialogue and the logon of the called entry, 331 bytes. It holds
// the password, so it is written with mode 0600 and removed after the call.
#pragma once

#include <string>
#include <string_view>

#include "shell/dial/directory_file.h"
#include "shell/dial/vendor_profiles.h"

namespace wd {

inline constexpr size_t kDialRecordLength = 331;

// "NBL" and the logon ID up to its first comma; without one its first six
// characters.
std::string logonUser(std::string_view logonId);
// The seven characters after the first comma; without one characters 8-14.
std::string logonPassword(std::string_view logonId);

// The dial command and the stored digits. An outside-line digit is stored
// only in the eight- and eleven-digit forms (". ..9-555-1234",
// "9-713-555-1234"): it is dialled with a pause, and a long number behind an
// outside line 9 or 8 gets its long-distance 1. Other numbers are dialled as
// stored.
std::string dialString(const DirectoryEntry& entry);

// The whole record for a call of an entry in a dial mode ("1" weather).
std::string dialRecord(const DirectoryEntry& entry, const VendorProfile& profile, std::string_view dialMode);

}  // namespace wd
