/*
 * Turns one numbered line of the alternates file into route words for the planner. alternateRoute
 * takes the sheet number from the screen or from g_run.word5, scans the file for the first line
 * with that number, and has sheetRoute cut its fixed columns into a list that alternates VOR and
 * airway. A list with count 0 stands for failure, whether the number was not found or the line was
 * too short for its hops.
 */
#include "planner/route/alternate_sheets.h"

#include <cstdlib>

#include "common/console.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"
#include "planner/messages.h"
#include "planner/route/find_xsctn.h"
#include "planner/route/route_list_words.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr size_t kGroupStart = 20;  // column 21
// Hop i starts at offset 20 + 10 * i: hop 1 has its VOR at 30 to 32 and its airway at 34 to 38,
// and the VOR that ends it opens the next group at 40.
constexpr size_t kGroupWidth = 10;

// A line too short for both digits gives -1, which matches no sheet, since the number searched for
// is above 0.
int numberAt(const std::string& line, size_t at) {
  return line.size() < at + 2 ? -1 : std::atoi(line.substr(at, 2).c_str());
}

}  // namespace

RouteList sheetRoute(const std::string& line) {
  RouteList list;
  int hops = numberAt(line, 13);
  // Three hops need 20 + 30 + 3 = 53 characters and fill entries 1 to 7.
  if (hops < 1 || 2 * hops + 1 > kRouteListSize || line.size() < kGroupStart + hops * kGroupWidth + 3) return list;
  for (int i = 0; i < hops; ++i) {
    size_t at = kGroupStart + static_cast<size_t>(i) * kGroupWidth;
    list.entry[static_cast<size_t>(2 * i + 1)] = trimRight(trimLeft(line.substr(at, 3)));
    list.entry[static_cast<size_t>(2 * i + 2)] = trimRight(trimLeft(line.substr(at + 4, 5)));
  }
  list.entry[static_cast<size_t>(2 * hops + 1)] = trimRight(trimLeft(line.substr(kGroupStart + hops * kGroupWidth, 3)));
  list.count = 2 * hops + 1;
  return list;
}

RouteList withEnds(const RouteList& sheet, const std::string& departure, const std::string& destination) {
  RouteList out = sheet;
  if (sheet.count == 0) return out;
  std::vector<std::string> entries(sheet.entry.begin() + 1, sheet.entry.begin() + 1 + sheet.count);
  if (!departure.empty() && departure != entries.front()) entries.insert(entries.begin(), departure);
  if (!destination.empty() && destination != entries.back()) entries.push_back(destination);
  // Without room for the added ends the sheet goes back unchanged.
  if (entries.size() > static_cast<size_t>(kRouteListSize)) return out;
  for (size_t i = 0; i < entries.size(); ++i) out.entry[i + 1] = entries[i];
  out.count = static_cast<int>(entries.size());
  return out;
}

AutomaticPlan alternateRoute() {
  color(7, 0);
  printAt(5, 11, "Valid after  Addtnl Rtng");
  printAt(6, 11, "Alternate Rte Sheet #:__");
  int sheet = 0;
  if (interactiveMode()) {
    locate(6, 33);
    sheet = std::atoi(trimRight(trimLeft(lineInput(2))).c_str());
  } else {
    // A request handed back by S names its sheet in word 5.
    sheet = std::atoi(g_run.word5.c_str());
    g_run.word5.clear();
  }
  if (sheet <= 0) return {};
  RouteList route;
  if (fileExists(kAlternatesFile)) {
    TextInput in(kAlternatesFile);
    while (!in.eof()) {
      std::string line = in.readLine();
      if (numberAt(line, 6) == sheet) {
        route = sheetRoute(line);
        break;
      }
    }
  }
  if (route.count == 0) {
    setStatusMessage(cp437("Alternate Route # not valid...See ◄L►◄O►"));
    return {};
  }
  // A sheet runs from entry VOR to exit VOR; a request handed back by S asked
  // from its own departure to its own destination, which the sheet must keep.
  if (!interactiveMode()) route = withEnds(route, g_run.departureText, g_run.destinationText);
  RouteListWords w = routeListWords(route);
  if (w.tooMany) abandonPlan("Too many Airways ");
  return {true, w.words, {}, {}};
}

}  // namespace wd
