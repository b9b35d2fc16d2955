// Automatic routes on the sample station: every hop is an airway of awy.dat
// between two of its VORs, the plan expands along them, and the route is not
// much longer than the direct course.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/sphere.h"
#include "navdb/xsctn_lookup.h"
#include "planner/plan.h"
#include "planner/planner_testing.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"
#include "planner/program/airway_reference_testing.h"
#include "planner/route/airway_paths.h"
#include "planner/run_state.h"
#include "standins/standin.h"
#include "tools/navimport/airports.h"
#include "tools/navimport/navdata.h"

namespace wd {
namespace {

#ifdef WINGDESK_SAMPLE_DIR

// Route lengths the router may reach against the direct course.
constexpr double kDetourFactor = 1.5;

struct Data {
  // designator -> fix -> neighbours, straight from awy.dat
  std::map<std::string, std::map<std::string, std::set<std::string>>> airways;
  std::map<std::string, std::pair<double, double>> vors;  // nav.dat VORs (code 3)
};

const Data& sourceData() {
  static Data d = [] {
    Data out;
    testing::readAwySegments(WINGDESK_SAMPLE_DIR, [&out](const testing::AwySegment& s) {
      for (const std::string& name : s.names) {
        out.airways[name][s.from].insert(s.to);
        out.airways[name][s.to].insert(s.from);
      }
    });
    for (const auto& [id, lines] : testing::AirwayReference::readVors(WINGDESK_SAMPLE_DIR))
      out.vors[id] = {lines.back()[0], lines.back()[1]};
    return out;
  }();
  return d;
}

// True when b is reached from a along the airway's own segments.
bool joined(const std::string& airway, const std::string& a, const std::string& b) {
  auto it = sourceData().airways.find(airway);
  if (it == sourceData().airways.end() || !it->second.count(a)) return false;
  std::set<std::string> seen{a};
  std::vector<std::string> queue{a};
  for (size_t i = 0; i < queue.size(); ++i) {
    if (queue[i] == b) return true;
    for (const std::string& n : it->second.at(queue[i]))
      if (seen.insert(n).second) queue.push_back(n);
  }
  return false;
}

std::vector<std::string> split(const std::string& s, char c) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (std::getline(in, w, c)) out.push_back(trimRight(w));
  return out;
}

std::pair<double, double> place(const std::string& id);

double nm(const std::string& a, const std::string& b) {
  auto [lat1, lon1] = place(a);
  auto [lat2, lon2] = place(b);
  Leg l = greatCircleLeg(static_cast<float>(lat1 * 3600), static_cast<float>(-lon1 * 3600), static_cast<float>(lat2 * 3600),
                         static_cast<float>(-lon2 * 3600));
  return l.distance / 1852;
}

class AutomaticSample : public testing::SampleStationSuite {
 protected:
  static void SetUpTestSuite() {
    SampleStationSuite::SetUpTestSuite();
    navimport::NavData data = navimport::readNavData(WINGDESK_SAMPLE_DIR);
    for (const navimport::AirportRow& a : data.apt.rows) {
      navimport::Point p;
      if (navimport::airportPosition(a, p)) airports["%" + a.ident] = {p.lat, p.lon};
    }
  }

  // The route line of the plan written, from `from` to `to`.
  std::string route(const std::string& keys, const std::string& from, const std::string& to) {
    station->remove("PLAN");
    ConsoleRun run;
    run.keys = keys;
    RunResult r = runConsole(vivavevoMain, *station, run);
    screen = r.error + r.dump();
    std::smatch m;
    std::string plan = station->read("PLAN");
    if (!std::regex_search(plan, m, std::regex(from + "-[A-Z0-9-]*-" + to))) return {};
    return m.str();
  }

  std::string routeL(const std::string& from, const std::string& to, char type) {
    return route("L{wait 1}" + from + "{Enter}" + to + "{End}{wait 1}" + type +
                 "{wait 1}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{wait 1} {wait 1}",
                 from, to);
  }

  static std::map<std::string, std::pair<double, double>> airports;

 public:
  static std::pair<double, double> airportAt(const std::string& id) { return airports.at(id); }

 protected:
  std::string screen;
};

std::map<std::string, std::pair<double, double>> AutomaticSample::airports;

// A VOR of nav.dat or an airport of apt.dat.
std::pair<double, double> place(const std::string& id) {
  if (id[0] == '%') return AutomaticSample::airportAt(id);
  return sourceData().vors.at(id);
}

TEST_F(AutomaticSample, HopsAreAirwaysOfTheDataBetweenItsVors) {
  for (auto [from, to, type] : {std::tuple{"ORD", "DEN", 'V'}, std::tuple{"MCI", "%KDFW", 'V'}, std::tuple{"ORD", "DEN", 'J'}}) {
    std::string line = routeL(from, to, type);
    std::vector<std::string> w = split(line, '-');
    ASSERT_GE(w.size(), 3u) << from << "-" << to << " " << type << screen;
    EXPECT_EQ(w.front(), from) << line;
    EXPECT_EQ(w.back(), to) << line;
    // Fixes, with the airway between two of them where there is one (the
    // legs to the entry VOR and from the exit VOR are direct).
    std::vector<std::string> fixes;
    int airways = 0;
    for (size_t i = 0; i < w.size(); ++i) {
      bool airway = w[i].size() > 1 && (w[i][0] == 'V' || w[i][0] == 'J') && std::isdigit(static_cast<unsigned char>(w[i][1]));
      if (!airway) {
        EXPECT_TRUE(w[i][0] == '%' || sourceData().vors.count(w[i])) << w[i] << " in " << line;
        fixes.push_back(w[i]);
        continue;
      }
      ++airways;
      EXPECT_EQ(w[i][0], type) << line;
      ASSERT_TRUE(i > 0 && i + 1 < w.size()) << line;
      EXPECT_TRUE(joined(w[i], w[i - 1], w[i + 1])) << w[i - 1] << " " << w[i] << " " << w[i + 1] << " in " << line;
    }
    EXPECT_GE(airways, 1) << line;
    double length = 0;
    for (size_t i = 0; i + 1 < fixes.size(); ++i) length += nm(fixes[i], fixes[i + 1]);
    EXPECT_LE(length, kDetourFactor * nm(from, to)) << line;
    EXPECT_EQ(screen.find("No Link"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("No link"), std::string::npos) << screen;
  }
}

// The search changes airways at an intersection exactly where the planner's
// own look-up finds the name: its one pass over the index agrees with
// scanXsctn for every intersection of both airway types.
TEST_F(AutomaticSample, TheSearchNamesTheIntersectionsTheLookUpFinds) {
  static int compared = 0, named = 0;
  compared = named = 0;
  RunResult r = runConsole(
      [](const std::string&) {
        for (char type : {'V', 'J'}) {
          const AirwayGraph g = readAirwayGraph(type);
          RouterNet net;
          net.type = type;
          // Searches from a navaid until one meets an intersection on its way.
          auto looked = [&g] {
            for (size_t n = 0; n < g.fixes.size(); ++n)
              if (g.fixes[n].size() > 3) return g.nameable[n] >= 0;
            return false;
          };
          for (size_t to = 1; to < g.fixes.size() && !looked(); ++to)
            if (g.fixes[to].size() <= 3) shortestAirwayPath(g, net, g.fixes[0], g.fixes[to], {});
          EXPECT_TRUE(looked()) << type;
          for (size_t n = 0; n < g.fixes.size(); ++n) {
            if (g.fixes[n].size() <= 3) continue;
            EXPECT_EQ(g.nameable[n], scanXsctn(g.fixes[n]).indexRecord != 0 ? 1 : 0) << type << " " << g.fixes[n];
            ++compared;
            named += g.nameable[n] == 1;
          }
        }
        return 0;
      },
      *station, {});
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
  EXPECT_GT(compared, 100);
  EXPECT_GT(named, 100);
}

TEST_F(AutomaticSample, CommandLineRequestsNeverWait) {
  // Word 5 is the type, word 7 an airway to avoid; "D" (the default) gives RNAV waypoints.
  for (const char* tail : {"L X ORD DEN V X V6", "L X ORD DEN J", "L X ORD DEN"}) {
    station->remove("PRINTER.OUT");
    ConsoleRun run;
    run.tail = tail;
    RunResult r = runConsole(vivavevoMain, *station, run);
    ASSERT_EQ(r.end, RunEnd::kExited) << tail << r.error << r.dump();
    EXPECT_EQ(r.exitCode, 0) << tail << r.error;
    std::string printed = station->read("PRINTER.OUT");
    EXPECT_NE(printed.find("ORD-"), std::string::npos) << tail;
    if (std::string(tail).find(" V6") != std::string::npos) {
      EXPECT_EQ(printed.find("-V6-"), std::string::npos) << tail;
      EXPECT_TRUE(std::regex_search(printed, std::regex("ORD-[A-Z]{3}-V[0-9]+-"))) << tail;
    }
  }
}

// Pairs of the router's own VORs from the command line: routes of 17 to 30
// list entries, where the conversion keeps mainly the airways (SPS SUX has
// 8), and routes whose walk stops short of the exit VOR (PBF SNY, CME DVV,
// RBA HLI). Each flies airways all the way, each hop an airway of awy.dat
// between its two fixes, within 15 % of the shortest airway path the test
// finds over awy.dat itself.
TEST_F(AutomaticSample, LongAndGappedRoutesFlyAirwaysNearTheShortestPath) {
  static const testing::AirwayReference ref(WINGDESK_SAMPLE_DIR);
  for (auto [from, to, type] : {std::tuple{"SPS", "SUX", 'V'}, std::tuple{"GCV", "PIA", 'J'}, std::tuple{"HOB", "ARG", 'V'},
                                std::tuple{"OBH", "CNM", 'V'}, std::tuple{"CQY", "CMI", 'V'}, std::tuple{"PBF", "SNY", 'V'},
                                std::tuple{"CME", "DVV", 'J'}, std::tuple{"RBA", "HLI", 'V'}}) {
    std::string tail = std::string("L X ") + from + " " + to + " " + type;
    station->remove("PLAN");
    ConsoleRun run;
    run.tail = tail;
    RunResult r = runConsole(vivavevoMain, *station, run);
    ASSERT_EQ(r.end, RunEnd::kExited) << tail << r.error;
    EXPECT_EQ(r.exitCode, 0) << tail << r.error;
    std::string plan = station->read("PLAN");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(plan, m, std::regex(std::string(from) + "-[A-Z0-9-]*-" + to))) << tail;
    std::vector<std::string> w = split(m.str(), '-');
    // Fix, airway, fix, ...: no leg without its airway.
    ASSERT_EQ(w.size() % 2, 1u) << m.str();
    for (size_t i = 1; i < w.size(); i += 2) EXPECT_EQ(w[i][0], type) << m.str();
    double flown = testing::routeLineNm(ref, w), shortest = ref.shortest(type, from, to);
    ASSERT_NE(flown, testing::AirwayReference::kNone) << m.str();
    EXPECT_LE(flown, 1.15 * shortest) << m.str() << ": " << flown << " nm, shortest " << shortest;
    EXPECT_EQ(plan.find("no airway between"), std::string::npos) << tail;
  }
}

// BMI lies on V72 alone: avoiding V72 leaves no airway to it. The gap stays,
// named on the screen and in the log, and the request fails.
TEST_F(AutomaticSample, AGapNoAirwayClosesIsNamedAndFailsTheRequest) {
  station->remove("PLAN");
  ConsoleRun run;
  run.tail = "L X ORD BMI V X V72";
  RunResult r = runConsole(vivavevoMain, *station, run);
  ASSERT_EQ(r.end, RunEnd::kExited) << r.error;
  EXPECT_EQ(r.exitCode, 1);
  std::smatch m;
  std::string plan = station->read("PLAN");
  ASSERT_TRUE(std::regex_search(plan, m, std::regex("\\r\\n-DIRECT ([0-9]+) nm: no airway between ([A-Z]{3}) and BMI\\r\\n"))) << plan;
  EXPECT_NE(r.error.find(m.str(0).substr(3, m.str(0).size() - 5)), std::string::npos) << r.error;
  // The distance is the great circle between the two VORs of nav.dat.
  EXPECT_NEAR(std::stod(m[1]), nm(m[2], "BMI"), 1) << m.str();
  EXPECT_EQ(plan.find("-V72-"), std::string::npos);
}

// The route the pool keeps for a pair, its words joined by "-" ("" when
// none), read from PREFNAVX.V and PREFNAVX.RTE as they lie.
std::string pooled(const TestStation& st, const std::string& origin, const std::string& destination) {
  std::string index = st.read("PREFNAVX.V"), routes = st.read("PREFNAVX.RTE");
  auto field = [](std::string t) { return t + std::string(14 - t.size(), ' '); };
  std::string key = field(origin) + "\r" + field(destination);
  for (size_t k = 0; (k + 1) * 29 <= index.size(); ++k) {
    if (index.compare(k * 29, 29, key) != 0 || (k + 1) * 529 > routes.size()) continue;
    std::string out;
    for (int w = 0; w < static_cast<unsigned char>(routes[k * 529]); ++w) {
      std::string word = routes.substr(k * 529 + 1 + static_cast<size_t>(w) * 33, 5);
      word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c == '\x16' || c == ' '; }), word.end());
      out += (out.empty() ? "" : "-") + word;
    }
    return out;
  }
  return {};
}

TEST_F(AutomaticSample, RoutedPlansAreKeptInThePool) {
  station->remove("PREFNAVX.V");
  station->remove("PREFNAVX.RTE");
  // Menu L.
  std::string first = routeL("ORD", "DEN", 'V');
  ASSERT_NE(first, "") << screen;
  EXPECT_EQ(pooled(*station, "ORD", "DEN"), first);
  // Menu O, between the VORs of the last run.
  std::vector<std::string> w = split(first, '-');
  std::string again = route("O{wait 1}V{wait 1}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{wait 1} {wait 1}",
                            w[1], w[w.size() - 2]);
  ASSERT_NE(again, "") << screen;
  EXPECT_EQ(pooled(*station, w[1], w[w.size() - 2]), again);
  // Menu N, sheet 1 of the sibling program.
  ASSERT_EQ(runConsole(alternateRoutesMain, *station, {}).end, RunEnd::kReplaced);
  std::string sheet = split(station->read("POSSIBLE"), '\n').at(0);
  if (!sheet.empty() && sheet.back() == '\r') sheet.pop_back();
  std::string a = sheet.substr(20, 3), b = sheet.substr(sheet.size() - 3);
  std::string alternate = route("N{wait 1}1{Enter}{wait 1} {wait 1}", a, b);
  ASSERT_NE(alternate, "") << sheet << screen;
  EXPECT_EQ(pooled(*station, a, b), alternate);
  // A command-line request too.
  ConsoleRun run;
  run.tail = "L X PBF SNY V";
  ASSERT_EQ(runConsole(vivavevoMain, *station, run).exitCode, 0);
  EXPECT_NE(pooled(*station, "PBF", "SNY"), "");
}

// "A" on the command line: the planner hands the request to S, S hands it
// back, and the planner plans sheet 1, prints it and ends.
TEST_F(AutomaticSample, ACommandLineAdditionalRequestEnds) {
  station->remove("PRINTER.OUT");
  station->installProgram("S");
  ConsoleRun run;
  run.tail = "L X ORD MCI A";
  RunResult planner = runConsole(vivavevoMain, *station, run);
  ASSERT_EQ(planner.end, RunEnd::kReplaced) << planner.error << planner.dump();
  ASSERT_EQ(planner.replacedBy, "S");
  run.tail = planner.replacedTail;
  RunResult s = runConsole(alternateRoutesMain, *station, run);
  ASSERT_EQ(s.end, RunEnd::kReplaced) << s.error;
  ASSERT_EQ(s.replacedBy, "VIVAVEVO");
  run.tail = s.replacedTail;
  RunResult again = runConsole(vivavevoMain, *station, run);
  ASSERT_EQ(again.end, RunEnd::kExited) << s.replacedTail << again.error << again.dump();
  EXPECT_EQ(again.exitCode, 0) << again.error;
  // The printed plan is sheet 1's route.
  std::string sheet = split(station->read("POSSIBLE"), '\n').at(0);
  std::istringstream in(sheet.substr(20));
  std::string want, t;
  while (in >> t) want += (want.empty() ? "" : "-") + t;
  EXPECT_NE(station->read("PRINTER.OUT").find(want), std::string::npos) << want;
  // The plan is the one asked for: from ORD to MCI, the sheet between them.
  EXPECT_NE(station->read("PLAN").find("ROUTE: ORD-MCI"), std::string::npos) << station->read("PLAN").substr(0, 200);
  // From the menu (no request), S starts the planner with no words.
  RunResult menu = runConsole(alternateRoutesMain, *station, {});
  EXPECT_EQ(menu.replacedTail, "");
}

TEST_F(AutomaticSample, RepeatGivesTheSameRouteBetweenTheVors) {
  std::string first = routeL("ORD", "DEN", 'V');
  std::vector<std::string> w = split(first, '-');
  ASSERT_GE(w.size(), 5u) << screen;
  // The entry and exit VORs of INFLUENC: the fixes after ORD and before DEN.
  std::string again = route("O{wait 1}V{wait 1}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{wait 1} {wait 1}",
                            w[1], w[w.size() - 2]);
  EXPECT_NE(again, "") << screen;
  EXPECT_EQ("ORD-" + again + "-DEN", first);
}

TEST_F(AutomaticSample, AlternateSheetsOfTheSiblingProgram) {
  ASSERT_NE(routeL("ORD", "DEN", 'V'), "") << screen;
  RunResult s = runConsole(alternateRoutesMain, *station, {});
  ASSERT_EQ(s.end, RunEnd::kReplaced) << s.error << s.dump();
  EXPECT_EQ(s.replacedBy, "VIVAVEVO");
  std::vector<std::string> sheets = split(station->read("POSSIBLE"), '\n');
  ASSERT_GE(sheets.size(), 2u);
  for (const std::string& sheet : sheets) {
    // VOR, airway, VOR, ... from column 21, every hop an airway of the data.
    std::istringstream in(sheet.substr(20));
    std::vector<std::string> w;
    for (std::string t; in >> t;) w.push_back(t);
    ASSERT_EQ(w.size(), 2 * static_cast<size_t>(std::atoi(sheet.substr(13, 2).c_str())) + 1) << "[" << sheet << "]";
    for (size_t i = 1; i + 1 < w.size(); i += 2) EXPECT_TRUE(joined(w[i], w[i - 1], w[i + 1])) << sheet;
  }
  // Menu N makes sheet 2 the plan.
  std::istringstream in(sheets[1].substr(20));
  std::string want, t;
  while (in >> t) want += (want.empty() ? "" : "-") + t;
  std::string first = want.substr(0, 3), last = want.substr(want.size() - 3);
  EXPECT_EQ(route("N{wait 1}2{Enter}{wait 1} {wait 1}", first, last), want) << screen;
  EXPECT_EQ(route("N{wait 1}9{Enter}{wait 1}", first, last), "");
  EXPECT_NE(screen.find("Alternate Route # not valid...See ◄L►◄O►"), std::string::npos) << screen;
}

#endif

}  // namespace
}  // namespace wd
