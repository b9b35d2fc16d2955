/*
 * Turns fix.dat rows into the station's intersection records, then fills in names that only the
 * airway data knows. buildIntersections filters the rows and keeps one per name; airwayFixes
 * collects airway ends that are not navaids; addAirwayFixes merges those into the finished list,
 * which must already be sorted by name. Positions travel as whole arc-seconds and become records
 * through positionRecord, where an empty result means the position can't be stored. Rows refused
 * on the way are noted in the ImportReport with their line.
 */
#include "tools/navimport/intersections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "navdb/xsctn_record.h"
#include "tools/navimport/nearest_per_key.h"
#include "tools/navimport/navdata.h"

namespace wd::navimport {
namespace {

const std::string kFile = "fix.dat";

// As the airway compiler: an airway fix this close to the station's navaid of
// its identifier is that navaid.
constexpr double kAirwayNavaidNm = 1;

bool nameFits(std::string_view n) {
  if (n.empty() || n.size() > 5) return false;
  for (char c : n)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Written digit by digit into place: the importer makes one for every fix
// it reads.
std::string_view fixTextInto(std::array<char, 16>& t, long lat, long lon) {
  t.fill(' ');
  // Writes from the last column leftwards. Blank padding spares the units digit, so zero degrees
  // still shows a 0. For example, 149064 and 316907 arc-seconds give "412424" and " 880147": 41
  // degrees 24 minutes 24 seconds, and 88 degrees 1 minute 47 seconds.
  auto digits = [&](size_t last, long v, size_t width, bool blankPadded) {
    for (size_t i = 0; i < width; ++i, v /= 10)
      t[last - i] = blankPadded && i > 0 && v == 0 ? ' ' : static_cast<char>('0' + v % 10);
  };
  digits(1, lat / 3600, 2, true);
  digits(3, lat / 60 % 60, 2, false);
  digits(5, lat % 60, 2, false);
  digits(8, lon / 3600, 3, true);
  digits(10, lon / 60 % 60, 2, false);
  digits(12, lon % 60, 2, false);
  // The view points into the caller's array, so it must be used or copied while that array lives.
  return {t.data(), t.size()};
}

// The record of a position, empty when it has none.
std::string positionRecord(long lat, long lon) {
  std::array<char, 16> t;
  return encodeXsctnRecord(fixTextInto(t, lat, lon));
}

}  // namespace

std::string positionFixText(long lat, long lon) {
  std::array<char, 16> t;
  return std::string(fixTextInto(t, lat, lon));
}

std::vector<XsctnRecord> buildIntersections(const std::vector<FixRow>& rows, const Region& region,
                                            ImportReport& report) {
  // The records are made for the fixes kept only: a national region has some
  // 66000 candidates.
  struct Candidate {
    const FixRow* row = nullptr;
    double centreNm = 0;
    long lat = 0, lon = 0;  // arc-seconds, north and west positive
  };
  std::vector<Candidate> cands;
  cands.reserve(rows.size());  // a national region keeps most rows; no doubling
  const double cLat = centreLat(region), cLon = centreLon(region);
  long outside = 0;
  for (const FixRow& f : rows) {
    // The region test comes first, so an outside row with a bad name or position is merely counted
    // and not reported as a loss.
    if (!contains(region, f.lat, f.lon)) {
      ++outside;
      continue;
    }
    if (!nameFits(f.name())) {
      report.drop(kFile, f.line, "name does not fit", "name \"" + std::string(f.name()) + "\" is not 1 to 5 letters or digits");
      continue;
    }
    long lat = latitudeSeconds(f.lat), lon = longitudeSeconds(f.lon);
    // The record is built here just to learn whether one exists, and is built again below for the
    // fixes that are kept.
    if (lon == 0 || positionRecord(lat, lon).empty()) {
      report.drop(kFile, f.line, "position has no record",
                  "position \"" + positionFixText(lat, lon).substr(0, 13) + "\" has no intersection record");
      continue;
    }
    cands.push_back({&f, distanceNm(f.lat, f.lon, cLat, cLon), lat, lon});
  }
  if (outside) report.passed[kFile]["outside the region"] += outside;
  // An enroute fix carries 0 and any other 1, ahead of the distance to the centre; the line number
  // comes last to separate equals.
  auto rankOf = [](const Candidate& c) {
    return KeyRank{c.row->name(), c.row->enroute() ? 0 : 1, c.centreNm, c.row->line};
  };
  // The kept pointers lead into cands, which must not change until the records are made.
  std::vector<Candidate*> kept =
      keepNearestPerKey(cands, rankOf, [&](const Candidate& dropped, const Candidate& taker) {
        report.drop(kFile, dropped.row->line, "duplicate name",
                    "name " + std::string(dropped.row->name()) + " taken by the fix at line " + std::to_string(taker.row->line));
      });
  std::vector<XsctnRecord> out;
  out.reserve(kept.size() + kept.size() / 100);  // room for the airway fixes added later
  for (const Candidate* c : kept) out.push_back(xsctnRecord(c->row->name(), positionRecord(c->lat, c->lon)));
  report.kept["intersections"] += static_cast<long>(out.size());
  return out;
}

std::vector<AirwayFix> airwayFixes(const std::vector<AirwayRow>& rows, const NavaidDatabase& navaids,
                                   const Region& region) {
  std::map<std::string, const NavaidRecord*> byIdent;
  for (const NavaidEntry& e : navaids.navaids) byIdent[e.ident] = &e.navaid;
  std::vector<AirwayFix> out;
  std::set<std::tuple<std::string, long, long>> seen;
  for (const AirwayRow& r : rows) {
    for (auto [name, p] : {std::pair{&r.from, r.fromPos}, std::pair{&r.to, r.toPos}}) {
      // Each end is tested by itself, so a segment crossing the edge contributes its inside end
      // alone.
      if (!contains(region, p.lat, p.lon)) continue;
      auto nav = byIdent.find(*name);
      if (nav != byIdent.end()) {
        const NavaidRecord& n = *nav->second;
        double lat = n.latDeg + n.latMin / 60.0 + n.latSec / 3600.0, lon = n.lonDeg + n.lonMin / 60.0 + n.lonSec / 3600.0;
        // The navaid's longitude is compared as a positive number, hence fabs: -88 against 88
        // would look far apart. A navaid of the same identifier more than 1 nm away does not
        // count, and the end becomes a fix.
        if (distanceNm(p.lat, std::fabs(p.lon), lat, lon) <= kAirwayNavaidNm) continue;
      }
      long lat = latitudeSeconds(p.lat), lon = longitudeSeconds(p.lon);
      // The position is part of the key: repeats across segments collapse to the first, but one
      // name at two positions gives two entries, which addAirwayFixes settles.
      if (seen.insert({*name, lat, lon}).second) out.push_back({*name, lat, lon, r.line});
    }
  }
  return out;
}

long addAirwayFixes(std::vector<XsctnRecord>& fixes, const std::vector<AirwayFix>& airwayFixes, ImportReport& report) {
  std::vector<const AirwayFix*> order;
  for (const AirwayFix& f : airwayFixes) order.push_back(&f);
  // Sorting by line within a name puts the airways' first mention in front, the one that should
  // win.
  std::sort(order.begin(), order.end(), [](const AirwayFix* a, const AirwayFix* b) {
    return a->name != b->name ? a->name < b->name : a->line < b->line;
  });
  std::vector<XsctnRecord> added;
  for (const AirwayFix* f : order) {
    // The names are letters and digits: their order is that of the keys.
    auto at = std::lower_bound(fixes.begin(), fixes.end(), f->name,
                               [](const XsctnRecord& e, const std::string& n) { return e.name() < n; });
    // As order is sorted by name, comparing with the last one added is enough to catch repeats. A
    // refused fix is never added, so a later one of the same name still gets its turn.
    if ((at != fixes.end() && at->name() == f->name) || (!added.empty() && added.back().name() == f->name)) continue;
    std::string record = positionRecord(f->lat, f->lon);
    if (!nameFits(f->name) || record.empty()) {
      report.drop(kAwyFile, f->line, "airway fix has no intersection record",
                  "airway fix \"" + f->name + "\" at " + positionFixText(f->lat, f->lon).substr(0, 13) +
                      " has no intersection record");
      continue;
    }
    added.push_back(xsctnRecord(f->name, record));
  }
  // Both runs are sorted by name and share none: a merge, not a sort.
  const auto fromData = static_cast<std::ptrdiff_t>(fixes.size());
  fixes.insert(fixes.end(), added.begin(), added.end());
  std::inplace_merge(fixes.begin(), fixes.begin() + fromData, fixes.end());
  report.kept["intersections from the airway data alone"] += static_cast<long>(added.size());
  return static_cast<long>(added.size());
}

}  // namespace wd::navimport
