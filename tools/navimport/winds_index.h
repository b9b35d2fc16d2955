// The winds index of a station: which navaid each bulletin site files under
// (SUBST.EXE for the sites without a navaid of their own), and which navaids
// take the winds of which site (W.V, W.RAF).
#pragma once

#include <string>
#include <vector>

#include "winds/reporting_index.h"
#include "winds/substitutions.h"
#include "tools/navimport/winds_sites.h"

namespace wd::navimport {

// A navaid of the station's list that has a position.
struct StationNavaid {
  int line = 0;  // list line: the WINDSALO record
  std::string ident;
  double lat = 0, lon = 0;  // degrees, west positive
  bool vhf = false;         // a VOR, VOR-DME, VORTAC, TACAN or DME; not an NDB
};

// A navaid of the site's identifier within this distance is the site's.
inline constexpr double kSiteNavaidNm = 30;
// A site without one files under the nearest VHF navaid within this.
inline constexpr double kSubstituteNm = 40;
// A navaid takes the winds of its nearest site within this.
inline constexpr double kDependentNm = 150;

struct WindsIndex {
  std::vector<Substitution> substitutions;
  std::vector<ReportingStation> stations;  // by record
  std::vector<std::string> notes;          // what the operator should know
  int substituted = 0, dropped = 0, dependents = 0, uncovered = 0;
};

// The navaids of the station directory's OMNI files (lines 2 on, longitude
// not 0).
std::vector<StationNavaid> readStationNavaids();

WindsIndex buildWindsIndex(const std::vector<WindsSite>& sites, const std::vector<StationNavaid>& navaids);

// SUBST.EXE, W.V and W.RAF into the station directory.
void writeWindsIndex(const WindsIndex& index);

}  // namespace wd::navimport
