#include "planner/program/recall_image.h"

#include "planner/plan.h"
#include "planner/route/process_route.h"
#include "planner/route/route_image.h"
#include "planner/run_state.h"

namespace wd {

void RECALLIMAGE() {
  g_plan = Plan{};
  g_plan.maxWaypoints = g_run.maxWaypoints;
  editTypedRoute(readRouteImage(), true);
}

}  // namespace wd
