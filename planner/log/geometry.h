// The plan's legs: distances and courses of every leg in the route mode, the
// segment limit and magnetic courses (the sphere itself is navdb/sphere.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "navdb/sphere.h"
#include "planner/plan.h"

namespace wd {

// "#" + leg number in print form + " SEG>999nm".
std::string segmentLimitText(int leg);

// Legs 1 .. fixCount - 1 in the route mode (kRhumb, else great circle). A
// leg from or to an unresolved fix (longitude 0), or from an airway or city
// entry, keeps its distance and course. A leg longer than segmentLimit sets
// the plan's segment-limit message; the numbers of such legs are returned,
// in order, for the caller to show. No screen output.
std::vector<int> computeLegs(Plan& plan, int routeMode, float segmentLimit);

// The screen step for a leg over the limit: the message on row 1 in reverse
// video with the blinking "STRIKE ANY KEY" prompt, waiting for a key.
void showSegmentLimit(const std::string& message);

// computeLegs, then each over-limit message shown in turn.
void planLegs(Plan& plan, int routeMode, float segmentLimit);

// magneticCourse for every leg's rounded course, with its start fix's
// variation.
void makeCoursesMagnetic(Plan& plan);

}  // namespace wd
