// The header of PLAN: station, pilot, route, comments and the column header.
#pragma once

#include <string>
#include <vector>

#include "planner/plan.h"

namespace wd {

inline constexpr const char* kMagHeadings = "MAG HDGS!";
inline constexpr const char* kTrueHeadings = "TRUE HDNGS! ADJST MAG VAR ENRTE.";

// " MAG" or "TRUE".
std::string headingReference(const Plan& plan);

// The heading remark of the plan's headings.
std::string headingRemark(const Plan& plan);

// The comment naming the AIRAC cycle of the navigation-data date (mm-dd-yyyy)
// and whether it had run out on `today`.
std::string navDataRemark(const std::string& navDate, const std::string& today);

struct HeaderText {
  std::string routeLine;
  std::string headingRemark;
  std::string statusMessage;  // "" when there is none
  std::string fuelWarning;    // "" when the fuel lasts
  std::string altitudeNote;   // "" unless an MEA was flown above the maximum altitude
  // What the legs did: the grids they were checked against, the winds and
  // the optimisation used, and the departure's wind.
  bool terrainChecked = false;
  bool airspaceChecked = false;
  bool windsApplied = false;
  bool altitudesOptimised = false;
  std::string initialWind;
};

// Every line after the reset bytes, down to the column header.
std::vector<std::string> logHeaderLines(const Plan& plan, const HeaderText& text);

}  // namespace wd
