// AUTOROUTE: the type menu, the include/avoid form, the entry and exit VORs,
// the shift, the search and the finished route list.
#pragma once

#include <string>

#include "planner/route/router_candidates.h"
#include "planner/route/router_search.h"

namespace wd {

// One automatic run: the two ends and the candidates along the course.
struct RoutingRun {
  bool repeat = false;  // menu O: the ends are the last run's VORs
  std::string departure, destination;  // identifiers as the route list shows them
  bool departureNavaid = false, destinationNavaid = false;
  DirectCourse course;
  CandidateList candidates;
  RouteList route;
  // A gap no airway path closes: the VORs on either side ("?---►" stays).
  std::string gapFrom, gapTo;
};

// The entry VOR: its candidate number, 0 when it is the departure, -1 when
// none; the exit VOR likewise.
struct RouteEnds {
  std::string entryVor, exitVor;
  int entryCandidate = -1;
  bool found = false;
  bool beginMissing = false;  // else the end is
};

// Chooses the entry and exit VORs among the column list's VORs (route list
// entries 1 and 2 set).
RouteEnds chooseRouteEnds(RoutingRun& run, const RouterNet& net, const RouteChoices& choices);

// The chosen key: kEsc (backed out), 'D' (direct or RNAV, also after a
// failure that says so), 'V' or 'J' (run.route holds the route). 'A' hands
// over to S and does not come back.
char autoRoute(RoutingRun& run);

}  // namespace wd
