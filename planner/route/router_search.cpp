/*
 * Finds a chain of airway hops between two VORs in a matrix whose cells give the airway joining a
 * row VOR and a column VOR. searchAirways tries columnWalk up to four times and then rowWalk up to
 * four times; the VOR where a walk sticks is barred from the later attempts of that phase. Both
 * walks write to one RouteList through appendHop and appendGap, and an attempt begins by rolling
 * that list back. The matrix and both lists of the RouterNet must be loaded before a search.
 */
#include "planner/route/router_search.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/tlu.h"

namespace wd {
namespace {

constexpr int kAttempts = 4;
constexpr double kNoCost = 22222;
// Added to the best cost for each empty cell passed, so a later VOR wins more easily: 1.00 has
// become 1.30 after 40 empty cells.
constexpr double kEmptyCellCost = 0.0075;
constexpr double kDropShiftSlope = 2.5;
// A walk that wanders without end stops short of the route list's end.
constexpr int kMaxCount = kRouteListSize - 4;
constexpr int kMaxWidenings = 16;

int nearest(double v) { return static_cast<int>(roundHalfEven(v)); }

struct Windows {
  int cmin = 0, cmax = 0, dc = 1;
  int rmin = 0, rmax = 0, dr = 1;
};

Windows windowsBetween(int r, int c, int rE, int cE) {
  Windows w;
  w.cmin = std::min(c, cE);
  w.cmax = std::max(c, cE);
  w.dc = cE > c ? 1 : -1;
  w.rmin = std::min(r, rE);
  w.rmax = std::max(r, rE);
  w.dr = rE < r ? -1 : 1;
  return w;
}

// 0 means no answer was given, so it must match nothing.
bool listed(const std::array<int, 2>& a, int v) { return v != 0 && (a[0] == v || a[1] == v); }
bool listed4(const std::array<int, kAttempts>& a, int v) { return std::find(a.begin(), a.end(), v) != a.end(); }
bool avoided(const RouteChoices& ch, const std::string& w) {
  return (!ch.avoidAirway[0].empty() && ch.avoidAirway[0] == w) || (!ch.avoidAirway[1].empty() && ch.avoidAirway[1] == w);
}

// Fills both the airway and the VOR slot of the missing hop, so the pairs stay in step.
void appendGap(RouteList& list) {
  list.count = std::min(list.count + 2, kRouteListSize);
  list.entry[static_cast<size_t>(list.count - 1)] = kGapMark;
  list.entry[static_cast<size_t>(list.count)] = kGapMark;
}

void showStuck(const std::string& id) {
  color(14, 4);
  printAt(6, 25, id);
}

const std::string& columnId(const RouterNet& net, int pc) { return net.columns.ids[static_cast<size_t>(pc - 1)]; }
const std::string& rowId(const RouterNet& net, int pr) { return net.rows.ids[static_cast<size_t>(pr - 1)]; }

struct Walk {
  int r = 0, c = 0;  // where the attempt stopped
  bool reached = false;
};

// Each VOR's position in the other list (0: not in it), by its position:
// what rowPosition and columnPosition give, looked up once per search
// instead of at every cell the walks pass.
struct CrossPositions {
  std::vector<int> rowOfColumn, columnOfRow;
};

CrossPositions crossPositions(const RouterNet& net) {
  // The first of equal identifiers, as the table look-up finds it.
  auto firstIndex = [](const RouterList& list) {
    std::unordered_map<std::string_view, int> at;
    const int last = std::min(list.count, static_cast<int>(list.ids.size()) - 1);
    at.reserve(static_cast<size_t>(std::max(last, 0)));
    for (int i = 1; i <= last; ++i) at.try_emplace(list.ids[static_cast<size_t>(i)], i);
    return at;
  };
  // out is indexed by position, so ids[3] goes to out[4], and it holds a position as well, hence
  // the + 1.
  auto across = [](const RouterList& from, const std::unordered_map<std::string_view, int>& to) {
    std::vector<int> out(from.ids.size() + 1, 0);
    for (size_t p = 1; p <= from.ids.size(); ++p) {
      auto it = to.find(from.ids[p - 1]);
      out[p] = it == to.end() ? 0 : it->second + 1;
    }
    return out;
  };
  return {across(net.columns, firstIndex(net.rows)), across(net.rows, firstIndex(net.columns))};
}

// Phase 1: along the columns, the hop closest to the line to the exit.
Walk columnWalk(const RouterNet& net, const CrossPositions& cross, int rB, int cB, int rE, int cE,
                const RouteChoices& ch, const std::array<int, kAttempts>& black, RouteList& list) {
  Walk at{rB, cB, false};
  double shift = ch.shift;
  Windows w = windowsBetween(at.r, at.c, rE, cE);
  for (;;) {
    // Equal column ends would divide by zero: the steepest slope instead.
    double m = static_cast<double>(w.rmax - w.rmin) * w.dr * w.dc / std::max(w.cmax - w.cmin, 1);
    // m is rows per column, so inverse is columns per row, and a flatter line gets a wider band.
    // With no shift, slope 0.5 allows rows rmin - 4 to rmax + 6.
    double inverse = m == 0 ? net.rows.count : std::fabs(1 / m);
    int low = nearest(w.rmin + shift / 2 - 2 * inverse), high = nearest(w.rmax + shift / 2 + 3 * inverse);
    // Each hop keeps three quarters of the shift (40, 30, 22, 16), so the detour fades on the way.
    // The band above used the old value; the costs below use the new one.
    shift = m > kDropShiftSlope ? 0 : nearest(0.75 * shift);
    double best = kNoCost;
    int bestCol = 0, bestRow = 0, takeCol = 0, takeRow = 0;
    std::string bestAirway, takeAirway;
    int cLeg = at.c;
    for (int c = at.c + w.dc;; c += w.dc) {
      if (c < w.cmin || c > w.cmax) {
        if (bestCol) takeCol = bestCol, takeRow = bestRow, takeAirway = bestAirway;
        break;
      }
      std::string airway = routerCell(net, at.r, c);
      if (airway.empty()) {
        best += kEmptyCellCost;
        continue;
      }
      int rc = cross.rowOfColumn[static_cast<size_t>(c)];
      // A VOR without a row is no use, since the walk continues along the row of the VOR it takes.
      if (rc == 0 || listed(ch.avoidVor, c)) continue;
      // An INCLUDE VOR is taken at once, even outside the band, on an avoided airway or when
      // barred. The exit is taken at once unless its airway is avoided.
      if (listed(ch.includeVor, c) || (rc == rE && !avoided(ch, airway))) {
        takeCol = c, takeRow = rc, takeAirway = airway;
        break;
      }
      if (avoided(ch, airway) || rc < low || rc > high || listed4(black, rc)) continue;
      // Distance in rows from the line, moved by the shift plus one. From row 2, column 2 with
      // slope 1 and no shift, row 8 at column 7 costs |2 - 8 + 5 + 1| = 0. On a tie the VOR met
      // first stays.
      double cost = std::fabs(shift + (at.r - rc) + m * (c - cLeg) + 1);
      if (cost < best) best = cost, bestCol = c, bestRow = rc, bestAirway = airway;
    }
    if (!takeCol || list.count >= kMaxCount) {
      appendGap(list);
      return at;
    }
    appendHop(list, net.type, takeAirway, columnId(net, takeCol));
    at.r = takeRow;
    at.c = takeCol;
    if (takeRow == rE) {
      at.reached = true;
      return at;
    }
    w = windowsBetween(at.r, at.c, rE, cE);
  }
}

// Phase 2: down the rows from the exit's, the VOR whose column lies in the
// half of the window nearer the exit.
Walk rowWalk(const RouterNet& net, const CrossPositions& cross, int rB, int cB, int rE, int cE,
             const RouteChoices& ch, const std::array<int, kAttempts>& black, RouteList& list) {
  Walk at{rB, cB, false};
  for (;;) {
    Windows w = windowsBetween(at.r, at.c, rE, cE);
    int width = w.cmax - w.cmin, half = nearest(width / 2.0);
    // The window slides q columns for each row the sweep steps back from the exit's. From row 2,
    // column 2 to row 12, column 12 it is columns 7 to 12 at row 12 and 9 to 14 at row 8.
    double q = w.rmax == w.rmin ? 0 : static_cast<double>(width - half) * w.dc / (w.rmax - w.rmin);
    double subMin = w.dc == -1 ? w.cmin : w.cmin + half, subMax = w.dc == -1 ? w.cmax - half : w.cmax;
    int growth = 1;
    int takeRow = 0, takeCol = 0;
    std::string takeAirway;
    for (int sweep = 0; !takeRow; ++sweep) {
      bool found = false;
      double o = 0;
      for (int r = rE; r >= w.rmin && r <= w.rmax; r -= w.dr, o += q) {
        std::string airway = routerCell(net, r, at.c);
        if (airway.empty()) continue;
        int cc = cross.columnOfRow[static_cast<size_t>(r)];
        if (cc == 0) continue;
        found = true;
        // An INCLUDE VOR may lie outside the window but, unlike in columnWalk, must still pass the
        // tests below.
        if ((cc < subMin + o || cc > subMax + o) && !listed(ch.includeVor, cc)) continue;
        if (listed(ch.avoidVor, cc) || avoided(ch, airway) || listed4(black, cc)) {
          found = false;
          continue;
        }
        takeRow = r, takeCol = cc, takeAirway = airway;
        break;
      }
      if (takeRow) break;
      bool covered = subMin <= w.cmin && subMax >= w.cmax;
      // found stays true when the last VOR met was merely outside the window, so widening may
      // still bring it in. The sweep limit stops a window that keeps growing without a catch.
      if ((covered && !found) || sweep >= kMaxWidenings || list.count >= kMaxCount) {
        appendGap(list);
        return at;
      }
      // Steps of 1, 2, 4 and so on: after three widenings each side has grown by 7.
      subMin -= growth;
      subMax += growth;
      growth *= 2;
      sound(300, 0.05);
    }
    appendHop(list, net.type, takeAirway, rowId(net, takeRow));
    at.r = takeRow;
    at.c = takeCol;
    if (takeCol == cE) {
      at.reached = true;
      return at;
    }
  }
}

}  // namespace

bool openRouterMatrix(RouterNet& net) {
  std::string path = routerMatrixPath(net.type);
  // Tested first, because reading a missing file is an error, while here it just means false.
  if (!fileExists(path)) return false;
  net.matrix = readWholeFile(path);
  return net.matrix.size() >= 2;
}

void checkRouterMatrix(const RouterNet& net) {
  // The last row and column give the highest record number, so the file must hold at least that
  // many 2-byte cells.
  long needed = routerCellRecord(net.rows.count + 1, net.columns.count + 1, net.columns.count);
  if (static_cast<long>(net.matrix.size() / 2) < needed) raise(kBadRecordNumber, routerMatrixPath(net.type) + " shorter than its lists");
}

std::string routerCell(const RouterNet& net, int pr, int pc) {
  return cellAirway(net.matrix, routerCellRecord(pr, pc, net.columns.count), net.offset);
}

int rowPosition(const RouterNet& net, const std::string& id) {
  int r = tlu(0, id, net.rows.ids, 1, net.rows.count);
  return r ? r + 1 : 0;
}

int columnPosition(const RouterNet& net, const std::string& id) {
  int r = tlu(0, id, net.columns.ids, 1, net.columns.count);
  return r ? r + 1 : 0;
}

void appendHop(RouteList& list, char type, const std::string& airway, const std::string& id) {
  // With EEE in entry 1, V23 to AAA fills entries 2 and 3, V23 to BBB replaces AAA in 3, and V45
  // to CCC fills 4 and 5. The airway must not be empty: it would equal a cleared lastAirway and
  // overwrite the departure.
  if (airway != list.lastAirway) {
    list.count = std::min(list.count + 2, kRouteListSize);
    list.lastAirway = airway;
  }
  list.entry[static_cast<size_t>(list.count)] = id;
  list.entry[static_cast<size_t>(list.count - 1)] = std::string(1, type) + airway;
  list.reached.push_back({airway, id});
  list.progress += std::string(1, type) + airway + "-" + id + "-";
  if (list.progress.size() > 79) list.progress = list.progress.substr(list.progress.size() - 79);
  color(14, 1);
  printAt(23, 1, list.progress);
}

// Both columns must be real positions, not 0, because columnId indexes with position - 1. Equal
// columns succeed at once and leave the list as it was.
bool searchAirways(const RouterNet& net, int entryCol, int exitCol, const RouteChoices& choices, RouteList& list,
                   int start) {
  int rB = rowPosition(net, columnId(net, entryCol)), rE = rowPosition(net, columnId(net, exitCol));
  if (entryCol == exitCol) return true;
  std::string progress = list.progress;
  size_t reached = list.reached.size();
  auto restart = [&] {
    list.count = start;
    // Without this, a first hop on the airway the last attempt ended with would pass for a
    // continuation and overwrite entry start.
    list.lastAirway.clear();
    list.progress = progress;
    list.reached.resize(reached);
  };

  const CrossPositions cross = crossPositions(net);
  std::array<int, kAttempts> rowBlack{}, columnBlack{};
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    restart();
    Walk w = columnWalk(net, cross, rB, entryCol, rE, exitCol, choices, rowBlack, list);
    if (w.reached) return true;
    // Stuck at the entry VOR itself: there is no hop to bar, so another attempt would end the same
    // way.
    if (w.r == rB) break;
    rowBlack[static_cast<size_t>(attempt)] = w.r;
    showStuck(columnId(net, w.c));
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    restart();
    Walk w = rowWalk(net, cross, rB, entryCol, rE, exitCol, choices, columnBlack, list);
    if (w.reached) return true;
    // The gap marks of this attempt stay in the list for the caller.
    if (w.c == entryCol) return false;
    columnBlack[static_cast<size_t>(attempt)] = w.c;
    showStuck(columnId(net, w.c));
  }
  return false;
}

}  // namespace wd
