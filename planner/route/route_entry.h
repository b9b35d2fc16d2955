// Route entry: the pilot's typed lines become the plan's entries, and each
// entry is resolved against the database into a position and the resolved
// text that the log and the print-outs cut by position.
#pragma once

#include <string>
#include <vector>

#include "planner/plan.h"

namespace wd {

// The words of a route form as route entry takes them: trailing blanks go
// (so a DME entry typed from the left of its field gains its zeros) and all
// but city lines are upper case.
std::vector<std::string> typedLinesFromWords(const std::vector<std::string>& words);

struct LinesRead {
  bool rejected = false;
  std::string rejectedLine;  // the status message is this + " ???"
  bool rnavRequested = false;  // an "RNAV" line, left out of the route
};

// Reads plan.typedLine[1..16] up to the first empty line into the entries:
//   "*city"        the departure, then the destination text (reading stops)
//   V1..V9, J1..J9 an airway, stored with a leading "+"
//   1-2 characters padded to 3 (navaid), 4 and 5 kept (intersection),
//   7-8 given leading zeros to 9 (DME fix DDDRRRVVV), 3 and 9 kept,
//   14 a position DDMMSS?DDDMMSS, set at once.
// A position that is not digits or lies above 90 or 180 degrees is
// rejected, as is a DME fix whose distance or radial is not digits, and
// every other length.
// Sets the fix and entry counts and the departure and destination fix texts.
LinesRead readTypedLines(Plan& plan);

// The 14-character position: "<-way-   #" + ii + "xxx xxxway" + DDMMSS +
// DDDMMSS + 5 blanks; and the airport: "<" + "%KMDW" + "   #" + ii +
// "xxx xxxapt" + DDMMSS + DDDMMSS + 5 blanks + index (5) + elevation (5).
std::string waypointText(int n, const std::string& position);
std::string airportText(int n, const std::string& typed, const std::string& position, int index, int elevation);

// Resolves entries 1 .. entryCount of the plan: airports, navaids ("$" + the
// navaid text + OMNI.MAG record in 5, with variation and position), a
// navaid not in the list retried as an intersection, positions,
// intersections and DME fixes. Airways and DME entries set the magnetic-
// headings flag. A fix that cannot be found abandons the plan (PlanAbandoned)
// with "Unable to locate " + the line, an airway while the airway files are
// missing with its name + " NOT FOUND"; missing airport files are error 53.
void resolveEntries(Plan& plan);

// An airway before the first fix or after the last: "Must start/end with
// Fix" (the plan is still computed). True when the message was set.
bool checkAirwayEnds(const Plan& plan);

}  // namespace wd
