/*
 * Sums the legs into a distance flown at each fix, then works back from those sums to the distance
 * to the next navaid and checks the gaps between navaids.
 */
#include "planner/log/distance_table.h"

#include <algorithm>

#include "common/numbers.h"
#include "planner/log/fix_entry.h"
#include "planner/log/leg_entry.h"

namespace wd {

std::string longVorLegText(int leg) { return "#" + printForm(static_cast<float>(leg)) + " VOR-VOR>999nm"; }

DistanceTable computeDistanceTable(const std::vector<std::string>& list) {
  // Distance flown at each fix line, and which lines are navaids.
  std::vector<int> flown;
  std::vector<bool> navaid;
  int running = 0, pending = 0;
  for (const std::string& e : list) {
    if (std::optional<LegEntry> leg = legEntryOf(e)) {
      pending += leg->distance;
      continue;
    }
    FixKind k = fixKind(e);
    if (k == FixKind::kNone) continue;
    running += pending;
    pending = 0;
    flown.push_back(running);
    navaid.push_back(k == FixKind::kNavaid);
  }

  DistanceTable t;
  size_t n = std::min(flown.size(), kMaxDistanceTable);
  t.total = flown.empty() ? 0 : flown.back();
  size_t next = flown.size();  // the first navaid line after the current one
  t.toDme.assign(n, 0);
  // Runs over all fixes, because a target may lie past the cap. next moves only after the line is
  // filled, so a navaid measures to the following one: with navaids at 5 and 60 nm, the first gets
  // 55.
  for (size_t k = flown.size(); k-- > 0;) {
    size_t target = next < flown.size() ? next : flown.size() - 1;
    if (k < n) t.toDme[k] = flown[target] - flown[k];
    if (navaid[k]) next = k;
  }
  size_t lastNavaid = flown.size();
  for (size_t k = 0; k < flown.size() && t.longVorLeg == 0; ++k) {
    if (!navaid[k]) continue;
    // Index 0 can never end a stretch, so 0 is free to mean none.
    if (lastNavaid < flown.size() && flown[k] - flown[lastNavaid] > 999) t.longVorLeg = static_cast<int>(k);
    lastNavaid = k;
  }
  return t;
}

}  // namespace wd
