// The weather services by directory entry: which terminal program calls
// each, its logon dialogue, and the commands of a weather briefing. Entries
// 6 and 7 have none; 8 and 9 are called through the DUAT program.
#pragma once

#include <array>
#include <string>

namespace wd {

struct VendorProfile {
  std::string program;         // "" = no profile
  std::string logonPrompt;
  std::string passwordPrompt;
  std::string logoffText;
  std::string duplex;
  std::string network;
  // The briefing requests: prefix, identifier separator, identifiers per
  // group, commands 2-8 (index 2-8; 7 the area forecast, 8 the foreign
  // one), and the line that ends the route.
  std::string prefix;
  std::string separator;
  int groupSize = 0;
  std::array<std::string, 9> command;
  std::string routeTerminator;
};

inline constexpr int kFirstDuatEntry = 8;
inline constexpr const char* kRequestEnd = "~!";
inline constexpr const char* kDuatProgram = "FOX.EXE";

// The profile of entry 1-9 (an empty one for any other number).
const VendorProfile& vendorProfile(int entry);

}  // namespace wd
