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

// The navaid a DME route entry was measured from, for that fix's line of the
// navigation log.
struct CurrentNavaid {
  std::string state;      // 2 characters
  std::string name;       // 10 characters
  int16_t elevation = 0;  // feet
  std::string dmeText;    // the distance as typed, 3 characters, nautical miles
  float dmeMetres = 0;
};

struct Plan {
  int maxWaypoints = kMaxWaypoints;  // 20, or 30 for "Pure RNAV"
  int fixCount = 0;                  // fixes 1 .. fixCount
  int entryCount = 0;                // entries 1 .. entryCount resolved; a typed route has fixCount

  // The route as typed: the pilot's lines (1 .. 16) after the editor's word
  // interpretation, and the form's raw 33-byte rows as last processed (the
  // lines of RIMAGE).
  FixArray<std::string> typedLine;
  FixArray<std::string> routeImage;

  // Entry n: the typed line normalised ("ORD", "+V6", "*CHICAGO", "%KMDW",
  // "025270ORD", ...), replaced by its resolved text once resolved:
  //   "$" navaid, "<" airport, position, intersection or DME fix,
  //   "+" airway, "*" city.
  FixArray<std::string> entry;
  FixArray<std::string> asEntered;   // the typed text of an intersection or DME fix
  FixArray<float> latitude{};        // arc-seconds, north positive
  FixArray<float> longitude{};       // arc-seconds, west positive; 0 = unresolved
  FixArray<std::string> variation;   // two digits and E/W of a resolved navaid
  FixArray<std::string> fixKind;     // "+" airway or "*" city: not a position
  // On an airway entry: the fix where the next airway of its group joins it.
  FixArray<std::string> airwayLink;

  FixArray<float> legDistance{};     // metres, leg i from fix i to fix i + 1
  FixArray<float> legCourse{};       // true course, 0 < c <= 360
  FixArray<int16_t> legCourseRounded{};  // whole degrees, 360 for a course below 1

  // From the "*city" lines: "ROUTE: " + departure + "-" + destination.
  std::string departureText, destinationText;
  // The first and last fix lines as typed (city lines skipped).
  std::string departureFixText, destinationFixText;

  // Airways or DME entries in the route: the log shows magnetic headings.
  bool magneticHeadings = false;
  bool dmeEntries = false;  // a DME route entry ("025270ORD") is in the plan
  CurrentNavaid currentNavaid;  // set by the last DME route entry
  bool nameDmeStarted = false;  // NAMEDME holds this plan's DME fixes
  // Automatic routing (menu L): a fix not on file abandons the plan instead
  // of asking the pilot to define it.
  bool automaticRouting = false;

  // Departure/arrival procedures from the route form: "-[]STAR @ORD".
  std::string remark;

  // The last leg over the segment limit ("# 3  SEG>999nm"), kept for the
  // trip summary of the navigation log; empty when none.
  std::string segmentLimitMessage;
};

// The plan being built; every menu display starts an empty one.
inline Plan g_plan;

}  // namespace wd
