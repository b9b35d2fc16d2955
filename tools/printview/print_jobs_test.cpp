#include "tools/printview/print_jobs.h"

#include <gtest/gtest.h>

#include <string>

namespace wd {
namespace {

TEST(PrintJobs, SplitAtTheResetAndAfterTheClosingFormFeed) {
  struct Case {
    std::string bytes;
    std::vector<std::string> jobs;
  } cases[] = {
      {"", {}},
      {"\x1b@ONE\r\n\x0c\x1b@TWO\r\n\x0c", {"\x1b@ONE\r\n\x0c", "\x1b@TWO\r\n\x0c"}},
      // A stopped log: its form feed, then a briefing without reset or feed.
      {"\x1b@LOG\r\n\x0c" "BRIEFING\r\n", {"\x1b@LOG\r\n\x0c", "BRIEFING\r\n"}},
      // A job cut off before its form feed still ends at the next reset.
      {"\x1b@CUT\r\n\x1b@NEXT\x0c", {"\x1b@CUT\r\n", "\x1b@NEXT\x0c"}},
      // 0x8C is the planner's in-line page break inside a job, not its end.
      {"\x1b@A\x8c" "B\x0c", {"\x1b@A\x8c" "B\x0c"}},
      {"\x1b@A\x0c\r\n\r\n", {"\x1b@A\x0c"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> got = splitPrintJobs(c.bytes);
    ASSERT_EQ(got.size(), c.jobs.size()) << c.bytes;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.jobs[i]) << c.bytes;
  }
}

}  // namespace
}  // namespace wd
