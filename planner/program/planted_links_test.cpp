// A command-line plan on the sample station with each station file it opens
// (and each database directory) replaced by a link to a file outside: no
// link is followed, for reading, writing or appending.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/console_harness.h"
#include "common/planted_link_testing.h"
#include "planner/program/sample_station_testing.h"
#include "planner/program/vivavevo.h"

namespace wd {
namespace {

#ifdef WINGDESK_SAMPLE_DIR

void planRequest(const TestStation& st) {
  ConsoleRun run;
  run.tail = "K X %KORD %KMCI";
  runConsole(vivavevoMain, st, run);
}

TEST(PlantedLinks, APlanFollowsNoLinkInTheStation) {
  TestStation templ;
  testing::makeSampleStation(templ, WINGDESK_SAMPLE_DIR);
  templ.write("PRINTER.OUT", "earlier jobs\r\n");
  templ.write("ACCOUNT.ING", "earlier runs\r\n");
  std::set<std::string> opened = testing::filesOpened(templ, planRequest);
  // What the request is known to read, write and append: the table below
  // really holds them.
  for (const char* f : {"OMNI/OMNI.V", "AIRPORT/AIRPORT.ID", "VARIABLE.ING", "PLAN", "FUEL", "PLANLIST", "TIME.ING",
                        "ACCOUNT.ING", "PRINTER.OUT"})
    EXPECT_TRUE(opened.count(f)) << f;
  EXPECT_EQ(testing::linksFollowedByRequest(templ, opened, planRequest), "");
}

TEST(PlantedLinks, ARequestEndingOnALinkNamesIt) {
  TestStation st, outside;
  testing::makeSampleStation(st, WINGDESK_SAMPLE_DIR);
  outside.write("FAAFORM", st.read("FAAFORM"));
  st.remove("FAAFORM");
  std::filesystem::create_symlink(outside.path("FAAFORM"), st.path("FAAFORM"));
  ConsoleRun run;
  run.tail = "K X %KORD %KMCI";
  RunResult r = runConsole(vivavevoMain, st, run);
  EXPECT_EQ(r.end, RunEnd::kExited);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.error, "# 75: FAAFORM is a symbolic link; the station follows none");
}

#endif

}  // namespace
}  // namespace wd
