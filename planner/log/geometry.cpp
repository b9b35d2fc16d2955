/*
 * Computes a plan's leg distances and courses, reports legs over the segment limit and turns
 * courses magnetic. Leg i runs from fix i to fix i + 1, counted from 1, and its results are stored
 * at index i. computeLegs must run before makeCoursesMagnetic, which works on the rounded courses
 * and distances it leaves.
 */
#include "planner/log/geometry.h"

#include <cmath>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "planner/messages.h"

namespace wd {

std::string segmentLimitText(int leg) { return "#" + printForm(static_cast<float>(leg)) + " SEG>999nm"; }

std::vector<int> computeLegs(Plan& plan, int routeMode, float segmentLimit) {
  if (plan.fixCount > kPlanSlots) raise(kSubscriptOutOfRange, "plan holds more fixes than its arrays");
  std::vector<int> overLimit;
  for (int i = 1; i < plan.fixCount; ++i) {
    const std::string& kind = plan.fixKind[i];
    bool skip = plan.longitude[i] == 0 || plan.longitude[i + 1] == 0 ||
                (!kind.empty() && (kind[0] == '+' || kind[0] == '*'));
    if (!skip) {
      Leg leg = routeMode == kRhumb
                    ? rhumbLeg(plan.latitude[i], plan.longitude[i], plan.latitude[i + 1], plan.longitude[i + 1])
                    : greatCircleLeg(plan.latitude[i], plan.longitude[i], plan.latitude[i + 1],
                                     plan.longitude[i + 1]);
      plan.legDistance[i] = leg.distance;
      plan.legCourse[i] = leg.course;
    }
    // Done for skipped legs too, so an untouched course of 0 still reads 360.
    plan.legCourseRounded[i] = roundedCourse(plan.legCourse[i]);
    if (!skip && plan.legDistance[i] > segmentLimit) {
      // Each long leg overwrites the message, so the plan keeps the last one; the returned list
      // has them all.
      plan.segmentLimitMessage = segmentLimitText(i);
      overLimit.push_back(i);
    }
  }
  return overLimit;
}

void showSegmentLimit(const std::string& message) {
  color(7, 0);
  printAt(1, 1, std::string(80, ' '));
  showMessageAndWait(message);
}

void planLegs(Plan& plan, int routeMode, float segmentLimit) {
  for (int leg : computeLegs(plan, routeMode, segmentLimit)) showSegmentLimit(segmentLimitText(leg));
}

// Changes the rounded courses in place: a second call without computeLegs in between would apply
// the variation twice.
void makeCoursesMagnetic(Plan& plan) {
  if (plan.fixCount > kPlanSlots) raise(kSubscriptOutOfRange, "plan holds more fixes than its arrays");
  for (int i = 1; i < plan.fixCount; ++i)
    plan.legCourseRounded[i] = static_cast<int16_t>(
        magneticCourse(plan.legCourseRounded[i], plan.legDistance[i], plan.variation[i]));
}

}  // namespace wd
