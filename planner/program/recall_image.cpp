/*
 * Hands a blank plan and the saved route image to the typed-route editor.
 */
#include "planner/program/recall_image.h"

#include "planner/route/process_route.h"
#include "planner/route/route_image.h"
#include "planner/run_state.h"

namespace wd {

void recallImage(Plan& plan) {
  plan = Plan{};
  // The reset above clears this limit too, so set it before editing.
  plan.maxWaypoints = g_run.maxWaypoints;
  editTypedRoute(plan, readRouteImage(), true);
}

}  // namespace wd
