/*
 * Turns the navaid list into the sorted candidates beside a direct course. Each listed navaid is
 * decoded from the OMNI.RAF bytes, tested against a widened latitude and longitude box, then
 * measured along and across the course. Those kept become fixed-width text whose order is the
 * order along the course, and candidateRecord takes the record number back out of such an entry.
 */
#include "planner/route/router_candidates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/sphere.h"
#include "navdb/navdb_paths.h"

namespace wd {
namespace {

constexpr float kCrossLimit = 145000;
constexpr float kPastDeparture = 5556;       // 3 nm
constexpr float kShortOfDestination = 37040;  // 20 nm

// A number too long for its field loses its leading digits, so the entry keeps its 12 characters.
std::string rightJustified(long v, size_t width) {
  std::string s = std::to_string(v);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s.substr(s.size() - width);
}

struct Box {
  float latMin, latMax, lonMin, lonMax;
};

// In arc-seconds, 3600 to the degree. Ends at 41 and 42 degrees give 40 to 44. The longitude test
// sees the widened latitudes, so an end above 45 degrees already passes the 47-degree mark
// (169200).
Box courseBox(const DirectCourse& d) {
  Box b{std::min(d.lat1, d.lat2), std::max(d.lat1, d.lat2), std::min(d.lon1, d.lon2), std::max(d.lon1, d.lon2)};
  if (b.latMax - b.latMin < 7200) b.latMin -= 3600;
  b.latMax += 7200;
  if (b.lonMax - b.lonMin < 7200 || b.latMax > 169200 || (b.latMin < 122400 && b.lonMax < 295200)) {
    b.lonMin -= 5400;
    b.lonMax += 5400;
  }
  return b;
}

struct Found {
  std::string entry, ident;
  float cross;
};

}  // namespace

std::string candidateEntry(float alongMetres, float crossMetres, long record) {
  long along = static_cast<long>(roundHalfEven(alongMetres / kMetresPerNm));
  long cross = static_cast<long>(roundHalfEven(std::fabs(crossMetres) / kMetresPerNm));
  return rightJustified(along, 4) + rightJustified(cross, 3) + rightJustified(record, 5);
}

// The terminator is shorter than 12 characters and gives 0.
long candidateRecord(const std::string& entry) { return entry.size() < 12 ? 0 : std::atol(entry.substr(7, 5).c_str()); }

CandidateList buildCandidates(const NavaidList& list, const DirectCourse& d) {
  std::string raf = readWholeFile(kOmniRaf);
  Box box = courseBox(d);
  std::vector<Found> found;
  for (int k = 1; k <= list.lastLine(); ++k) {
    long record = list.rafRecord(k);
    size_t at = static_cast<size_t>(record - 1) * kNavaidRecordLength;
    if (record < 1 || at + kNavaidRecordLength > raf.size()) break;
    NavaidRecord r = decodeNavaidRecord(std::string_view(raf).substr(at, kNavaidRecordLength));
    if (r.freqCode == 0) break;
    if (r.dmeChannel == 0) continue;
    float lat = navaidLatitude(r), lon = navaidLongitude(r);
    if (lat < box.latMin || lat > box.latMax || lon < box.lonMin || lon > box.lonMax) continue;
    Leg leg = greatCircleLeg(d.lat1, d.lon1, lat, lon);
    // A leg of 100 km, 30 degrees off the course, is 50 km across and 86.6 km along.
    double a = (leg.course - d.course) * std::numbers::pi / 180;
    float cross = static_cast<float>(std::sin(a) * leg.distance), along = static_cast<float>(std::cos(a) * leg.distance);
    if (std::fabs(cross) > kCrossLimit) {
      sound(100, 0.023);
      continue;
    }
    // Navaids behind the departure have a negative along and drop out here too. A course of 42596
    // m or less keeps none.
    if (along <= kPastDeparture || along > d.distance - kShortOfDestination) continue;
    found.push_back({candidateEntry(along, cross, record), list.ids[static_cast<size_t>(k)], std::fabs(cross)});
  }
  if (found.size() > kMaxCandidates) {
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.cross < y.cross; });
    found.resize(kMaxCandidates);
  }
  // Blanks sort before digits, so text order is numeric order: "  99" comes before " 100".
  std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.entry < y.entry; });

  CandidateList out;
  out.count = static_cast<int>(found.size());
  out.entry.assign(static_cast<size_t>(out.count) + 2, {});
  out.ident.assign(static_cast<size_t>(out.count) + 2, {});
  for (int i = 1; i <= out.count; ++i) {
    out.entry[static_cast<size_t>(i)] = found[static_cast<size_t>(i - 1)].entry;
    out.ident[static_cast<size_t>(i)] = found[static_cast<size_t>(i - 1)].ident;
  }
  out.entry[static_cast<size_t>(out.count) + 1] = kCandidateEnd;
  return out;
}

}  // namespace wd
