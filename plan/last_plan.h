// The last plan the planner filed, as the programs and tools that show or
// export it need it: the fixes in route order with identifier, kind and
// position (from PLANOMNI), the airway each leg flies (from its route line)
// and each leg's planned altitude, MEA and alert (from the fix lines of PLAN).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "navdb/navaid_list.h"

namespace wd {

enum class PlanFixKind { kVor, kVorDme, kVortac, kTacan, kNdb, kIntersection, kDmeFix, kLatLon, kAirport };

// "VOR", "VOR/DME", "VORTAC", "TACAN", "NDB", "INT", "DME", "WPT", "APT".
const char* planFixKindName(PlanFixKind kind);
bool isNavaidKind(PlanFixKind kind);
// A navaid's kind by the communication codes of its OMNI.RAF record: "V" a
// VORTAC, "T" a TACAN, "N" an NDB, "d" a VOR/DME, none of them a VOR.
PlanFixKind navaidKindOf(std::string_view comm);

inline constexpr int kNoElevation = -99999;

struct PlanFix {
  std::string ident;  // "ORD", "KORD", "JOT"; a DME fix "RFD159020"; a lat/long "4158N08754W"
  std::string name;   // station or airport name where the log has one
  PlanFixKind kind = PlanFixKind::kIntersection;
  double latitude = 0, longitude = 0;  // arc-seconds, north and west positive
  std::string state;  // two letters where the log has them
  int elevation = kNoElevation;  // an airport's, feet
  bool placed = true;      // false while an airway intersection waits for its position
  bool estimated = false;  // placed along its leg: not in the intersection file

  // The leg that ends at this fix (nothing for the first fix).
  std::string airway;  // the airway flown, empty for a direct leg
  int segmentNm = 0;
  int altitude = -1;   // planned, hundreds of feet; -1 when the log shows none (a
                       // departure airport: its field elevation)
  int mea = 0;         // of the airway segment, hundreds of feet; 0 none
  int terrain = -1;    // highest terrain of the leg, hundreds of feet; -1 unknown
  std::string airspace;  // the airspace code the leg crosses, empty none
};

struct FiledPlan {
  std::string routeLine;  // the fixes joined by "-"
  std::vector<PlanFix> fixes;
};

// Reads PLANOMNI and PLAN from the station directory, OMNI.V/OMNI.RAF for
// the kinds of the navaids and the intersection files for the positions of
// the airway intersections, which the log does not show. A missing PLANOMNI
// (no plan filed yet) is error 53; a fix line whose position cannot be read,
// or an intersection that can be placed neither from the file nor between
// two placed fixes, error 63.
FiledPlan readFiledPlan();

// The same from the texts of the two files, as they are being filed; the
// database is read as readFiledPlan reads it, but for the navaid list when
// navaids gives the one a run holds (asked only when a navaid needs it).
FiledPlan filedPlanOf(std::string_view planOmni, std::string_view plan,
                      const NavaidList& (*navaids)() = nullptr);

// The pieces, for a reader that has the texts already: the database is not
// read (navaids stay kVor, airway intersections unplaced).
FiledPlan parseFiledPlan(std::string_view planOmni, std::string_view plan);

// The position of a PLANOMNI place "{41 58'58'' -  87 54'23''}" in
// arc-seconds; false when it is not one.
bool parsePlace(std::string_view place, double& latitude, double& longitude);

// The short name of a lat/long waypoint: "4158N08754W".
std::string latLonIdent(double latitude, double longitude);

// The route's ends for a file name: "KORD-KDEN"; "PLAN" when there is no fix.
std::string routeFileStem(const FiledPlan& plan);

}  // namespace wd
