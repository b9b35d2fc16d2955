// The shell's start, idle screen and a sign-in with each station file they
// open replaced by a link to a file outside: no link is followed.
#include <gtest/gtest.h>

#include "common/planted_link_testing.h"
#include "shell/shell_test_station.h"

namespace wd {
namespace {

void startAndSignIn(const TestStation& st) {
  runShell(st, shellRun("{wait 2}{F3}{wait 1}Ann Smith{Enter}c123{Enter}n45x{Enter}", 30));
}

TEST(PlantedLinks, TheShellFollowsNoLinkInTheStation) {
  ShellStation templ;
  templ.installProgram("VIVAVEVO");
  std::set<std::string> opened = testing::filesOpened(templ, startAndSignIn);
  for (const char* f : {"OMNI/OMNI.MAG", "TIME.ING", "ZULU.BAS", "VARIABLE.ING", "WINDSALO", "ID.ING"})
    EXPECT_TRUE(opened.count(f)) << f;
  EXPECT_EQ(testing::linksFollowedByRequest(templ, opened, startAndSignIn), "");
}

}  // namespace
}  // namespace wd
