// The router on small hand-made matrices: cells, offsets, the walk and the
// entry and exit VOR rules, and the route list made into words.
#include "planner/route/router_search.h"

#include <gtest/gtest.h>

#include <map>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/router_writer.h"
#include "planner/route/autoroute.h"
#include "planner/route/route_list_words.h"
#include "planner/route/router_candidates.h"

namespace wd {
namespace {

// Cells as "FROM-TO" -> airway number; each drawn both ways.
RouterNetwork network(std::vector<std::string> rows, std::vector<std::string> columns,
                      const std::map<std::string, int>& joins, int offset = 65) {
  RouterNetwork n;
  n.type = 'V';
  n.rows = rows;
  n.columns = columns;
  n.offset = offset;
  n.cells.assign(rows.size() * columns.size(), kEmptyCell);
  // Both ends of a join must stand in rows and in columns; an absent one would give an index past
  // the list.
  auto at = [](const std::vector<std::string>& v, const std::string& id) {
    return static_cast<size_t>(std::find(v.begin(), v.end(), id) - v.begin());
  };
  for (const auto& [pair, w] : joins) {
    std::string a = pair.substr(0, pair.find('-')), b = pair.substr(pair.find('-') + 1);
    // The offset is added before the sign is set: 23 with offset 65 is stored as 88 one way and
    // -88 the other.
    n.cells[at(rows, a) * columns.size() + at(columns, b)] = static_cast<int16_t>(w + offset);
    n.cells[at(rows, b) * columns.size() + at(columns, a)] = static_cast<int16_t>(-(w + offset));
  }
  return n;
}

// Reads back what writeRouterFiles stored, so that must have run first in the current station
// directory.
RouterNet load() {
  RouterNet net;
  net.type = 'V';
  EXPECT_TRUE(openRouterMatrix(net));
  net.rows = readRouterRows('V');
  net.columns = readRouterColumns('V');
  net.offset = readRouterOffset('V');
  return net;
}

// What a search run in the console leaves.
RouteChoices g_choices;
// searchEntry takes a single string, so the fixture hands it the question, and gets the route
// back, through these globals.
std::string g_from, g_to, g_route;

int searchEntry(const std::string&) {
  RouterNet net = load();
  RouteList list;
  list.entry[1] = g_from;
  list.count = 1;
  // Entry 1 already holds the start VOR, so the search writes after it and a restart keeps it.
  bool reached = searchAirways(net, columnPosition(net, g_from), columnPosition(net, g_to), g_choices, list, 1);
  // "!" marks a failed search. A blank follows each entry, which is why the expected routes end in
  // one.
  g_route = reached ? "" : "!";
  for (int i = 1; i <= list.count; ++i) g_route += list.entry[static_cast<size_t>(i)] + " ";
  return 0;
}

class RouterSearch : public ::testing::Test {
 protected:
  void SetUp() override { setStationDir(st.dir()); }
  std::string search(const std::string& from, const std::string& to, RouteChoices choices = {}) {
    g_from = from, g_to = to, g_choices = choices;
    RunResult r = runConsole(searchEntry, st, {});
    // A run that ended otherwise could leave the route of the search before it in g_route.
    EXPECT_EQ(r.end, RunEnd::kReturned) << r.error;
    return g_route;
  }
  TestStation st;
};

// The two types get different offsets, 65 ('A') and 90 ('Z'), so reading the wrong file shows up.
TEST_F(RouterSearch, CellsAndOffsets) {
  writeRouterFiles(network({"AAA", "BBB"}, {"AAA", "BBB"}, {{"AAA-BBB", 23}}, 'A'));
  // A Jet network written after it leaves Victor's offset file alone.
  RouterNetwork jet = network({"AAA", "BBB"}, {"AAA", "BBB"}, {{"AAA-BBB", 94}}, 'Z');
  jet.type = 'J';
  writeRouterFiles(jet);
  EXPECT_EQ(readRouterOffset('V'), 'A');  // from JROUTE.###
  EXPECT_EQ(readRouterOffset('J'), 'Z');  // from VROUTE.###
  RouterNet net = load();
  // Positions are list index + 1, so AAA is 2 and BBB is 3.
  EXPECT_EQ(routerCell(net, 2, 3), "23");
  EXPECT_EQ(routerCell(net, 3, 2), "23");  // stored as -v
  EXPECT_EQ(routerCell(net, 2, 2), "");

  // 0x0B0B is empty although 2827 - K would be an airway number.
  std::string cell(2, '\0');
  putInt16(cell, 0, kEmptyCell);
  // The six zero bytes are records 1 to 3 and the empty mark is record 4. With offset 0 a stored 0
  // reads as airway "0", which differs from no airway.
  writeWholeFile(routerMatrixPath('V'), std::string(6, '\0') + cell);
  RecordFile m(routerMatrixPath('V'), 2, RecordFile::Access::kReadOnly);
  EXPECT_EQ(cellAirway(m, 4, 0), "");
  EXPECT_EQ(cellAirway(m, 3, 0), "0");
  EXPECT_EQ(cellAirway(m, 9, 0), "");  // past the end
}

// The lists hold two VORs each. Cutting two bytes removes just the last cell, the one whose record
// number checkRouterMatrix asks for.
TEST_F(RouterSearch, AShortMatrixIsDamaged) {
  writeRouterFiles(network({"AAA", "BBB"}, {"AAA", "BBB"}, {{"AAA-BBB", 23}}));
  EXPECT_EQ(errorOf([] { checkRouterMatrix(load()); }), 0);
  std::string cells = readWholeFile(routerMatrixPath('V'));
  writeWholeFile(routerMatrixPath('V'), cells.substr(0, cells.size() - 2));
  EXPECT_EQ(errorOf([] { checkRouterMatrix(load()); }), 63);
}

TEST_F(RouterSearch, WalksTheMatrix) {
  // rows and columns list the same VORs, in an order chosen per case: it sets the slope, the band
  // and which of the two walks can succeed.
  struct Case {
    const char* name;
    std::vector<std::string> rows, columns;
    std::map<std::string, int> joins;
    const char* from;
    const char* to;
    std::vector<std::string> include;
    const char* route;  // "!" first when the exit was not reached
  } cases[] = {
      {"same airway keeps only its last VOR", {"EEE", "AAA", "BBB", "CCC"}, {"EEE", "AAA", "BBB", "CCC"},
       {{"EEE-AAA", 23}, {"AAA-BBB", 23}, {"BBB-CCC", 45}}, "EEE", "CCC", {}, "EEE V23 BBB V45 CCC "},
      {"the exit taken when met", {"EEE", "CCC", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "XXX"},
       {"EEE", "XXX", "CCC", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8"},
       {{"EEE-XXX", 1}, {"XXX-CCC", 2}, {"EEE-CCC", 3}}, "EEE", "CCC", {}, "EEE V3 CCC "},
      {"an INCLUDE VOR outside the band", {"EEE", "CCC", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "XXX"},
       {"EEE", "XXX", "CCC", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8"},
       {{"EEE-XXX", 1}, {"XXX-CCC", 2}, {"EEE-CCC", 3}}, "EEE", "CCC", {"XXX"}, "EEE V1 XXX V2 CCC "},
      // AAA leads nowhere: blacklisted in both phases, the last attempt's gap stays.
      {"no airway leaves a gap", {"EEE", "AAA", "CCC"}, {"EEE", "AAA", "CCC"}, {{"EEE-AAA", 5}}, "EEE", "CCC", {},
       "!EEE ?---\x10 ?---\x10 "},
      {"the row walk when the columns lead nowhere", {"EEE", "AAA", "CCC"}, {"AAA", "EEE", "CCC"},
       {{"EEE-AAA", 5}, {"AAA-CCC", 6}}, "EEE", "CCC", {}, "EEE V5 AAA V6 CCC "},
  };
  // In the second case EEE is at row 2, column 2 and CCC at row 3, column 4: the slope is 0.5 and
  // the band runs from row -2 to 9. XXX in row 12 falls outside, so V3 leads straight to CCC. As
  // an INCLUDE VOR, XXX is met first, in column 3, and taken.
  for (const Case& c : cases) {
    writeRouterFiles(network(c.rows, c.columns, c.joins));
    RouteChoices ch;
    RouterNet net = load();
    // includeVor holds column positions, so the names are looked up in the files just written for
    // this case.
    for (size_t i = 0; i < c.include.size(); ++i) ch.includeVor[i] = columnPosition(net, c.include[i]);
    // In the last case EEE is in column 3 and AAA behind it in column 2, so columnWalk sees just
    // the empty cell of CCC and sticks at the entry. rowWalk then meets AAA in row 3 and reaches
    // its column after two widenings.
    EXPECT_EQ(search(c.from, c.to, ch), c.route) << c.name;
  }
}

TEST(RouteEnds, EntryWithin180AlongAnd40Across) {
  TestStation st;
  setStationDir(st.dir());
  writeRouterFiles(network({"AAA", "BBB", "CCC"}, {"AAA", "BBB", "CCC"}, {{"AAA-BBB", 1}}));
  RouterNet net = load();
  struct Case {
    const char* entry;  // of the first candidate
    const char* vor;
  } cases[] = {{" 180 10  100", "CCC"}, {" 179 10  100", "AAA"}, {" 100 40  100", "CCC"}, {" 100 39  100", "AAA"}};
  // Candidate 1 is refused at exactly 180 along or 40 across and accepted one below. When it is
  // refused, candidate 2 fails too, at 50 across, and CCC at 175 and 10 is chosen.
  for (const Case& c : cases) {
    RoutingRun run;
    run.departure = "%KXYZ";
    run.destination = "%KQRS";
    // Entry VORs come from candidates 1 .. n - 2.
    run.candidates.count = 5;
    // The layout buildCandidates makes: index 0 unused, the terminator after the last candidate.
    // Candidates 4 and 5 are beyond 180, near the exit end.
    run.candidates.entry = {"", c.entry, " 170 50  101", " 175 10  102", " 400 10  103", " 500 10  104", kCandidateEnd};
    run.candidates.ident = {"", "AAA", "BBB", "CCC", "CCC", "BBB", ""};
    RouteEnds ends = chooseRouteEnds(run, net, {});
    EXPECT_EQ(ends.entryVor, c.vor) << c.entry;
    EXPECT_EQ(run.route.entry[1], "%KXYZ");
    // The entry VOR goes in after the departure airport, where the airway pairs will follow.
    EXPECT_EQ(run.route.entry[2], c.vor);
    EXPECT_EQ(ends.exitVor, "BBB");
  }
}

// Tests both sides of each limit: 16 entries stay as they are, 17 and 30 are thinned, 31 are too
// many.
TEST(RouteListWords, LongListsKeepTheVorsOrAreTooMany) {
  auto listOf = [](int count) {
    RouteList l;
    l.count = count;
    l.entry[1] = "ORD";
    // Even entries are VORs and odd ones airways, numbered by their place so that a dropped entry
    // can be told from a kept one.
    for (int i = 2; i <= count; ++i) l.entry[static_cast<size_t>(i)] = i % 2 ? "V" + std::to_string(i) : "X" + std::to_string(i);
    return l;
  };
  RouteListWords sixteen = routeListWords(listOf(16));
  EXPECT_EQ(sixteen.words.size(), 16u);
  EXPECT_FALSE(sixteen.navsRemoved);
  RouteListWords seventeen = routeListWords(listOf(17));
  EXPECT_TRUE(seventeen.navsRemoved);
  EXPECT_FALSE(seventeen.tooMany);
  // ORD, then every second entry: the VORs.
  ASSERT_GE(seventeen.words.size(), 3u);
  EXPECT_EQ(seventeen.words[0], "ORD");
  EXPECT_EQ(seventeen.words[1], "X2");
  EXPECT_EQ(seventeen.words[2], "X4");
  EXPECT_TRUE(routeListWords(listOf(30)).navsRemoved);
  EXPECT_FALSE(routeListWords(listOf(30)).tooMany);
  EXPECT_TRUE(routeListWords(listOf(31)).tooMany);
}

TEST(RouteListWords, EveryAirwayOfA17To30EntryListIsKept) {
  // A departure VOR or an airport with its entry VOR, then airway and VOR
  // pairs, and a destination airport after the exit VOR or none.
  for (bool airportStart : {false, true}) {
    for (int count = 17; count <= 30; ++count) {
      RouteList l;
      l.count = count;
      int i = 1;
      l.entry[static_cast<size_t>(i++)] = airportStart ? "%KAAA" : "AAA";
      if (airportStart) l.entry[static_cast<size_t>(i++)] = "BBB";
      // i is the next free entry. An odd number of entries left means one over from the pairs,
      // which becomes the destination: 17 entries from an airport leave 15, seven pairs and %KZZZ.
      bool airportEnd = (count - i) % 2 == 0;
      std::vector<std::string> airways;
      for (int n = 1; i <= count - (airportEnd ? 1 : 0); ++n) {
        airways.push_back("V" + std::to_string(n));
        l.entry[static_cast<size_t>(i++)] = airways.back();
        l.entry[static_cast<size_t>(i++)] = "X" + std::to_string(n);
      }
      if (airportEnd) l.entry[static_cast<size_t>(count)] = "%KZZZ";
      RouteListWords w = routeListWords(l);
      // Departure, entry VOR, airways, exit VOR, destination: 16 at most.
      size_t words = 1 + (airportStart ? 1 : 0) + airways.size() + (airportEnd ? 1 : 0) + 1;
      if (words > 16) {
        EXPECT_TRUE(w.tooMany) << count;
        continue;
      }
      ASSERT_TRUE(w.navsRemoved) << count;
      // Airways are picked out by their first letter, which works because no VOR or airport name
      // used here begins with V.
      std::vector<std::string> kept;
      for (const std::string& word : w.words)
        if (word[0] == 'V') kept.push_back(word);
      EXPECT_EQ(kept, airways) << count << (airportStart ? " from an airport" : "");
      // Thinning must not lose the end of the route, be it an airport or the exit VOR.
      EXPECT_EQ(w.words.back(), l.entry[static_cast<size_t>(count)]) << count;
    }
  }
}

}  // namespace
}  // namespace wd
