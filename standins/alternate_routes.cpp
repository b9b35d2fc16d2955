// S: alternate Victor routes between the entry and exit VORs of INFLUENC,
// each the fewest hops over the compiled matrix with one VOR of the first
// route avoided, left in POSSIBLE as sheets for menu N; then the planner.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "common/console.h"
#include "common/errors.h"
#include "common/programs.h"
#include "common/station_files.h"
#include "common/text_file.h"
#include "navdb/router_files.h"
#include "navdb/tlu.h"
#include "standins/standin.h"

namespace wd {
namespace {

constexpr int kMaxSheets = 9;
constexpr size_t kMaxHops = 99;  // two digits on the sheet line

struct Hop {
  int from = 0, to = 0;  // list indices in the column list
  std::string airway;
};

struct Matrix {
  RouterList rows, columns;
  RecordFile cells;
  int offset = 0;
  std::vector<int> rowOfColumn;  // column index -> row index
};

// Fewest hops from a to b; `avoid` column indices never entered.
std::vector<Hop> fewestHops(const Matrix& m, int a, int b, const std::set<int>& avoid) {
  std::map<int, Hop> came;
  std::vector<int> queue{a};
  came[a] = {};
  for (size_t i = 0; i < queue.size() && !came.count(b); ++i) {
    int c = queue[i];
    int r = m.rowOfColumn[static_cast<size_t>(c)];
    if (!r) continue;
    for (int n = 1; n <= m.columns.count; ++n) {
      if (came.count(n) || avoid.count(n)) continue;
      std::string w = cellAirway(m.cells, routerCellRecord(r + 1, n + 1, m.columns.count), m.offset);
      if (w.empty()) continue;
      came[n] = {c, n, "V" + w};
      queue.push_back(n);
    }
  }
  std::vector<Hop> path;
  if (!came.count(b)) return path;
  for (int c = b; c != a; c = came[c].from) path.insert(path.begin(), came[c]);
  // Hops on along the same airway are one group of the sheet.
  std::vector<Hop> merged;
  for (const Hop& h : path) {
    if (!merged.empty() && merged.back().airway == h.airway) {
      merged.back().to = h.to;
    } else {
      merged.push_back(h);
    }
  }
  return merged;
}

std::string sheetLine(const Matrix& m, int sheet, const std::vector<Hop>& hops) {
  auto two = [](size_t n) { return (n < 10 ? " " : "") + std::to_string(n); };
  std::string line = "SHEET " + two(static_cast<size_t>(sheet)) + " HOP " + two(hops.size()) + "     ";
  auto id = [&m](int c) {
    std::string s = m.columns.ids[static_cast<size_t>(c)];
    s.resize(3, ' ');
    return s;
  };
  for (const Hop& h : hops) {
    std::string airway = h.airway;
    airway.resize(5, ' ');
    line += id(h.from) + " " + airway + " ";
  }
  return line + id(hops.back().to);
}

// A planner request from the command line (printer, departure and
// destination in words 2 to 4) comes back as menu N on sheet 1, so that the
// planner plans it and ends; anything else restarts the planner at its menu.
std::string handBack(const std::string& tail) {
  std::vector<std::string> w;
  size_t at = 0;
  while (at <= tail.size() && w.size() < 4) {
    size_t space = tail.find(' ', at);
    w.push_back(tail.substr(at, space == std::string::npos ? std::string::npos : space - at));
    if (space == std::string::npos) break;
    at = space + 1;
  }
  auto given = [](const std::string& word) { return !word.empty() && word != "X" && word != "x"; };
  if (w.size() < 4 || !given(w[2]) || !given(w[3])) return {};
  return "N " + (given(w[1]) ? w[1] : std::string("X")) + " " + w[2] + " " + w[3] + " 1";
}

}  // namespace

int alternateRoutesMain(const std::string& commandTail) {
  static const StandIn kS{"S", "the additional automatic routes program", "menu I and the Additional choice", false, 0};
  drawStandInScreen(kS, commandTail);
  TextInput influence(std::string(kOmniDir) + "\\" + kInfluenceFile);
  std::string entry = influence.readField();
  influence.readField();
  std::string exit = influence.readField();

  Matrix m;
  m.rows = readRouterRows('V');
  m.columns = readRouterColumns('V');
  m.offset = readRouterOffset('V');
  m.cells = RecordFile(routerMatrixPath('V'), 2, RecordFile::Access::kReadOnly);
  m.rowOfColumn.assign(static_cast<size_t>(m.columns.count) + 1, 0);
  for (int c = 1; c <= m.columns.count; ++c)
    m.rowOfColumn[static_cast<size_t>(c)] = tlu(0, m.columns.ids[static_cast<size_t>(c)], m.rows.ids, 1, m.rows.count);
  int a = tlu(0, entry, m.columns.ids, 1, m.columns.count), b = tlu(0, exit, m.columns.ids, 1, m.columns.count);

  std::vector<std::vector<Hop>> sheets;
  if (a && b && a != b) {
    std::vector<Hop> first = fewestHops(m, a, b, {});
    if (!first.empty() && first.size() <= kMaxHops) sheets.push_back(first);
    for (size_t i = 0; i + 1 < first.size() && sheets.size() < kMaxSheets; ++i) {
      std::vector<Hop> other = fewestHops(m, a, b, {first[i].to});
      bool again = std::any_of(sheets.begin(), sheets.end(), [&other](const std::vector<Hop>& s) {
        return s.size() == other.size() && std::equal(s.begin(), s.end(), other.begin(), [](const Hop& x, const Hop& y) {
                 return x.from == y.from && x.to == y.to && x.airway == y.airway;
               });
      });
      if (again) continue;
      if (!other.empty() && other.size() <= kMaxHops) sheets.push_back(other);
    }
  }
  TextOutput out(kAlternatesFile);
  for (size_t i = 0; i < sheets.size(); ++i) out.printLine(sheetLine(m, static_cast<int>(i) + 1, sheets[i]));
  out.close();

  color(15, 1);
  printAt(11, 5, std::to_string(sheets.size()) + " alternate route sheet(s) from " + entry + " to " + exit + ".");
  replaceProgram("VIVAVEVO", handBack(commandTail));
}

}  // namespace wd
