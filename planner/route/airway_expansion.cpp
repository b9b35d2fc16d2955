#include "planner/route/airway_expansion.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "common/console.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "planner/messages.h"
#include "navdb/airway_keys.h"
#include "navdb/airway_reader.h"
#include "navdb/airway_stream.h"
#include "navdb/navaid_list.h"
#include "navdb/navaid_records.h"
#include "navdb/navdb_paths.h"
#include "planner/route/find_xsctn.h"
#include "navdb/run_airway_files.h"
#include "navdb/run_navaid_list.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr int kListLimit = 406;  // places of the expanded fix list
const std::string kPartEnd = "!>-<  ";

bool g_keysLoaded = false;
AirwayKeyList g_keys;

// Read once per run. A station without airway files holds no airway: every
// name is then not found.
const AirwayKeyList& keyList() {
  if (!g_keysLoaded) {
    g_keys = fileExists(kAirwayKeyList) ? readAirwayKeyList() : AirwayKeyList{};
    g_keysLoaded = true;
  }
  return g_keys;
}

[[noreturn]] void abandon(std::string message) { abandonPlan(std::move(message)); }

// The list's place of the next entry: place 1 holds " ", entries from 2.
int nextPlace(const FixList& list) { return static_cast<int>(list.entries.size()) + 2; }

void append(FixList& list, std::string entry, std::string asEntered = {}) {
  if (nextPlace(list) >= kListLimit) abandon("Too Large!!!");
  list.entries.push_back(std::move(entry));
  list.asEntered.push_back(std::move(asEntered));
}

// The identifier a fix entry stands for in the airway data.
std::string fixIdentifier(const std::string& entry) {
  return !entry.empty() && entry[0] == '$' ? mid(entry, 2, 3) : mid(entry, 2, 5);
}

bool isFixToken(const std::string& t) { return !t.empty() && (t[0] == '$' || t[0] == '<'); }
bool isCrossover(const std::string& t) { return t.size() >= 2 && t[0] == '\'' && t[1] == kCrossoverMark; }

struct Expansion {
  const AirwayGroup& group;
  AirwayTokens tokens;
  std::vector<int> start;  // start[k]: first place of airway k (1-based k), start[n + 1] past the last
  std::vector<int> pair;   // pair[2k - 1] entry, pair[2k] exit place of airway k

  Expansion(const AirwayGroup& g)
      : group(g), tokens(90 * static_cast<int>(g.names.size()) + 910),
        start(g.names.size() + 2, 0), pair(2 * g.names.size() + 2, 0) {}

  int n() const { return static_cast<int>(group.names.size()); }
  const std::string& name(int k) const { return group.names[static_cast<size_t>(k - 1)]; }
  std::string& token(int place) { return tokens.place[static_cast<size_t>(place)]; }
  int first(int k) const { return start[static_cast<size_t>(k)]; }
  int last(int k) const { return start[static_cast<size_t>(k) + 1] - 1; }
};

void splitEntry(Expansion& x, int entry) {
  sound(1115, 0.04);
  const RunAirwayFiles& files = runAirwayFiles();
  std::string stream = loadEntry(files.airways, entry);
  if (stream.empty()) abandon(g_run.statusMessage + " not fnd");
  Split split = splitStream(std::move(stream), x.tokens, files.comboFiles());
  for (int i = 0; i < split.combos; ++i) sound(250, 0.01);
  if (split.result == SplitResult::kTooLarge) abandon("Too Large!!!");
}

void loadAirways(Expansion& x) {
  const AirwayKeyList& keys = keyList();
  for (int k = 1; k <= x.n(); ++k) {
    x.start[static_cast<size_t>(k)] = x.tokens.t;
    int entry = findAirwayEntry(keys, x.name(k));
    if (entry == 0) {
      sound(150, 10);
      abandon(x.name(k) + " NOT FOUND");
    }
    splitEntry(x, entry);
    while (keys.continues(entry)) {
      entry = findAirwayEntry(keys, x.name(k), entry + 1);
      if (entry == 0) break;
      splitEntry(x, entry);
    }
    x.tokens.t = x.tokens.t + 1;
    if (x.tokens.t >= x.tokens.size) abandon("Too Large!!!");
  }
  x.start[static_cast<size_t>(x.n()) + 1] = x.tokens.t;
}

void carryValues(Expansion& x) {
  std::string carried;
  for (int p = 1; p < x.tokens.t; ++p) {
    std::string& t = x.token(p);
    if (t.empty()) continue;
    switch (t[0]) {
      case '>': carried = right("000" + t, 6); break;
      case ']': t += carried; break;
      case '$':
        if (t.size() > 1)
          t = padRight(t, 4);
        else
          t += right(carried, 3);
        carried = left(carried, 3) + mid(t, 2, 3);
        break;
      case '[':
        carried = right("000" + mid(t, 2, 3) + right(carried, 3), 6);
        t.clear();
        break;
      default: break;
    }
  }
}

bool matchesFix(const std::string& token, const std::string& id) {
  return left(token, 4) == "$" + id || left(token, 6) == "<" + id;
}

int findFix(Expansion& x, int k, const std::string& id) {
  for (int p = x.first(k); p <= x.last(k); ++p)
    if (matchesFix(x.token(p), id)) return p;
  return 0;
}

// Miles flown along one airway's tokens between two places: its legs'
// distances (">" + distance x 1000 + course + three characters).
int airwayNm(Expansion& x, int from, int to) {
  int nm = 0;
  for (int p = std::min(from, to); p < std::max(from, to); ++p) {
    const std::string& t = x.token(p);
    if (t.size() > 4 && t[0] == '>') nm += std::atoi(t.substr(1, t.size() - 4).c_str()) / 1000;
  }
  return nm;
}

struct LinkCandidate {
  int onThis = 0, onNext = 0;  // the common fix's places on airways k and k + 1
};

// The first six characters, as LEFT$ takes them, without a copy.
std::string_view head(const std::string& t) { return std::string_view(t).substr(0, 6); }

// Each token's first place on airway k, by its head: what the design's scan
// of the airway for a fix finds first. The views lie in x's tokens.
using FirstPlaces = std::unordered_map<std::string_view, int>;
FirstPlaces firstPlaces(Expansion& x, int k) {
  FirstPlaces at;
  for (int p = x.first(k); p <= x.last(k); ++p) at.try_emplace(head(x.token(p)), p);
  return at;
}

// The common fixes of airways k and k + 1, the route entering airway k at
// place a, in the design's order: forward from a, back from a, a itself; a
// crossover mark ends the scan in its direction (the link lies on the piece
// the route entered). Each fix's first place on airway k + 1 (`next`).
std::vector<LinkCandidate> linkCandidates(Expansion& x, int k, int a, const FirstPlaces& next) {
  auto crossover = [&](int c) { return isCrossover(x.token(c)) && c + 1 <= x.last(k) && isFixToken(x.token(c + 1)); };
  std::vector<int> places;
  for (int p = a + 1; p <= x.last(k) && !crossover(p); ++p) places.push_back(p);
  for (int p = a - 1; p >= x.first(k) && !crossover(p); --p) places.push_back(p);
  places.push_back(a);
  std::vector<LinkCandidate> out;
  for (int c : places) {
    const std::string& cand = x.token(c);
    if (!isFixToken(cand) || head(cand) == "<xxxxx") continue;
    auto on = next.find(head(cand));
    if (on != next.end()) out.push_back({c, on->second});
  }
  return out;
}

// The links of all consecutive airways: of the candidate common fixes, those
// that make the shortest route from the from-fix to the to-fix (ties: the
// design's order). The plan's airway entry k remembers its link.
void findLinks(Plan& plan, Expansion& x) {
  struct Step {
    int entry = 0;     // the place the route enters this airway
    int nm = 0;        // miles so far
    int previous = -1; // the step it came from
    int link = 0;      // the link's place on the airway before
  };
  std::vector<std::vector<Step>> steps(static_cast<size_t>(x.n()) + 1);
  steps[1] = {{x.pair[1], 0, -1, 0}};
  for (int k = 1; k < x.n(); ++k) {
    std::vector<Step>& next = steps[static_cast<size_t>(k) + 1];
    const std::vector<Step>& here = steps[static_cast<size_t>(k)];
    const FirstPlaces onNext = firstPlaces(x, k + 1);
    for (size_t s = 0; s < here.size(); ++s) {
      for (const LinkCandidate& c : linkCandidates(x, k, here[s].entry, onNext)) {
        int nm = here[s].nm + airwayNm(x, here[s].entry, c.onThis);
        auto same = std::find_if(next.begin(), next.end(), [&c](const Step& t) { return t.entry == c.onNext; });
        if (same == next.end())
          next.push_back({c.onNext, nm, static_cast<int>(s), c.onThis});
        else if (nm < same->nm)
          *same = {c.onNext, nm, static_cast<int>(s), c.onThis};
      }
    }
    if (next.empty()) abandon("No link " + x.name(k) + "-" + x.name(k + 1));
  }
  const std::vector<Step>& lastSteps = steps[static_cast<size_t>(x.n())];
  const int to = x.pair[static_cast<size_t>(2 * x.n())];
  int best = 0;
  for (size_t s = 1; s < lastSteps.size(); ++s)
    if (lastSteps[s].nm + airwayNm(x, lastSteps[s].entry, to) <
        lastSteps[static_cast<size_t>(best)].nm + airwayNm(x, lastSteps[static_cast<size_t>(best)].entry, to))
      best = static_cast<int>(s);
  for (int k = x.n(); k > 1; --k) {
    const Step& s = steps[static_cast<size_t>(k)][static_cast<size_t>(best)];
    x.pair[static_cast<size_t>(2 * k - 1)] = s.entry;
    x.pair[static_cast<size_t>(2 * k - 2)] = s.link;
    plan.airwayLink[x.group.entries[static_cast<size_t>(k - 2)]] = trimRight(fixIdentifier(x.token(s.link)));
    best = s.previous;
  }
}

// A route that flies a fix of an earlier airway again (apart from the link
// fix, which ends one airway and begins the next) goes back over itself: the
// airway it comes back on adds nothing.
void checkDoubling(Expansion& x) {
  std::vector<std::string> before, link{std::string()};
  for (int k = 1; k <= x.n(); ++k) {
    int a = x.pair[static_cast<size_t>(2 * k - 1)], b = x.pair[static_cast<size_t>(2 * k)];
    std::vector<std::string> flown;
    for (int p = a;; p += b >= a ? 1 : -1) {
      const std::string& t = x.token(p);
      std::string fix = left(t, 6);
      if (isFixToken(t) && fix != link.front() && std::find(before.begin(), before.end(), fix) != before.end()) {
        std::string message = g_run.statusMessage + "unnecessary airway " + x.name(k);
        setStatusMessage(message);
        if (interactiveMode()) showMessageAndWait(message);
        return;
      }
      if (isFixToken(t)) flown.push_back(fix);
      if (p == b) break;
    }
    before.insert(before.end(), flown.begin(), flown.end());
    link = {left(x.token(b), 6)};
  }
}

void copyAirways(Expansion& x, FixList& list) {
  for (int k = 1; k <= x.n(); ++k) {
    int a = x.pair[static_cast<size_t>(2 * k - 1)], b = x.pair[static_cast<size_t>(2 * k)];
    if (a == b) {
      std::string message = g_run.statusMessage + "unnecessary airway " + x.name(k);
      setStatusMessage(message);
      // A request from the command line never waits: the message stays for its log.
      if (interactiveMode()) showMessageAndWait(message);
      continue;
    }
    int step = b > a ? 1 : -1;
    append(list, std::string(1, b > a ? '!' : '[') + padRight(x.name(k), 5));
    for (int p = a;; p += step) {
      std::string& t = x.token(p);
      if (!t.empty()) {
        append(list, t);
        t.clear();
      }
      if (p == b) break;
    }
  }
}

void checkCrossover(const FixList& list, size_t from) {
  std::string segment;
  for (size_t i = from; i + 1 < list.entries.size(); ++i) {
    const std::string& e = list.entries[i];
    if (!e.empty() && (e[0] == '!' || e[0] == '[')) segment = e;
    if (isCrossover(e)) abandon(" Include X-over to " + trimRight(segment.substr(segment.empty() ? 0 : 1)));
  }
}

// The navaid text and record number of an identifier of the airway data;
// OMNI.RAF stays open for the whole group.
std::string resolvedNavaid(const NavaidList& navaids, const RecordFile& raf, const std::string& id,
                           long recordBias) {
  NavaidFind find = findNavaid(navaids, id);
  if (!find.found) abandon(trimRight(id) + " missing");
  NavaidRecord record = decodeNavaidRecord(raf.read(find.rafRecord));
  return navaidText(navaids.ids[static_cast<size_t>(find.index)], record) +
         padLeft(std::to_string(find.magRecord + recordBias), 5);
}

void finishEntries(FixList& list, size_t from) {
  for (size_t i = from; i < list.entries.size(); ++i) {
    std::string& e = list.entries[i];
    if (e.empty()) continue;
    if (e[0] == '<') e = left(e + "    # ", 12);
    if (e[0] == '>' || e[0] == ']') e = e.substr(0, 1) + right("000000" + e.substr(1), 9);
  }
  const NavaidList& navaids = runNavaidList();
  RecordFile raf(kOmniRaf, kNavaidRecordLength, RecordFile::Access::kReadOnly);
  for (size_t i = from; i < list.entries.size(); ++i) {
    std::string& e = list.entries[i];
    if (e.empty() || e[0] != '$') continue;
    std::string id = right(e, 3);
    sound(150, 0.05123);
    e += resolvedNavaid(navaids, raf, id, 0);
  }
  std::string previous;
  for (size_t i = from; i < list.entries.size(); ++i) {
    std::string& e = list.entries[i];
    if (e.empty() || e[0] != '<') continue;
    std::string vor = mid(e, 10, 3);
    if (vor.empty() || vor[0] == ' ' || vor == previous) continue;
    e += resolvedNavaid(navaids, raf, vor, 5000);
    previous = vor;
  }
}

bool isAirway(const Plan& plan, int i) { return !plan.entry[i].empty() && plan.entry[i][0] == '+'; }

}  // namespace

void forgetAirwayKeyList() {
  g_keysLoaded = false;
  g_keys = AirwayKeyList{};
  forgetRunAirwayFiles();
}

void expandAirways(Plan& plan, const AirwayGroup& group, FixList& list) {
  Expansion x(group);
  loadAirways(x);
  StandbyNotice standby;
  carryValues(x);
  int n = x.n();
  x.pair[1] = findFix(x, 1, group.from);
  if (x.pair[1] == 0) abandon("no start pt " + x.name(1));
  x.pair[static_cast<size_t>(2 * n)] = findFix(x, n, group.to);
  if (x.pair[static_cast<size_t>(2 * n)] == 0) abandon("no end point " + x.name(n));
  findLinks(plan, x);
  checkDoubling(x);
  size_t from = list.entries.size();
  copyAirways(x, list);
  checkCrossover(list, from);
  finishEntries(list, from);
}

FixList buildFixList(Plan& plan) {
  std::vector<int> fixes = routeFixes(plan, true);
  FixList list;
  for (size_t k = 0; k < fixes.size(); ++k) {
    int i = fixes[k];
    if (isAirway(plan, i)) {
      size_t last = k;
      while (last + 1 < fixes.size() && isAirway(plan, fixes[last + 1])) ++last;
      // An airway first or last has no fix to fly it from or to; the
      // route entry already said so.
      if (k == 0 || last + 1 >= fixes.size()) {
        k = last;
        continue;
      }
      AirwayGroup group;
      group.from = fixIdentifier(plan.entry[fixes[k - 1]]);
      for (size_t j = k; j <= last; ++j) {
        group.names.push_back(trimRight(mid(plan.entry[fixes[j]], 2, 5)));
        group.entries.push_back(fixes[j]);
      }
      group.to = fixIdentifier(plan.entry[fixes[last + 1]]);
      if (!list.entries.empty()) list.entries.back().clear();  // the from-fix's leg
      expandAirways(plan, group, list);
      bool another = last + 2 < fixes.size() && isAirway(plan, fixes[last + 2]);
      if (another) {
        // The to-fix's own entry takes the place of its copy.
        list.entries.pop_back();
        list.asEntered.pop_back();
      } else {
        append(list, kPartEnd);
      }
      k = last;
      continue;
    }
    append(list, plan.entry[i], plan.asEntered[i]);
    bool fixAhead = false;
    for (size_t j = k + 1; j < fixes.size() && !fixAhead; ++j) fixAhead = !isAirway(plan, fixes[j]);
    if (fixAhead) append(list, legEntryAfter(plan, fixes, k));
  }
  append(list, kFixListEnd);
  return list;
}

}  // namespace wd
