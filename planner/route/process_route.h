// Menus K, L and M: typing a route, resolving it and computing its plan.
#pragma once

#include <string>
#include <vector>

#include "planner/plan.h"

namespace wd {

enum class RouteOutcome {
  kComputed,  // legs computed and the navigation log built
  kRejected,  // a line of no known form: status line + " ???"
  kTooFew,    // fewer than two fixes with a position: nothing computed
};

// The typed lines of the plan (typedLine) read into entries, resolved, the
// legs computed (planLegs, 999 nm limit) and the navigation log built, with
// the processing keys bound. PlanAbandoned (a fix that cannot be found)
// passes to the caller with the status message set.
RouteOutcome processTypedRoute(Plan& plan);

// The typed-route screen with these rows: [End] saves them to RIMAGE and
// processes the plan, whose listing the pilot then sees; the screen comes
// back with the same lines until [Esc]. A request from the command line
// processes its form once. `recalled` says on the first screen how to go on
// with a route brought back from RIMAGE. A fix the pilot must correct (a DME
// entry that is not available) brings the form back with the same lines.
void editTypedRoute(Plan& plan, std::vector<std::string> rows, bool recalled);

// Menu K: editTypedRoute on an empty form (a command-line request fills in
// its two ends).
void typedRouteMenu(Plan& plan);

// Menus L and M (30 waypoints): the two-fix screen, both fixes resolved.
// Menu L routes them automatically and processes the plan; menu M's RNAV
// is not installed, which the menu then says.
void automaticRoutingMenu(Plan& plan);
void pureRnavMenu(Plan& plan);

// Menu O: the automatic route again between the last run's VORs.
void repeatRoutingMenu(Plan& plan);

// Menu N: an alternate route sheet of POSSIBLE processed as a plan.
void alternateRoutesMenu(Plan& plan);

// Program entry: the two-fix lines forgotten, the navaid list read anew.
void resetRouteEntry();

}  // namespace wd
