/*
 * Turns a direct course into DME texts. pickRnav spaces ideal positions along the course and pairs
 * each with a VOR from the candidates; rnavCourse then computes the coordinates of each position,
 * and rnavDme measures it from that VOR using the navaid and variation files. A waypoint out of
 * its VOR's range is dropped at that last step, so fewer texts than picks may come out.
 */
#include "planner/route/rnav.h"

#include <cmath>
#include <cstdlib>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "navdb/sphere.h"
#include "navdb/navdb_paths.h"

namespace wd {
namespace {

constexpr double kLegMinimumNm = 30;
constexpr double kWindow = 0.606061;
constexpr int kNoDistance = 32000;

int nearest(double v) { return static_cast<int>(roundHalfEven(v)); }

std::string last3(const std::string& s) { return s.size() <= 3 ? std::string(3 - s.size(), ' ') + s : s.substr(s.size() - 3); }

}  // namespace

// Limit waypoints make limit + 1 legs, and k drops until a leg is at least 30 nm. For 100 nm, k =
// 3 and s = 33.3, so the first window runs from 33 to 54 nm. Under 60 nm k ends at 1, p equals the
// whole course and nothing is picked.
std::vector<RnavWaypoint> pickRnav(const CandidateList& c, float distance, int limit) {
  double nm = distance / kMetresPerNm;
  int whole = static_cast<int>(nm);
  int k = limit + 1;
  while (k > 1 && nm / k < kLegMinimumNm) --k;
  double s = nm / k;
  double p = s;
  int high = nearest(p + kWindow * s), low = nearest(p);
  int scan = 1;
  std::vector<RnavWaypoint> out;
  while (whole > p) {
    sound(5677, 0.04);
    int best = kNoDistance, bestIndex = 0;
    // Relies on candidates in ascending distance: the search stops once they get farther from p or
    // pass high. On a tie the later one wins.
    for (int i = scan; i <= c.count; ++i) {
      int a = std::atoi(c.entry[static_cast<size_t>(i)].substr(0, 4).c_str());
      if (a >= low && a <= high) {
        int e = nearest(std::fabs(a - p));
        if (e > best) break;
        best = e, bestIndex = i;
      }
      // The window only moves forward, so a candidate below low is never needed again.
      if (a < low) scan = i + 1;
      if (a > high) break;
    }
    if (bestIndex) {
      const std::string& e = c.entry[static_cast<size_t>(bestIndex)];
      // The waypoint lies at p, not at the VOR's own distance along the course.
      out.push_back({c.ident[static_cast<size_t>(bestIndex)], candidateRecord(e), static_cast<float>(p * kMetresPerNm)});
      if (static_cast<int>(out.size()) >= limit) break;
      p += s;
      high = nearest(p + kWindow * s);
      low = nearest(p);
    } else {
      // No VOR in reach: the window slides 1 nm, and later waypoints shift with it.
      p += 1;
      low += 1;
      high += 1;
    }
  }
  return out;
}

// For 25, 70 and ORD the text is " 25 70ORD"; the fixed widths let callers find each part by
// position.
std::string rnavDmeText(int distanceNm, int radial, const std::string& vor) {
  return last3(std::to_string(distanceNm)) + last3(std::to_string(radial)) + left(vor + "   ", 3);
}

std::optional<std::string> rnavDme(const NavaidList& list, const RnavWaypoint& w, float lat, float lon) {
  RecordFile raf(kOmniRaf, kNavaidRecordLength, RecordFile::Access::kReadOnly);
  NavaidRecord vor = decodeNavaidRecord(raf.read(w.record));
  if (!navaidRecordDamage(vor).empty()) raise(kBadRecordNumber, "OMNI.RAF record " + std::to_string(w.record));
  Leg leg = greatCircleLeg(navaidLatitude(vor), navaidLongitude(vor), lat, lon);
  if (leg.distance > kRnavReferenceRange) return std::nullopt;
  RecordFile mag(kOmniMag, kStationRecordLength, RecordFile::Access::kReadOnly);
  // The variation file is addressed through the list index, which is the navaid record less the
  // list's offset.
  StationRecord station = decodeStationRecord(mag.read(list.magRecord(static_cast<int>(w.record - list.offset))));
  if (!stationRecordDamage(station).empty()) raise(kBadRecordNumber, "OMNI.MAG variation of " + w.vor);
  int radial = static_cast<int>(std::floor(leg.course));
  applyVar(stationText(station), radial, -1);
  return rnavDmeText(nearest(leg.distance / kMetresPerNm), radial, w.vor);
}

std::vector<std::string> rnavCourse(const NavaidList& list, const DirectCourse& d, const CandidateList& candidates,
                                    int limit, bool& picked) {
  std::vector<RnavWaypoint> ways = pickRnav(candidates, d.distance, limit);
  // Set before the range check, so picked can be true while the result is empty.
  picked = !ways.empty();
  std::vector<std::string> out;
  for (const RnavWaypoint& w : ways) {
    // Restarts at the departure for each waypoint, because along is measured from there.
    float lat = d.lat1, lon = d.lon1;
    destPoint(lon, lat, w.along, d.course);
    if (std::optional<std::string> text = rnavDme(list, w, lat, lon)) out.push_back(*text);
  }
  return out;
}

}  // namespace wd
