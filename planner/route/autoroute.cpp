/*
 * Chooses an airway type, the VORs where the route joins and leaves the airways, and the airways
 * between them. autoRoute loads the router's columns before the include and avoid form, because
 * the form's answers become column positions, then picks the ends and walks the matrix. The walk's
 * list in run.route is afterwards mended with shortest paths from the airway graph: closeGap when
 * the walk failed, shortenDetour when it wandered. The returned key tells the caller whether to
 * use that list, fly direct or give up. Presets in g_run are cleared as they are read, so a second
 * pass of a loop cannot take the same answer again.
 */
#include "planner/route/autoroute.h"

#include <algorithm>
#include <cstdlib>

#include "common/console.h"
#include "common/cp437.h"
#include "common/keys.h"
#include "common/numbers.h"
#include "planner/leave.h"
#include "planner/messages.h"
#include "planner/route/airway_paths.h"
#include "planner/route/influence_file.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr int kMenuCol = 55;
constexpr int kFormCol = 52, kAnswerCol = 64;
constexpr int kMaxShift = 3;
constexpr int kShiftStep = 40;
constexpr int kLongRoute = 16;
// A walk longer than this against the shortest airway path gives way to it.
constexpr double kMaxDetour = 1.05;

// The type menu's key; kEsc when an unattended run has no usable preset, so
// that it never waits.
char typeMenu() {
  color(7, 0);
  printAt(23, 1, std::string(80, ' '));
  beep();
  color(14, 4);
  printAt(12, kMenuCol, " <D>irect/Rnav");
  printAt(13, kMenuCol, " <V>ictor     ");
  printAt(14, kMenuCol, " <J>et        ");
  printAt(15, kMenuCol, " <A>dditional ");
  color(30, 4);
  printAt(16, kMenuCol, cp437("◄◄◄ SELECT ►►►"));
  color(14, 4);
  std::string key;
  if (interactiveMode()) {
    key = waitKey();
  } else {
    key = g_run.word5;
    // Once used, the preset is gone: if autoRoute comes round again, the empty word gives kEsc and
    // the unattended run ends instead of repeating its choice.
    g_run.word5.clear();
    if (key.empty()) return kEsc;
  }
  char k = key.empty() ? 0 : key[0];
  if (k >= 'a' && k <= 'z') k = static_cast<char>(k - 'a' + 'A');
  // The row also tells whether the key is valid; 0 means it is none of the four choices.
  int row = k == 'D' ? 12 : k == 'V' ? 13 : k == 'J' ? 14 : k == 'A' ? 15 : 0;
  if (row) printAt(row, kMenuCol, cp437("►"));
  color(7, 0);
  if (k == kEsc || row) return k;
  // On the screen, 0 makes autoRoute show the menu again.
  return interactiveMode() ? 0 : kEsc;
}

// An unattended run takes the preset without touching the screen, and a blank typed answer keeps
// it too.
std::string answerAt(int row, size_t width, const std::string& preset) {
  if (!interactiveMode()) return preset;
  locate(row, kAnswerCol);
  color(11, 4);
  std::string typed = trimRight(trimLeft(upper(lineInput(width))));
  return typed.empty() ? preset : typed;
}

// Drops one leading type letter, leaving the number alone: " v23" becomes "23", and "23" stays as
// it is.
std::string airwayNumberText(std::string a) {
  a = trimRight(trimLeft(upper(a)));
  if (!a.empty() && (a[0] == 'V' || a[0] == 'J')) a.erase(0, 1);
  return a;
}

RouteChoices includeAvoidForm(const RouterNet& net) {
  color(11, 4);
  const char* lines[] = {"INCLUDE VOR:  ░░░", "INCLUDE VOR:  ░░░", "  AVOID VOR:  ░░░", "  AVOID VOR:  ░░░"};
  for (int i = 0; i < 4; ++i) printAt(16 + i, kFormCol, cp437(lines[i]));
  for (int i = 0; i < 2; ++i) {
    std::string preset = g_run.extraWords[static_cast<size_t>(i)];
    std::string shown = left(preset, 5);
    // Pads a short preset to the five columns of the answer field, so "V23" is followed by two
    // shade characters.
    shown.resize(5, '\xB1');  // "▒"
    printAt(20 + i, kFormCol, "  AVOID V/J:  " + shown);
  }
  RouteChoices ch;
  for (int i = 0; i < 2; ++i) {
    std::string v = left(answerAt(16 + i, 3, ""), 3);
    // Position 0 means no VOR, so a name without a column in this matrix counts the same as a
    // blank answer.
    ch.includeVor[static_cast<size_t>(i)] = v.empty() ? 0 : columnPosition(net, v);
  }
  for (int i = 0; i < 2; ++i) {
    std::string v = left(answerAt(18 + i, 3, ""), 3);
    ch.avoidVor[static_cast<size_t>(i)] = v.empty() ? 0 : columnPosition(net, v);
  }
  for (int i = 0; i < 2; ++i) {
    ch.avoidAirway[static_cast<size_t>(i)] = airwayNumberText(answerAt(20 + i, 5, g_run.extraWords[static_cast<size_t>(i)]));
    g_run.extraWords[static_cast<size_t>(i)].clear();
  }
  color(7, 0);
  return ch;
}

int northSouthShift() {
  for (;;) {
    std::string typed;
    if (interactiveMode()) {
      color(7, 0);
      printAt(5, 1, "Favor North(+3)..(-3)South");
      printAt(6, 1, "(Blank = no shift):");
      typed = lineInput(3);
    } else {
      typed = g_run.word6;
      g_run.word6.clear();
    }
    int s = std::atoi(trimRight(trimLeft(typed)).c_str());
    // +3 gives 120 and -2 gives -80; a number outside the range is asked for again. An unattended
    // run cannot hang here, because its cleared word reads as 0 on the second turn.
    if (std::abs(s) <= kMaxShift) return kShiftStep * s;
  }
}

void vorAbsent(bool begin) {
  showMessageLine(std::string(begin ? "BEGIN" : "END") + " VOR ABSENT or NOT ON AIRWAY or TOO FAR....GO DIRECT!");
  flushKeyboard();
  if (!interactiveMode()) return;
  color(0, 7);
  printAt(1, 67, cp437(" ☼Press◄ANY► •"));
  color(7, 0);
  waitKey();
}

void writeRunInfluence(const RoutingRun& run, const RouteEnds& ends) {
  // A repeated run took its ends and candidates from this file, so it leaves the file as it was.
  if (run.repeat) return;
  writeInfluence({ends.entryVor, ends.exitVor, run.course, run.candidates});
}

void longRouteWarning(const RouteList& list) {
  if (!interactiveMode()) return;
  color(7, 0);
  cls();
  std::string text = cp437("Too many Airways. Select ◄H► or....");
  for (int i = 1; i <= list.count; ++i) text += list.entry[static_cast<size_t>(i)] + "-";
  locate(1, 1);
  print(text);
  printAt(24, 1, "IF PLAN DOES NOT X-OVER AS SHOWN ABV OR TOO LONG THEN NAVAID(S) IS NECESSARY.");
  printAt(25, 1, cp437("[Shift-PrtSc]...transcribe to Opt -K-...Remove REDUNDANT Navaids î"));
  waitKey();
}

// The walk stopped short: the list ends with the gap mark after the last VOR
// it reached. The shortest airway path from there to the exit VOR takes the
// gap's place; without one the gap stays and the run names its two ends.
void closeGap(RoutingRun& run, const AirwayGraph& graph, const RouterNet& net, const RouteChoices& choices,
              const std::string& exitVor) {
  RouteList& list = run.route;
  if (list.count < 3) return;
  // With a count of 5, the last VOR reached is entry 3 and the gap takes entries 4 and 5. Cutting
  // the count to 3 keeps that VOR as the start of the appended hops.
  std::string from = trimRight(list.entry[static_cast<size_t>(list.count - 2)]);
  std::optional<AirwayPath> path = shortestAirwayPath(graph, net, from, exitVor, choices);
  if (!path) {
    // These names make autoRoute skip shortenDetour and make the plan report the direct leg.
    run.gapFrom = from;
    run.gapTo = exitVor;
    return;
  }
  list.count -= 2;
  for (const AirwayHop& hop : path->hops) appendHop(list, net.type, hop.airway, hop.fix);
}

// A walk that strays far from the shortest airway path between the two VORs
// gives way to that path, unless the pilot steered it (an INCLUDE VOR, a
// north-south shift).
void shortenDetour(RouteList& list, int start, const AirwayGraph& graph, const RouterNet& net,
                   const RouteChoices& choices, const RouteEnds& ends, const std::string& progress) {
  if (choices.includeVor[0] || choices.includeVor[1] || choices.shift != 0) return;
  std::optional<AirwayPath> best = shortestAirwayPath(graph, net, ends.entryVor, ends.exitVor, choices);
  if (!best) return;
  std::optional<double> walked = hopsMetres(graph, ends.entryVor, list.reached);
  // Against a best path of 100 nm, a walk of up to 105 nm is kept. A walk that cannot be measured,
  // because an airway does not join the fixes of its hop, is replaced as well.
  if (walked && *walked <= kMaxDetour * best->metres) return;
  // The list goes back to its state before the walk, with only the entries up to the entry VOR, so
  // that the new hops do not follow on from the old ones.
  list.count = start;
  list.lastAirway.clear();
  list.reached.clear();
  list.progress = progress;
  for (const AirwayHop& hop : best->hops) appendHop(list, net.type, hop.airway, hop.fix);
}

}  // namespace

// Scans the candidates forward for the entry VOR and backward for the exit VOR, unless the
// departure or destination is itself a navaid with a column. Besides returning the ends, it writes
// the start of run.route: the departure, then the entry VOR where that is a different one.
RouteEnds chooseRouteEnds(RoutingRun& run, const RouterNet& net, const RouteChoices& ch) {
  RouteList& list = run.route;
  const CandidateList& cand = run.candidates;
  auto onAirway = [&net](const std::string& id) { return columnPosition(net, id) != 0; };
  auto includes = [&](int pc) { return pc && (ch.includeVor[0] == pc || ch.includeVor[1] == pc); };
  auto avoids = [&](int pc) { return pc && (ch.avoidVor[0] == pc || ch.avoidVor[1] == pc); };
  RouteEnds ends;
  // An earlier pass for another airway type may have left its entry VOR here.
  list.entry[2].clear();
  std::string departure = run.departure;
  if (run.departureNavaid && onAirway(run.departure)) {
    ends.entryVor = run.departure;
    ends.entryCandidate = 0;
    list.count = 1;
  } else {
    // Stopping two short of the count leaves candidates beyond the entry VOR for the exit scan.
    for (int i = 1; i <= cand.count - 2; ++i) {
      const std::string& e = cand.entry[static_cast<size_t>(i)];
      int pc = columnPosition(net, cand.ident[static_cast<size_t>(i)]);
      if (!pc) continue;
      // The limits are compared as text, which works for right-aligned fields because a blank
      // sorts before a digit: "  95" is below " 180". An included VOR passes whatever its fields
      // say, even if it is also on the avoid list.
      if (includes(pc) || (e.substr(0, 4) < " 180" && e.substr(4, 3) < " 40" && !avoids(pc))) {
        ends.entryVor = cand.ident[static_cast<size_t>(i)];
        ends.entryCandidate = i;
        list.entry[2] = ends.entryVor;
        list.count = 2;
        if (departure.size() == 3) departure += "  ";
        break;
      }
    }
  }
  list.entry[1] = departure;
  if (ends.entryCandidate < 0) {
    ends.beginMissing = true;
    return ends;
  }
  if (run.destinationNavaid && onAirway(run.destination)) {
    ends.exitVor = run.destination;
  } else {
    // The entry just past the count is tried too, unless it holds the end mark.
    int top = cand.count + (cand.entry[static_cast<size_t>(cand.count) + 1] != kCandidateEnd ? 1 : 0);
    // The exit must come after the entry VOR: with entry candidate 4 the scan stops at 5. When the
    // departure itself is the entry, candidate 1 is left out.
    int bottom = ends.entryCandidate == 0 ? 2 : ends.entryCandidate + 1;
    for (int i = top; i >= bottom; --i) {
      const std::string& e = cand.entry[static_cast<size_t>(i)];
      int pc = columnPosition(net, cand.ident[static_cast<size_t>(i)]);
      // The exit has no limit on the first field, and its limit on the second is 60 where the
      // entry has 40.
      if (pc && (includes(pc) || (e.substr(4, 3) < " 60" && !avoids(pc)))) {
        ends.exitVor = cand.ident[static_cast<size_t>(i)];
        break;
      }
    }
  }
  ends.found = !ends.exitVor.empty();
  return ends;
}

char autoRoute(RoutingRun& run) {
  for (;;) {
    char key = typeMenu();
    if (key == kEsc) return kEsc;
    if (key == 'D') return 'D';
    if (key != 'V' && key != 'J' && key != 'A') continue;

    RouterNet net;
    net.type = key == 'A' ? 'V' : key;
    if (key == 'A') {
      // Additional routing picks its ends over the V columns with no includes or avoids, and
      // stores them before S starts. A repeated run has them in the file already.
      if (!run.repeat) {
        net.columns = readRouterColumns('V');
        RouteEnds ends = chooseRouteEnds(run, net, {});
        if (!ends.found) continue;
        writeRunInfluence(run, ends);
      }
      // A request from the command line goes with it, for S to hand back.
      startStationProgram("S", unattendedRequest() ? g_run.commandLine : std::string());
    }
    if (!openRouterMatrix(net)) {
      showMessageLine(std::string(1, net.type) + " AUTO Matrix Not loaded...Go DIRECT!");
      // Back to the type menu, where an unattended run, its preset used up, leaves with kEsc.
      continue;
    }
    net.columns = readRouterColumns(net.type);
    RouteChoices choices = includeAvoidForm(net);
    RouteEnds ends = chooseRouteEnds(run, net, choices);
    if (!ends.found) {
      vorAbsent(ends.beginMissing);
      // With D the caller plans RNAV waypoints in place of airways.
      return 'D';
    }
    choices.shift = northSouthShift();
    color(7, 0);
    printAt(5, 1, " FRM: " + left(ends.entryVor, 3) + std::string(20, ' '));
    printAt(6, 1, "  TO: " + left(ends.exitVor, 3) + "   Alt De:" + std::string(10, ' '));
    writeRunInfluence(run, ends);

    net.rows = readRouterRows(net.type);
    net.offset = readRouterOffset(net.type);
    checkRouterMatrix(net);
    RouteList& list = run.route;
    list.progress.clear();
    for (int i = 1; i <= list.count; ++i) list.progress += trimRight(trimLeft(list.entry[static_cast<size_t>(i)])) + "-";
    // The count and the progress text are saved before the walk changes them, since shortenDetour
    // needs both to start over from the entry VOR.
    const int start = list.count;
    const std::string progress = list.progress;
    list.reached.clear();
    const AirwayGraph graph = readAirwayGraph(net.type);
    if (!searchAirways(net, columnPosition(net, ends.entryVor), columnPosition(net, ends.exitVor), choices, list,
                       start))
      closeGap(run, graph, net, choices, ends.exitVor);
    if (run.gapFrom.empty()) shortenDetour(list, start, graph, net, choices, ends, progress);

    // The exit VOR ends the list, the destination after it.
    list.count = std::max(list.count, 1);
    // This overwrites the last entry instead of adding one, so a gap mark that could not be closed
    // is replaced by the exit VOR.
    list.entry[static_cast<size_t>(list.count)] = ends.exitVor;
    // A destination that is the exit VOR itself is not listed twice, and a full list takes no
    // further entry.
    if (ends.exitVor != run.destination && list.count < kRouteListSize) {
      ++list.count;
      list.entry[static_cast<size_t>(list.count)] = run.destination;
    }
    if (list.count > kLongRoute) longRouteWarning(list);
    return net.type;
  }
}

}  // namespace wd
