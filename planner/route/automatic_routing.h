// Menus L and O: the automatic router's driver, from the two resolved ends
// (or the last run's VORs) to the route words of a typed plan.
#pragma once

#include <string>
#include <vector>

#include "planner/plan.h"

namespace wd {

struct AutomaticPlan {
  bool process = false;            // false: back to the menu
  std::vector<std::string> words;  // the route words, as typed
  std::string remark;              // for the flight-plan form
  // A leg the plan flies direct for want of an airway, said on the screen,
  // in the log's comments and by a request's exit status.
  std::string fault;
};

// The plan holds the two resolved ends. Too short a course gives the two
// ends; Direct/RNAV and every failure that says "GO DIRECT" give RNAV
// waypoints, or the two ends when no VOR serves them; an airway route gives
// its airways and VORs. "Illegal Start"/"Illegal End" and "Too many
// Airways " abandon the plan (PlanAbandoned).
AutomaticPlan routeAutomatically(Plan& plan);

// Menu M: the direct course as a chain of RNAV waypoints (at most the two
// ends + 8, so that the plan fits its 16 route words).
AutomaticPlan routeRnav(Plan& plan);

// Menu O: the router again between the entry and exit VORs of INFLUENC
// (a missing file is error 53).
AutomaticPlan repeatAutomaticRoute();

}  // namespace wd
