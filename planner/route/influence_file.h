// INFLUENC: what a fresh automatic run chose (entry and exit VORs, the
// direct course and the candidates), for REPEAT and the sibling program S.
#pragma once

#include <string>

#include "planner/route/router_candidates.h"

namespace wd {

std::string influencePath();

struct Influence {
  std::string entryVor, exitVor;
  DirectCourse course;  // departure position, course and distance
  CandidateList candidates;
};

// Line 1: entry VOR, the character of code n + 60, exit VOR, true course,
// distance (m), departure latitude and longitude (arc-seconds); then one
// line per candidate: 0x9B, the 12-character entry, the identifier (3).
void writeInfluence(const Influence& f);

// A missing file is error 53; a count character below 60 or a candidate line
// shorter than 16 bytes error 63.
Influence readInfluence();

}  // namespace wd
