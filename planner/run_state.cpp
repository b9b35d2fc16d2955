/*
 * Holds the planner's single run record and the helpers that reset it, store a finished plan and
 * phrase its route.
 */
#include "planner/run_state.h"

#include "common/numbers.h"

namespace wd {

PlannerRun g_run;

void resetPlannerRun() { g_run = PlannerRun{}; }

void recordComputedPlan(const LastPlan& plan) {
  g_run.lastPlan = plan;
  g_run.planComputed = true;
  // Cleared so that a plan computed after a logged one can be logged too.
  g_run.usageLogged = false;
}

std::string planRouteText(const LastPlan& plan) {
  if (plan.departureText.empty()) return left(plan.routeLine, 35);
  return plan.departureText + " to " + plan.destinationText;
}

}  // namespace wd
