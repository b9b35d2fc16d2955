// Typed airways on the sample station: the log lists the fixes that awy.dat
// holds between the ends, each once, with the distances of the same fixes
// typed one by one and the MEAs of the data's base column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/sphere.h"
#include "planner/plan.h"
#include "planner/planner_testing.h"
#include "planner/program/airway_reference_testing.h"
#include "navdb/navaid_list.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"

namespace wd {
namespace {

#ifdef WINGDESK_SAMPLE_DIR

// One fix line of PLAN, cut at its controls.
struct LogLine {
  std::string name, course, segment, restriction;
};

std::vector<LogLine> fixLines(const std::string& plan) {
  std::vector<LogLine> out;
  std::istringstream in(plan);
  std::string l;
  while (std::getline(in, l)) {
    if (l.empty() || l[0] != '\x0f' || l.find('{') == std::string::npos) continue;
    size_t a = l.find('\x92'), b = l.find('\x8f', a);
    LogLine f;
    f.name = trimRight(l.substr(a + 1, b - a - 1));
    size_t open = l.find('{');
    f.course = l.substr(open + 1, 7);
    size_t seg = l.find('\x94', l.find('}') + 2);
    f.segment = l.substr(seg + 1, 3);
    f.restriction = trimRight(l.substr(l.rfind('|') + 1));
    if (!f.restriction.empty() && f.restriction.back() == '\r') f.restriction.pop_back();
    out.push_back(f);
  }
  return out;
}

// The data's own account of an airway: its segments between named fixes
// and their base column.
struct AwyData {
  std::map<std::string, std::map<std::string, int>> next;  // fix -> neighbour -> base
};

AwyData airway(const std::string& name) {
  AwyData d;
  testing::readAwySegments(WINGDESK_SAMPLE_DIR, [&](const testing::AwySegment& s) {
    if (std::find(s.names.begin(), s.names.end(), name) == s.names.end()) return;
    d.next[s.from][s.to] = s.base;
    d.next[s.to][s.from] = s.base;
  });
  return d;
}

// The fixes from a to b along the airway (a breadth-first walk).
std::vector<std::string> between(const AwyData& d, const std::string& a, const std::string& b) {
  std::map<std::string, std::string> from{{a, ""}};
  std::vector<std::string> queue{a};
  for (size_t i = 0; i < queue.size(); ++i)
    for (const auto& [n, base] : d.next.at(queue[i]))
      if (from.emplace(n, queue[i]).second) queue.push_back(n);
  std::vector<std::string> path{b};
  while (path.front() != a) path.insert(path.begin(), from.at(path.front()));
  return path;
}

class AirwaySample : public testing::SampleStationSuite {
 protected:
  // The fix lines of the plan of these route lines.
  std::vector<LogLine> plan(const std::vector<std::string>& lines, const std::string& after = "{wait 1} ") {
    std::string keys = "K{wait 1}";
    for (const std::string& l : lines) keys += l + "{Enter}";
    keys += "{End}" + after;
    ConsoleRun run;
    run.keys = keys;
    RunResult r = runConsole(vivavevoMain, *station, run);
    screen = r.error + r.dump();
    return fixLines(station->read("PLAN"));
  }

  std::string screen;
};

std::vector<std::string> names(const std::vector<LogLine>& lines) {
  std::vector<std::string> out;
  for (const LogLine& l : lines) out.push_back(l.name);
  return out;
}

TEST_F(AirwaySample, ForwardAndBackwardGiveTheDataFixesAndTheTypedDistances) {
  AwyData v10 = airway("V10");
  for (auto [from, to] : {std::pair{"IRK", "BDF"}, std::pair{"BDF", "IRK"}}) {
    std::vector<std::string> want = between(v10, from, to);
    std::vector<LogLine> got = plan({from, "V10", to});
    EXPECT_EQ(names(got), want) << screen;
    std::vector<LogLine> typed = plan(want);
    ASSERT_EQ(typed.size(), got.size());
    for (size_t i = 1; i < got.size(); ++i) {
      EXPECT_EQ(got[i].segment, typed[i].segment) << want[i];
      int base = v10.next.at(want[i - 1]).at(want[i]);
      EXPECT_EQ(val(got[i].restriction), base) << want[i];
    }
    // The typed route of plain fixes has true courses; the airway's are
    // magnetic, with the variation the typed route of an airway plan would
    // borrow: the leg's start navaid's, else the next navaid's.
    std::vector<std::string> variation;
    for (size_t i = 1; i <= want.size(); ++i) variation.push_back(g_plan.variation[i]);
    std::vector<int> magnetic;
    for (size_t i = 1; i < got.size(); ++i) {
      size_t j = i - 1;
      while (trimRight(variation[j]).empty()) ++j;
      magnetic.push_back(magneticCourse(static_cast<int>(val(typed[i].course)), 1e6f, variation[j]));
    }
    if (std::string(from) == "IRK") {
      for (size_t i = 1; i < got.size(); ++i) EXPECT_EQ(val(got[i].course), magnetic[i - 1]) << want[i];
    } else {
      // Against the stored direction: the reciprocals of the stored legs.
      std::vector<LogLine> forward = plan({to, "V10", from});
      for (size_t i = 1; i < got.size(); ++i) {
        int stored = static_cast<int>(val(forward[got.size() - i].course));
        EXPECT_EQ(val(got[i].course), stored > 180 ? stored - 180 : stored + 180) << want[i];
      }
    }
  }
}

TEST_F(AirwaySample, TwoAirwaysLinkWhereTheSecondJoins) {
  AwyData v8 = airway("V8"), v6 = airway("V6");
  std::vector<std::string> want = between(v8, "JOT", "IOW");
  std::vector<std::string> rest = between(v6, "IOW", "SNY");
  want.insert(want.end(), rest.begin() + 1, rest.end());
  std::vector<LogLine> got = plan({"JOT", "V8", "V6", "SNY"});
  EXPECT_EQ(names(got), want) << screen;
  ASSERT_EQ(got.size(), want.size());
  int highest = 0;
  for (size_t i = 1; i < got.size(); ++i) {
    const AwyData& d = i < 10 ? v8 : v6;
    int base = d.next.at(want[i - 1]).at(want[i]);
    highest = std::max(highest, base);
    EXPECT_EQ(val(got[i].restriction), base) << want[i];
  }
  EXPECT_EQ(highest, 60);  // V6 west of LBF
  std::string log = station->read("PLAN");
  EXPECT_NE(log.find("JOT-V8-IOW-V6-SNY"), std::string::npos);
  EXPECT_NE(log.find("HI MEA...= 6000 'msl"), std::string::npos);
}

TEST_F(AirwaySample, TwoAirwaysLinkAtTheFixOfTheShorterRoute) {
  // Each case: the typed route, the airway parts the data flies (airway,
  // from, to), and the airway the route would come back on.
  struct Part {
    const char *airway, *from, *to;
  };
  struct Case {
    std::vector<std::string> route;
    std::vector<Part> parts;
    const char* unnecessary;
  } cases[] = {
      {{"MAF", "V94", "V16", "GOMIT"}, {{"V94", "MAF", "INK"}, {"V16", "INK", "GOMIT"}}, nullptr},
      {{"IOW", "V6", "V8", "JOT"}, {{"V8", "IOW", "JOT"}}, "V6"},
      {{"JOT", "V8", "V8", "MZV"}, {{"V8", "JOT", "MZV"}}, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::string> want;
    for (const Part& p : c.parts) {
      std::vector<std::string> part = between(airway(p.airway), p.from, p.to);
      want.insert(want.end(), part.begin() + (want.empty() ? 0 : 1), part.end());
    }
    std::vector<LogLine> got = plan(c.route, c.unnecessary ? "{wait 1} {wait 1} " : "{wait 1} ");
    EXPECT_EQ(names(got), want) << c.route[0] << " " << c.route[1] << " " << c.route[2] << screen;
    std::string log = station->read("PLAN");
    if (c.unnecessary)
      EXPECT_NE(log.find(std::string("-unnecessary airway ") + c.unnecessary), std::string::npos) << c.route[1];
    else
      EXPECT_EQ(log.find("unnecessary airway"), std::string::npos) << c.route[1];
  }
}

// The warning replaces the editor's key help on row 1 while it waits.
TEST_F(AirwaySample, AnUnnecessaryAirwayWarningClearsTheKeyLine) {
  ConsoleRun run;
  run.keys = "K{wait 1}AHMED{Enter}V10{Enter}V8{Enter}JOT{Enter}{End}{wait 1}";
  RunResult r = runConsole(vivavevoMain, *station, run);
  EXPECT_EQ(trimRight(r.row(1)), "unnecessary airway V10" + std::string(43, ' ') + "STRIKE ANY KEY") << r.dump();
}

TEST_F(AirwaySample, AirportsAroundTheAirwaysKeepTheirDirectLegs) {
  std::vector<std::string> want = between(airway("V8"), "JOT", "IOW");
  std::vector<std::string> rest = between(airway("V6"), "IOW", "SNY");
  want.insert(want.end(), rest.begin() + 1, rest.end());
  want.insert(want.begin(), "%KORD");
  want.push_back("%KDEN");
  std::vector<LogLine> got = plan({"%KORD", "JOT", "V8", "V6", "SNY", "%KDEN"});
  EXPECT_EQ(names(got), want) << screen;
  ASSERT_EQ(got.size(), want.size());
  // The legs from the airport and to the other are direct: course and four dashes.
  EXPECT_EQ(got[1].course.substr(3), "----");
  EXPECT_EQ(got.back().course.substr(3), "----");
  EXPECT_EQ(got.back().restriction, "");
}

// The whole plan with a bulletin filed for every navaid and the aircraft's
// fuel: the optimisation on (F7, as the planner starts), winds from the
// west-north-west at every level.
TEST_F(AirwaySample, ChicagoToDenverWithWindsAndFuel) {
  std::string winds = padRight("20 09 V", 108);
  for (int k = 2, n = readNavaidCount(); k <= n; ++k) {
    std::string record(9, ' ');
    for (int level = 2; level <= 12; ++level) {
      char temp[8];
      std::snprintf(temp, sizeof temp, "%+03d", 15 - 6 * level);
      record += padLeft(std::to_string(280 + (k % 3) * 10), 3) + padLeft(std::to_string(20 + level * 4), 3) + temp;
    }
    winds += record;
  }
  station->write("WINDSALO", winds);
  station->write("N123AB.FB", "N123AB,SKYHAWK,CESSNA,C172,/U, 1900 , 7 , 318 , 60 , 0 , 110 , 0 , 0 , 0 , 0 , 0 , 0 , "
                              "0 , 0 , .002 \r\n");
  std::vector<LogLine> got = plan({"%KORD", "JOT", "V8", "V6", "SNY", "%KDEN"});
  station->remove("N123AB.FB");
  ASSERT_GT(got.size(), 10u) << screen;
  std::string log = station->read("PLAN");
  EXPECT_NE(log.find("-Alt optimized for winds to 12000"), std::string::npos);

  std::istringstream in(log);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);)
    if (!l.empty() && l[0] == '\x0f' && l.find('{') != std::string::npos) lines.push_back(l);
  ASSERT_EQ(lines.size(), got.size());
  int headWinds = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE(got[i].name);
    const std::string& l = lines[i];
    // Heading and ground speed from the winds on every leg.
    ASSERT_EQ(l[4], '/');
    int speed = std::stoi(l.substr(5, 3));
    if (speed < 120) ++headWinds;
    size_t e = l.rfind(" ... |");
    int altitude = std::stoi(l.substr(e - 15, 4));
    if (i + 1 == lines.size()) continue;  // the field elevation at KDEN
    // Whole thousands, never under the airway's MEA nor above the maximum.
    EXPECT_EQ(altitude % 10, 0);
    EXPECT_GE(altitude, val(got[i].restriction));
    EXPECT_LE(altitude, 120);
  }
  EXPECT_GT(headWinds, 0);  // westbound into a westerly

  // The fuel column: from the fuel on board down to what the trip line says.
  std::istringstream fuel(station->read("FUEL"));
  std::vector<double> remaining;
  for (std::string l; std::getline(fuel, l);) remaining.push_back(val(l));
  ASSERT_EQ(remaining.size(), got.size());
  EXPECT_EQ(remaining.front(), 318);
  for (size_t i = 1; i < remaining.size(); ++i) EXPECT_LT(remaining[i], remaining[i - 1]) << got[i].name;
  size_t fr = log.find("FR=");
  ASSERT_NE(fr, std::string::npos);
  EXPECT_EQ(val(log.substr(fr + 3)), std::floor(remaining.back()));
  // 318 lb do not last 800 nm into the wind, and the log says so.
  EXPECT_LT(remaining.back(), 0);
  EXPECT_NE(log.find("-FUEL EXHAUSTED ENROUTE! FR="), std::string::npos);
}

// 40 bytes overwritten in COMBO.V where V8's and V6's pieces start (their
// pointers lie in the first 40 records) end the plan on the planner's file
// error, never on a shorter route between the same ends.
TEST_F(AirwaySample, OverwrittenSharedPiecePointersAreAFileError) {
  const std::string sound = station->read("COMBO.V");
  const std::filesystem::path planFile = std::filesystem::path(station->dir()) / "PLAN";
  struct Case {
    size_t from;
    unsigned seed;
  } cases[] = {{0, 1}, {8, 2}, {8, 3}, {16, 4}, {24, 5}, {4, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " seed " + std::to_string(c.seed));
    std::string damaged = sound;
    std::mt19937 bytes(c.seed);
    for (size_t i = c.from; i < c.from + 40; ++i) damaged[i] = static_cast<char>(bytes() & 0xff);
    station->write("COMBO.V", damaged);
    std::filesystem::remove(planFile);
    plan({"JOT", "V8", "V6", "SNY"});
    station->write("COMBO.V", sound);
    EXPECT_NE(screen.find("File missing!"), std::string::npos) << screen;
    EXPECT_FALSE(std::filesystem::exists(planFile)) << station->read("PLAN").substr(0, 400);
  }
  // The sound file still plans.
  EXPECT_GT(plan({"JOT", "V8", "V6", "SNY"}).size(), 10u) << screen;
}

TEST_F(AirwaySample, AnAirwayTheStationDoesNotHoldIsNotFound) {
  std::vector<LogLine> got = plan({"IRK", "V999", "BDF"});
  EXPECT_NE(screen.find("V999 NOT FOUND"), std::string::npos) << screen;
}

// PROPS is on V6 in awy.dat but not in fix.dat.
TEST_F(AirwaySample, AnAirwayFixTheFixFileLacksIsTyped) {
  std::vector<LogLine> got = plan({"IOW", "PROPS", "OVR"});
  EXPECT_EQ(screen.find("Unable to locate"), std::string::npos) << screen;
  EXPECT_EQ(names(got), (std::vector<std::string>{"IOW", "PROPS", "OVR"})) << screen;
}

// The label is the class nav.dat gives: JOT and DSM are VORTACs, CID a
// VOR/DME, TQE a VOR.
TEST_F(AirwaySample, NavaidLabelsAreTheDataClass) {
  plan({"JOT", "CID", "DSM", "TQE"});
  std::string log = station->read("PLAN");
  auto lineOf = [&](const std::string& id) {
    size_t at = log.find("\x8e" + id);
    return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
  };
  EXPECT_NE(lineOf("JOT").find("VORTAC"), std::string::npos) << log;
  EXPECT_NE(lineOf("DSM").find("VORTAC"), std::string::npos) << log;
  EXPECT_NE(lineOf("CID").find("DMEvor"), std::string::npos) << log;
  EXPECT_NE(lineOf("TQE").find("VOR    "), std::string::npos) << log;
  EXPECT_EQ(log.find("TACAN "), std::string::npos) << log;
}

// Q routes expand like Jet routes: Q32 runs BNA, CRAMM, GAGLE, ELD.
TEST_F(AirwaySample, AQRouteExpandsBetweenItsFixes) {
  std::vector<LogLine> got = plan({"BNA", "Q32", "ELD"});
  EXPECT_EQ(names(got), (std::vector<std::string>{"BNA", "CRAMM", "GAGLE", "ELD"})) << screen;
}

#endif

}  // namespace
}  // namespace wd
