/*
 * Decides which navaid each bulletin site files under and which navaids share its winds.
 * readStationNavaids supplies the positions, and buildWindsIndex works in passes: sites with a
 * navaid of their own claim it, the others take a free VHF navaid nearby, then the remaining
 * navaids join the nearest reporter. The reporters map links the passes, so their order matters.
 * writeWindsIndex stores the result.
 */
#include "tools/navimport/winds_index.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/record_file.h"
#include "common/station_files.h"
#include "navdb/navaid_list.h"
#include "navdb/navaid_records.h"
#include "navdb/navdb_paths.h"
#include "tools/navimport/region.h"

namespace wd::navimport {
namespace {

struct Reporter {
  int line;
  double lat, lon;  // where the forecast is for
};

std::string nm(double d) { return std::to_string(static_cast<long>(d + 0.5)) + " nm"; }

}  // namespace

std::vector<StationNavaid> readStationNavaids() {
  NavaidList list = readNavaidList();
  RecordFile raf(kOmniRaf, kNavaidRecordLength, RecordFile::Access::kReadOnly);
  std::vector<StationNavaid> out;
  // Navaids skipped below still use up their line, so k, not the position in the result,
  // identifies a navaid.
  for (int k = 2; k <= list.lastLine(); ++k) {
    NavaidRecord r = decodeNavaidRecord(raf.read(list.rafRecord(k)));
    float lon = navaidLongitude(r);
    if (lon == 0) continue;
    bool ndb = !r.comm.empty() && (r.comm[0] == 'N');
    // The record holds arc-seconds: 144000 / 3600 is 40 degrees.
    out.push_back({k, list.ids[static_cast<size_t>(k)], navaidLatitude(r) / 3600.0, lon / 3600.0, !ndb});
  }
  return out;
}

WindsIndex buildWindsIndex(const std::vector<WindsSite>& sites, const std::vector<StationNavaid>& navaids) {
  WindsIndex index;
  std::map<std::string, const StationNavaid*> byIdent;
  // When an identifier occurs twice, the later navaid replaces the earlier one here.
  for (const StationNavaid& n : navaids) byIdent[n.ident] = &n;
  std::map<int, Reporter> reporters;  // by line
  // Outside the region is the common case: counted, not listed.
  auto drop = [&](const WindsSite& s) {
    index.substitutions.push_back({s.ident, kDropStation});
    ++index.dropped;
  };

  // Sites that have a navaid of their own claim it first.
  std::vector<const WindsSite*> without;
  for (const WindsSite& s : sites) {
    auto it = byIdent.find(s.ident);
    if (it == byIdent.end()) {
      without.push_back(&s);
      continue;
    }
    const StationNavaid& n = *it->second;
    if (!s.hasPosition) {
      // Without a site position the navaid's own stands in, so dependents can still be measured.
      reporters[n.line] = {n.line, n.lat, n.lon};
      continue;
    }
    double d = distanceNm(s.lat, s.lon, n.lat, n.lon);
    if (d <= kSiteNavaidNm) {
      reporters[n.line] = {n.line, s.lat, s.lon};
    } else {
      // The filing finds the navaid before it asks the substitution list.
      index.notes.push_back("site " + s.ident + ": the navaid " + n.ident + " lies " + nm(d) +
                            " away; the bulletin's " + s.ident + " files there and has no dependents");
    }
  }
  for (const WindsSite* s : without) {
    if (!s->hasPosition) {
      drop(*s);
      continue;
    }
    const StationNavaid* best = nullptr;
    // Starting at the limit makes one test serve both range and nearest; a navaid at exactly 40 nm
    // still counts, and on a tie the later one wins.
    double bestNm = kSubstituteNm;
    for (const StationNavaid& n : navaids) {
      // A navaid that already reports is passed over, so two sites don't file into one record.
      // Earlier sites in the list therefore choose first.
      if (!n.vhf || reporters.count(n.line)) continue;
      double d = distanceNm(s->lat, s->lon, n.lat, n.lon);
      if (d <= bestNm) best = &n, bestNm = d;
    }
    if (!best) {
      drop(*s);
      continue;
    }
    reporters[best->line] = {best->line, s->lat, s->lon};
    index.substitutions.push_back({s->ident, best->ident});
    ++index.substituted;
  }

  std::map<int, std::vector<int>> dependents;
  for (const StationNavaid& n : navaids) {
    if (reporters.count(n.line)) continue;
    const Reporter* best = nullptr;
    double bestNm = kDependentNm;
    // Distances run from where the forecast is for, not from the navaid it files under.
    for (const auto& [line, r] : reporters) {
      double d = distanceNm(n.lat, n.lon, r.lat, r.lon);
      if (d <= bestNm) best = &r, bestNm = d;
    }
    if (!best) {
      ++index.uncovered;
      continue;
    }
    dependents[best->line].push_back(n.line);
    ++index.dependents;
  }
  // Goes by ascending line, and dependents[line] makes an empty list for a reporter that has none.
  for (const auto& [line, r] : reporters) index.stations.push_back({line, dependents[line]});
  std::sort(index.substitutions.begin(), index.substitutions.end(),
            [](const Substitution& a, const Substitution& b) { return a.ident < b.ident; });
  return index;
}

void writeWindsIndex(const WindsIndex& index) {
  writeSubstitutions(stationFile(kWindsSubstitutes), index.substitutions);
  writeReportingIndex(index.stations);
}

}  // namespace wd::navimport
