// The plan being built: its fixes in flight order and the legs between them.
// Arrays are indexed from 1 (fix i, and leg i from fix i to fix i + 1), as
// every routine of the planner counts them; index 0 is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace wd {

inline constexpr int kMaxWaypoints = 20;      // ordinary plans
inline constexpr int kMaxWaypointsRnav = 30;  // "Pure RNAV"
// The arrays hold maximum waypoints + 4 fixes; sized once for the larger.
inline constexpr int kPlanSlots = kMaxWaypointsRnav + 4;

template <typename T>
using FixArray = std::array<T, kPlanSlots + 1>;

// Route mode, the F9 toggle.
inline constexpr int kRhumb = 1;
inline constexpr int kGreatCircle = -1;

struct Plan {
  int maxWaypoints = kMaxWaypoints;  // 20, or 30 for "Pure RNAV"
  int fixCount = 0;                  // fixes 1 .. fixCount

  FixArray<std::string> entry;       // the typed line, later its resolved text
  FixArray<float> latitude{};        // arc-seconds, north positive
  FixArray<float> longitude{};       // arc-seconds, west positive; 0 = unresolved
  FixArray<std::string> variation;   // two digits and E/W of a resolved navaid
  FixArray<std::string> fixKind;     // "+" airway or "*" city: not a position

  FixArray<float> legDistance{};     // metres, leg i from fix i to fix i + 1
  FixArray<float> legCourse{};       // true course, 0 < c <= 360
  FixArray<int16_t> legCourseRounded{};  // whole degrees, 360 for a course below 1

  // The last leg over the segment limit ("# 3  SEG>999nm"), kept for the
  // trip summary of the navigation log; empty when none.
  std::string segmentLimitMessage;
};

}  // namespace wd
