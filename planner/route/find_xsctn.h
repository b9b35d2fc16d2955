// Resolving the intersections and DME fixes of a plan: FINDXSCTN with its
// define prompt, placeDme, and the resolved texts the log and the print-outs
// cut by position.
#pragma once

#include <string>
#include <string_view>

#include "navdb/navaid_list.h"
#include "navdb/xsctn_lookup.h"
#include "planner/plan.h"

namespace wd {

// The plan is given up; the status message says why. The route screens catch
// it and return to the FLIGHT PLAN MENU, which shows the message, or, with
// toForm, to the route form for the pilot to correct the line.
struct PlanAbandoned {
  bool toForm = false;
};

// Sets the status message and gives the plan up.
[[noreturn]] void abandonPlan(std::string message, bool toForm = false);

// Looks a name up in the intersection files (a tone of index record + 100 Hz
// on a match). A name not on file is abandoned with "Unable to locate " +
// name during automatic routing; otherwise the pilot is asked to define it
// (RadVorDme, asked again until it is 9 characters with a numeric radial and
// distance), and an empty answer abandons the same way. A DME fix whose
// radial, navaid or distance cannot be right gives name + " not available!"
// and the "STRIKE ANY KEY" prompt, and the pilot is asked to define it. A
// command-line request asks nothing: the plan is abandoned with the message.
FixValues findXsctn(const Plan& plan, std::string_view name);

// A DME fix whose radial is 0..360 and whose radial and distance are numbers,
// with a navaid; a position fix.
bool usableFix(const FixValues& fix);

struct PlacedNavaid {
  NavaidFind find;
  NavaidData data;
};

// Places a DME fix: element i of the plan goes to the point at the fix's true
// radial (the magnetic one with the navaid's variation) and distance from its
// navaid; the fix's radial becomes the true radial and its position text the
// new position. A navaid not in the list abandons the plan with its
// identifier + " missing".
PlacedNavaid placeDme(Plan& plan, int i, FixValues& fix);

// Element i of the plan as an intersection name (blank-padded to 5):
//   position fix  "<" name "   #" ii "...xlatlon" position NNNNN
//   DME fix       "<" radial navaid freq "DMEfix" position magrec NNNNN elev dme
// (ii the element number right-aligned in 2, NNNNN 10000 + it, magrec the
// navaid's OMNI.MAG record in 5, freq its frequency code and digit, elev its
// elevation in 4). The typed text goes to the element's "as entered" slot; a
// DME fix also sets the element's variation and joins NAMEDME.
void resolveIntersection(Plan& plan, int i);

// Element i of the plan as a DME route entry DDDRRRVVV (distance, radial,
// navaid): "<-dme-" and then as a DME intersection. Also sets the plan's
// current navaid for the log line. A radial above 360 gives the entry +
// " not available!" and the "STRIKE ANY KEY" prompt, and the plan goes back
// to the route form.
void resolveDmeEntry(Plan& plan, int i);

// The define prompt's answer RRRVVVDDD and the route entry DDDRRRVVV as fix
// texts.
std::string definedFixText(std::string_view answer);
std::string dmeEntryFixText(std::string_view entry);

}  // namespace wd
