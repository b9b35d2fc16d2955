#include "planner/log/fix_list.h"

#include <algorithm>

#include "common/numbers.h"
#include "planner/log/fix_entry.h"
#include "navdb/sphere.h"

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

// The variation for a fix that has none of its own: the next fix's; when
// that one has none either (two positions in a row), the nearest fix after
// it that has one, else the nearest before, so that no leg of a magnetic log
// keeps a true course.
std::string borrowedVariation(const Plan& plan, const std::vector<int>& fixes, size_t k) {
  for (size_t j = k + 1; j < fixes.size(); ++j)
    if (!trimRight(plan.variation[fixes[j]]).empty()) return plan.variation[fixes[j]];
  for (size_t j = k; j-- > 0;)
    if (!trimRight(plan.variation[fixes[j]]).empty()) return plan.variation[fixes[j]];
  return {};
}

// What makes two entries the same fix: the navaid identifier, or the
// name of an intersection; empty for kinds that are never merged.
std::string fixIdentity(const std::string& e) {
  switch (fixKind(e)) {
    case FixKind::kNavaid: return "$" + trimRight(navaidTextOf(e).substr(0, 3));
    case FixKind::kIntersection:
    case FixKind::kAirwayFix: return "<" + trimRight(mid(e, 2, 5));
    default: return {};
  }
}

}  // namespace

FixList withoutRepeatedFixes(const FixList& list) {
  FixList out;
  std::string lastFix;
  bool legSince = true;
  for (size_t i = 0; i < list.entries.size(); ++i) {
    const std::string& e = list.entries[i];
    if (!e.empty() && e[0] == '>') legSince = true;
    if (fixKind(e) != FixKind::kNone) {
      std::string id = fixIdentity(e);
      if (!legSince && !id.empty() && id == lastFix) continue;
      lastFix = id;
      legSince = false;
    }
    out.entries.push_back(e);
    out.asEntered.push_back(list.typed(i));
  }
  return out;
}

std::string directLegEntry(float metres, int course) {
  long nm = static_cast<long>(roundHalfEven(metres / kMetresPerNm));
  return ">" + padLeft(std::to_string(nm), 3) + padLeft(std::to_string(course), 3) + "---";
}

std::vector<int> routeFixes(const Plan& plan, bool withAirways) {
  int count = std::min(plan.fixCount, kPlanSlots);
  std::vector<int> fixes;
  for (int i = 1; i <= count; ++i) {
    const std::string& e = plan.entry[i];
    if (isRouteFix(e) || (withAirways && !e.empty() && e[0] == '+')) fixes.push_back(i);
  }
  return fixes;
}

std::string legEntryAfter(Plan& plan, const std::vector<int>& fixes, size_t k) {
  int i = fixes[k];
  if (plan.magneticHeadings) {
    std::string variation = plan.variation[i];
    if (borrowsVariation(plan.entry[i])) variation = borrowedVariation(plan, fixes, k);
    plan.legCourseRounded[i] =
        static_cast<int16_t>(magneticCourse(plan.legCourseRounded[i], plan.legDistance[i], variation));
  }
  return directLegEntry(plan.legDistance[i], plan.legCourseRounded[i]);
}

FixList buildDirectFixList(Plan& plan) {
  std::vector<int> fixes = routeFixes(plan, false);
  FixList list;
  auto add = [&list](const std::string& entry, const std::string& asEntered) {
    list.entries.push_back(entry);
    list.asEntered.push_back(asEntered);
  };
  for (size_t k = 0; k < fixes.size(); ++k) {
    int i = fixes[k];
    add(plan.entry[i], plan.asEntered[i]);
    if (k + 1 == fixes.size()) break;
    add(legEntryAfter(plan, fixes, k), "");
  }
  add(kFixListEnd, "");
  return list;
}

}  // namespace wd
