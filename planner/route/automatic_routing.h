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
};

// The plan holds the two resolved ends. Direct or RNAV, too short a course
// and every failure that says "GO DIRECT" give the two ends; an airway route
// gives its airways and VORs. "Illegal Start"/"Illegal End" and "Too many
// Airways " abandon the plan (PlanAbandoned).
AutomaticPlan routeAutomatically(Plan& plan);

// Menu O: the router again between the entry and exit VORs of INFLUENC
// (a missing file is error 53).
AutomaticPlan repeatAutomaticRoute();

}  // namespace wd
