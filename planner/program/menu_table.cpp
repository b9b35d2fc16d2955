/*
 * Binds each menu letter to a procedure. Some items leave the planner by starting another station
 * program; others work inside it, and those that build or recall a plan are handed g_plan. The
 * lambdas capture nothing, which lets them convert to the plain function pointer MenuAction.
 */
#include "planner/program/menu_table.h"

#include "planner/leave.h"
#include "planner/log/plan_list.h"
#include "planner/log/print_log.h"
#include "planner/plan.h"
#include "planner/program/navaid_winds.h"
#include "planner/program/performance_entry.h"
#include "planner/program/recall_image.h"
#include "planner/route/preferred_menu.h"
#include "planner/route/process_route.h"

namespace wd {

// The top level of the program: the one place that hands the plan being
// built to the steps that work on it.

void actionNotBuilt() {}

// Position decides what runs: 'D' becomes item 4 and picks entry 3. The entries must stay in
// letter order, because neither the selector nor the menu loop looks at the key field. A further
// item also needs a larger kMenuItems, a later kLastItemRow and a wider letter range in
// selectMenuItem.
const MenuTable kFlightPlanMenu = {{
    {'A', "◄A►  Inflight Billboards", [] { startStationProgram("AIRPORT"); }},
    {'B', "◄B►  LIST last Flight Plan", listPlan},
    {'C', "◄C►  LIST Radios/Navaids", listRadios},
    {'D', "◄D►  PRINT last Flight Plan", printStoredLog},
    {'E', "◄E►  CHARTMAKER Route Graph", [] { startStationProgram("CHARTER"); }},
    {'F', "◄F►  REVISE / Navaid winds", navaidWindsMenu},
    {'G', "◄G►     KTAS/ALT/MAA/FUEL", performanceEntry},
    {'H', "◄H►         LOCATION", [] { startStationProgram("IXSCTN"); }},
    {'I', "◄I►  ADDITIONAL Auto Routes", [] { startStationProgram("S"); }},
    {'J', "◄J►  ATC / Saved ◄K► plans*", [] { preferredRoutesMenu(g_plan); }},
    {'K', "◄K►  Way-points...MIXED* plan", [] { typedRouteMenu(g_plan); }},
    {'L', "◄L►  AUTOMATIC Routing {RNAV}", [] { automaticRoutingMenu(g_plan); }},
    {'M', "◄M►  Pure RNAV (Loran 30+ ways)", [] { pureRnavMenu(g_plan); }},
    {'N', "◄N►  Process ALTERNATE Route(s)", [] { alternateRoutesMenu(g_plan); }},
    {'O', "◄O►  REPEAT last automatic", [] { repeatRoutingMenu(g_plan); }},
    {'P', "◄P►  RECALL last ◄K► image", [] { recallImage(g_plan); }},
    {'Q', "◄Q►  SEARCH Nav/Arpt/Routes", [] { startStationProgram("NAVTLU"); }},
    {'R', "◄R►  ¥ AIRPORT Facilities", [] { startStationProgram("AIRPORT"); }},
    {'S', "◄S►  W & B + A/C Performance", [] { startStationProgram("WB"); }},
}};

}  // namespace wd
