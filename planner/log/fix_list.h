// The expanded fix list a navigation log is written from: for each fix of a
// route its resolved text and then its leg entry, closed by the end marker.
#pragma once

#include <string>
#include <vector>

#include "planner/plan.h"

namespace wd {

inline constexpr const char* kFixListEnd = "'<<<-End->>>";

// ">" + distance (whole nm, right-aligned in 3) + course (right-aligned in
// 3) + "---": a direct leg.
std::string directLegEntry(float metres, int course);

// Builds the list of a route without airways. With magnetic headings every
// leg longer than half a mile gets its start fix's variation, or the next
// fix's for an airport, waypoint or position intersection (the nearest
// fix's that has one when the next has none), and the plan's rounded
// courses become magnetic. City lines are not fixes.
struct FixList {
  std::vector<std::string> entries;
  std::vector<std::string> asEntered;  // beside each entry: the typed text of a fix

  std::string typed(size_t i) const { return i < asEntered.size() ? asEntered[i] : std::string(); }
};
FixList buildDirectFixList(Plan& plan);

// The list without the second of two entries for one fix that no leg
// separates: an airway group holds the from-fix, each link and the to-fix
// twice (the fix's own entry and its copy from the airway data), and the
// log shows every fix once.
FixList withoutRepeatedFixes(const FixList& list);

// The entries of the plan that are fixes in flight order (city lines left
// out; airway lines too unless withAirways).
std::vector<int> routeFixes(const Plan& plan, bool withAirways);

// The leg entry after route fix k of `fixes`, its course made magnetic as
// buildDirectFixList does when the plan has magnetic headings.
std::string legEntryAfter(Plan& plan, const std::vector<int>& fixes, size_t k);

}  // namespace wd
