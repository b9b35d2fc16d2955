// The record lengths of the navigation database files (their names are in
// common/station_files.h).
#pragma once

#include "common/station_files.h"

namespace wd {

inline constexpr int kNavaidRecordLength = 16;
inline constexpr int kStationRecordLength = 17;
inline constexpr int kAirportPositionLength = 6;
inline constexpr int kAirportElevationLength = 2;
inline constexpr int kAirportNameLength = 28;

}  // namespace wd
