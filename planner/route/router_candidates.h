// The navaids along a direct course that the airway router and RNAV pick
// their VORs from.
#pragma once

#include <string>
#include <vector>

#include "navdb/navaid_list.h"

namespace wd {

inline constexpr int kMaxCandidates = 120;
inline constexpr const char* kCandidateEnd = "\xFE\xFE\xFE\xFE\xFE";

// The direct course: departure position (arc-seconds), the destination's,
// true course and distance in metres.
struct DirectCourse {
  float lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
  float course = 0, distance = 0;
};

// entry[1..count]: 12 characters each, along-track nm (4), cross-track nm
// (3), OMNI.RAF record number (5), in ascending text order; entry[count + 1]
// is the terminator. ident[i] is the navaid of entry i.
struct CandidateList {
  std::vector<std::string> entry;
  std::vector<std::string> ident;
  int count = 0;
};

// The 12-character entry of a navaid.
std::string candidateEntry(float alongMetres, float crossMetres, long record);

// The navaids with a DME inside the course's box, within 145 km of the
// course and between 3 nm past the departure and 20 nm short of the
// destination. More than 120 keep the 120 nearest the course (file order
// would drop the late alphabet, and with it VORs near the destination).
// OMNI.RAF is read whole, once; a missing file is error 53.
CandidateList buildCandidates(const NavaidList& list, const DirectCourse& course);

// The record number of an entry (its last five characters).
long candidateRecord(const std::string& entry);

}  // namespace wd
