// RNAV routing: waypoints at least 30 nm apart along a direct course, each
// a DME fix off a nearby VOR of the candidate list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "navdb/navaid_list.h"
#include "planner/route/router_candidates.h"

namespace wd {

inline constexpr int kRnavWaypointsAutomatic = 14;
inline constexpr float kRnavReferenceRange = 368548;  // 199 nm

struct RnavWaypoint {
  std::string vor;
  long record = 0;    // the VOR's OMNI.RAF record
  float along = 0;    // metres from the departure
};

// The waypoints for a course of `distance` metres, at most `limit`; the
// reference VOR of each is the first candidate at or beyond the ideal
// position within 0.606061 spacings.
std::vector<RnavWaypoint> pickRnav(const CandidateList& candidates, float distance, int limit);

// "DDDRRRVVV": distance and magnetic radial blank-padded to 3, the VOR.
std::string rnavDmeText(int distanceNm, int radial, const std::string& vor);

// The DME text of a waypoint at (lat, lon) off its VOR; nothing when the VOR
// is beyond 199 nm. A damaged record is error 63.
std::optional<std::string> rnavDme(const NavaidList& list, const RnavWaypoint& w, float lat, float lon);

// The whole course as DME texts: pickRnav, then each waypoint placed along
// the departure's great circle (RNAVPOINT) and made a DME fix. `picked` says
// whether PICKRNAV found any.
std::vector<std::string> rnavCourse(const NavaidList& list, const DirectCourse& course, const CandidateList& candidates,
                                    int limit, bool& picked);

}  // namespace wd
