// A router's route list made into the plan's route words.
#pragma once

#include <string>
#include <vector>

#include "planner/route/router_search.h"

namespace wd {

struct RouteListWords {
  std::vector<std::string> words;  // at most 16, trailing blanks kept off
  bool tooMany = false;            // "Too many Airways "
  bool navsRemoved = false;        // mainly the VORs kept
};

// Up to 16 entries become words as they stand; 17 to 30 keep the ends and
// every airway (the links are then found by the expansion), unless that
// makes more than 16 words; more is too many. Gap marks are left out of the words: the plan
// goes direct across the gap.
RouteListWords routeListWords(const RouteList& list);

}  // namespace wd
