// The station's sphere: great-circle and rhumb legs, bearings and the
// position text, shared by the planner, the importer and the chart. Positions
// are arc-seconds, north and west positive. Arithmetic runs in double;
// results are stored as single, as the plan keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wd {

inline constexpr double kRadiansPerArcsec = 4.848137E-06;
inline constexpr double kRadiansPerDegree = 0.0174533;
inline constexpr double kRadiansPerArcsecD = 0.0174533 / 3600;
inline constexpr double kDegreesPerRadian = 57.29577951;
inline constexpr double kDegreesPerRadianGc = 57.295779;
inline constexpr double kMetresPerArcsec = 30.8666668;  // 1852 / 60
inline constexpr double kEarthRadius = 30.8666668 * 3600 * 57.29577951;  // metres
inline constexpr float kMetresPerNm = 1852;
inline constexpr float kArcsec90 = 324000;
inline constexpr double kTiny = 1E-18;
inline constexpr float kSixtyNm = 111120;
inline constexpr float kSegmentLimit = 1850148;     // 999 nm
inline constexpr float kNoSegmentLimit = 91850148.0f;  // single, as the planner holds it
inline constexpr float kHalfNm = 926;  // shorter legs keep their true course

struct Leg {
  float distance = 0;  // metres
  float course = 0;    // true, degrees, 0 < c <= 360
};

Leg greatCircleLeg(float lat1, float lon1, float lat2, float lon2);
Leg rhumbLeg(float lat1, float lon1, float lat2, float lon2);

// 360 for a course below 1, else the course rounded to the nearest degree.
int16_t roundedCourse(float course);

// A leg's course for a log with magnetic headings: a leg longer than 926 m
// gets the start fix's variation (two digits and E/W) applied true to
// magnetic; a shorter one keeps its true course.
int magneticCourse(int course, float legMetres, std::string_view variation);

// vartext characters 7-8 are the degrees and 9 "E" or "W"; sign +1 converts
// magnetic to true, -1 true to magnetic. Any other letter leaves the bearing
// as it is.
void applyVar(std::string_view vartext, int& bearing, int sign);

// One step into 0..360: below 0 gains 360, above 360 loses 360.
void norm360(int& bearing);

// Moves lat/lon along the true course (degrees) over distance metres.
void destPoint(float& lon, float& lat, float distance, float course);

// The 13-character position text: DDMMSS then DDDMMSS, degrees blank-padded.
std::string latLonText(float lon, float lat);

}  // namespace wd
