// RNAV waypoints: the spacing rule, the choice of reference VOR and the DME
// texts.
#include "planner/route/rnav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/sphere.h"
#include "planner/plan.h"

namespace wd {
namespace {

// Entries count from 1, so slot 0 is a blank filler and kCandidateEnd sits one past the last. The
// ident list gets the same filler at both ends, which keeps entry[i] and ident[i] a pair.
CandidateList candidates(const std::vector<std::pair<std::string, std::string>>& entries) {
  CandidateList c;
  c.count = static_cast<int>(entries.size());
  c.entry.push_back({});
  c.ident.push_back({});
  for (const auto& [e, id] : entries) c.entry.push_back(e), c.ident.push_back(id);
  c.entry.push_back(kCandidateEnd);
  c.ident.push_back({});
  return c;
}

// PICKRNAV chirps, so it runs on the test console.
CandidateList g_candidates;
// The console body captures nothing, so the inputs and the result of pickRnav pass through these
// globals; pick sets the inputs before each run.
float g_distance = 0;
std::vector<RnavWaypoint> g_picked;

std::vector<RnavWaypoint> pick(const CandidateList& c, float distance) {
  g_candidates = c;
  g_distance = distance;
  TestStation st;
  runConsole([](const std::string&) {
    g_picked = pickRnav(g_candidates, g_distance, kRnavWaypointsAutomatic);
    return 0;
  }, st, {});
  return g_picked;
}

TEST(Pickrnav, SpacingAndReferenceChoice) {
  // 95 nm, 14 at most: 3 legs of 31.7 nm, ideal positions 31.7 and 63.3.
  CandidateList c = candidates({{"  32  5  101", "AAA"}, {"  64  5  102", "BBB"}});
  std::vector<RnavWaypoint> w = pick(c, 95 * 1852);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_NEAR(w[0].along / 1852, 95.0 / 3, 0.01);
  EXPECT_NEAR(w[1].along / 1852, 2 * 95.0 / 3, 0.01);
  EXPECT_EQ(w[0].vor, "AAA");
  EXPECT_EQ(w[0].record, 101);

  // Only the first waypoint is compared. A candidate at 30 nm wins over one at 31, one at 29 loses
  // even to one at 40, and of two at 31 the cross-track 9 beats 3.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> entries;
    const char* first;
  } cases[] = {
      // 90 nm: legs of 30, first ideal position 30.
      {"exactly at the ideal position beats beyond", {{"  30  5  101", "AAA"}, {"  31  1  102", "BBB"}}, "AAA"},
      {"equal along-track: the larger cross-track", {{"  31  3  101", "AAA"}, {"  31  9  102", "BBB"}}, "BBB"},
      {"before the window is never taken", {{"  29  1  101", "AAA"}, {"  40  1  102", "BBB"}}, "BBB"},
  };
  for (const Case& k : cases) {
    std::vector<RnavWaypoint> got = pick(candidates(k.entries), 90 * 1852);
    ASSERT_FALSE(got.empty()) << k.name;
    EXPECT_EQ(got[0].vor, k.first) << k.name;
  }
  EXPECT_TRUE(pick(candidates({}), 90 * 1852).empty());
}

// Both numbers are padded with blanks, not zeros, to three columns, so 7 and 5 give "  7  5ORD"
// and a three-letter identifier keeps the text at nine characters.
TEST(Pickrnav, DmeText) {
  EXPECT_EQ(rnavDmeText(25, 90, "ORD"), " 25 90ORD");
  EXPECT_EQ(rnavDmeText(7, 5, "ORD"), "  7  5ORD");
  EXPECT_EQ(rnavDmeText(150, 360, "IRK"), "150360IRK");
}

}  // namespace
}  // namespace wd
