#include "planner/log/fix_list.h"

#include <algorithm>

#include "common/numbers.h"
#include "planner/log/fix_entry.h"
#include "planner/log/geometry.h"

namespace wd {
namespace {

bool borrowsVariation(const std::string& entry) {
  FixKind k = fixKind(entry);
  return k == FixKind::kAirport || k == FixKind::kWaypoint || k == FixKind::kIntersection;
}

bool isRouteFix(const std::string& entry) {
  // Airway lines are replaced by their fixes when airways are expanded;
  // until then they add no fix of their own.
  return !entry.empty() && entry[0] != '*' && entry[0] != '+';
}

}  // namespace

std::string directLegEntry(float metres, int course) {
  long nm = static_cast<long>(roundHalfEven(metres / kMetresPerNm));
  return ">" + padLeft(std::to_string(nm), 3) + padLeft(std::to_string(course), 3) + "---";
}

FixList buildFixList(Plan& plan) {
  int count = std::min(plan.fixCount, kPlanSlots);
  std::vector<int> fixes;
  for (int i = 1; i <= count; ++i)
    if (isRouteFix(plan.entry[i])) fixes.push_back(i);

  FixList list;
  auto add = [&list](const std::string& entry, const std::string& asEntered) {
    list.entries.push_back(entry);
    list.asEntered.push_back(asEntered);
  };
  for (size_t k = 0; k < fixes.size(); ++k) {
    int i = fixes[k];
    add(plan.entry[i], plan.asEntered[i]);
    if (k + 1 == fixes.size()) break;
    if (plan.magneticHeadings) {
      std::string variation = plan.variation[i];
      if (borrowsVariation(plan.entry[i])) variation = plan.variation[fixes[k + 1]];
      plan.legCourseRounded[i] =
          static_cast<int16_t>(magneticCourse(plan.legCourseRounded[i], plan.legDistance[i], variation));
    }
    add(directLegEntry(plan.legDistance[i], plan.legCourseRounded[i]), "");
  }
  add(kFixListEnd, "");
  return list;
}

}  // namespace wd
