// Where the navigation database lives in the station directory.
#pragma once

namespace wd {

// The leading backslash makes these paths start at the root. File constants repeat the directory
// text, so a changed directory must be changed in each of them.
inline constexpr const char* kOmniDir = "\\WINGDESK.DIR\\OMNI";
inline constexpr const char* kOmniList = "\\WINGDESK.DIR\\OMNI\\OMNI.V";
inline constexpr const char* kOmniRaf = "\\WINGDESK.DIR\\OMNI\\OMNI.RAF";
inline constexpr const char* kOmniMag = "\\WINGDESK.DIR\\OMNI\\OMNI.MAG";

inline constexpr const char* kAirportDir = "\\WINGDESK.DIR\\AIRPORT";
inline constexpr const char* kAirportIds = "\\WINGDESK.DIR\\AIRPORT\\AIRPORT.ID";
inline constexpr const char* kAirportPositions = "\\WINGDESK.DIR\\AIRPORT\\AIRPORT.RRR";
inline constexpr const char* kAirportElevations = "\\WINGDESK.DIR\\AIRPORT\\AIRPORT.EEE";
inline constexpr const char* kAirportNames = "\\WINGDESK.DIR\\AIRPORT\\AIRPORT.SSS";

// The airway files sit in the station directory itself.
inline constexpr const char* kAirwayKeyList = "VICTORX.###";

// Lengths are in bytes and must match the files, since a wrong one misplaces every record after
// the first. A navaid takes 3 + 1 + 2 + 3 + 1 + 3 + 3 = 16.
inline constexpr int kNavaidRecordLength = 16;
// Two state, two elevation, one variation, one side, ten name and one marker byte.
inline constexpr int kStationRecordLength = 17;
inline constexpr int kAirportPositionLength = 6;
inline constexpr int kAirportElevationLength = 2;
inline constexpr int kAirportNameLength = 28;

}  // namespace wd
