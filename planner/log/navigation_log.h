// The navigation log of a processed plan: PLAN (the log with its printer
// controls and the summaries), FUEL, PLANLIST and PLANOMNI, then the
// flight-plan form files FAAFORM and FAAFORMW, AIRPORTS and XTALK.
#pragma once

#include <string>

#include "planner/log/fix_list.h"
#include "planner/plan.h"

namespace wd {

// Builds and files the log of a plan whose fixes are resolved and whose legs
// are computed in the current route mode (planLegs). The leg courses are
// still true: the log makes them magnetic itself when the plan has magnetic
// headings, since an airport or latitude/longitude fix borrows the next
// fix's variation. Reads the aircraft performance, the toggles and the
// sign-in from the run state, and records the computed plan for the menu and
// the usage log. The caller binds the processing keys (F5, F7, F10).
void buildNavigationLog(Plan& plan);

// The log of an expanded fix list already built (the airway expansion
// builds its own): the distance table, the four files and the form files.
void writeNavigationLog(Plan& plan, const FixList& fixes);

// The fixes of the plan joined by "-", each as the pilot typed it.
std::string routeLineOf(const Plan& plan);

}  // namespace wd
