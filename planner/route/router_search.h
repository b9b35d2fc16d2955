// The airway router's walk over the connection matrix: from the entry VOR to
// the exit VOR, hop by hop, into a route list of airways and VORs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "navdb/router_files.h"

namespace wd {

inline constexpr int kRouteListSize = 200;
inline constexpr const char* kGapMark = "?---\x10";  // "?---►"

// One airway type's lists and matrix, loaded for one run.
struct RouterNet {
  char type = 'V';
  RouterList rows, columns;
  std::string matrix;  // the whole file: the walk reads thousands of its cells
  int offset = 0;
};

// Opens the matrix of the type; false when it is missing or holds no cell.
bool openRouterMatrix(RouterNet& net);

// Error 63 when the matrix is shorter than its two lists need: a damaged
// file routes nothing.
void checkRouterMatrix(const RouterNet& net);

// The airway number text of cell (pr, pc), empty when none joins them.
std::string routerCell(const RouterNet& net, int pr, int pc);

// Row and column positions (list index + 1) of a VOR, 0 when absent.
int rowPosition(const RouterNet& net, const std::string& id);
int columnPosition(const RouterNet& net, const std::string& id);

// The pilot's include and avoid answers of one run.
struct RouteChoices {
  std::array<int, 2> includeVor{};  // column positions, 0 = none
  std::array<int, 2> avoidVor{};
  std::array<std::string, 2> avoidAirway;  // airway number text
  int shift = 0;  // S = 40 x the pilot's -3..+3
};

// One hop of a route: the airway (number text) flown to the fix.
struct AirwayHop {
  std::string airway;
  std::string fix;  // a VOR, or an intersection where two airways cross
};

// entry[1..count]: departure, entry VOR, then airway, VOR pairs, the exit VOR
// and the destination.
struct RouteList {
  std::vector<std::string> entry = std::vector<std::string>(kRouteListSize + 1);
  int count = 0;
  std::string lastAirway;
  std::string progress;
  // Every hop, in order, also those a same-airway hop hides.
  std::vector<AirwayHop> reached;
};

// Appends VOR `id` reached on airway `airway`: a hop on the same airway as
// the last one replaces its VOR. The progress line (row 23) grows.
void appendHop(RouteList& list, char type, const std::string& airway, const std::string& id);

// Both search phases from column position entryCol to exitCol, starting
// after route list entry `start`. True when the exit VOR was reached; the
// route list then ends with it, otherwise with a gap mark.
bool searchAirways(const RouterNet& net, int entryCol, int exitCol, const RouteChoices& choices, RouteList& list,
                   int start);

}  // namespace wd
