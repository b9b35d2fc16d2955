/*
 * Checks the pure text and number helpers behind the usage log, and the planner's error messages,
 * without writing a file. The inputs sit on the edges: rounding, midnight, the route cut and the
 * characters a record may not hold.
 */
#include "planner/usage_log.h"

#include <gtest/gtest.h>

#include "planner/error_handler.h"
#include "planner/run_state.h"

namespace wd {
namespace {

TEST(UsageLog, MinutesUsedCountAcrossMidnight) {
  EXPECT_EQ(minutesUsed(36000, 36000), 1);
  // 59.4 s rounds to 59, still inside the first minute; 59.6 s rounds to 60 and starts the second.
  EXPECT_EQ(minutesUsed(36000, 36059.4f), 1);
  EXPECT_EQ(minutesUsed(36000, 36059.6f), 2);  // rounded to whole seconds first
  EXPECT_EQ(minutesUsed(36000, 36120), 3);
  EXPECT_EQ(minutesUsed(86000, 400), 14);  // 800 s across midnight
}

TEST(UsageLog, RouteTextAndRecordFields) {
  LastPlan plan;
  plan.routeLine = "BOS-PVD-HFD-IGN-CMK-SAX-ETX-LRP-EMI-BAL-OTT-RIC";
  // Nine three-letter fixes and eight dashes make exactly 35 characters, so the cut falls before a
  // dash.
  EXPECT_EQ(planRouteText(plan), "BOS-PVD-HFD-IGN-CMK-SAX-ETX-LRP-EMI");
  plan.departureText = "BOSTON";
  plan.destinationText = "RICHMOND";
  EXPECT_EQ(planRouteText(plan), "BOSTON to RICHMOND");
  // CR and LF each become a blank, hence two in a row.
  EXPECT_EQ(recordText("K,BOS\r\nX\x1a"), "K BOS  X ");
}

TEST(ErrorHandler, MessagesByErrorNumber) {
  const std::pair<int, const char*> cases[] = {
      {24, "Turn Printer ON"}, {25, "Turn Printer ON"}, {7, "too long/partition"},
      {14, "too long/partition"}, {53, "File missing!"}, {63, "File missing!"},
      {11, "Segment = 0 nm. Do not graph!"}, {62, "# 62"}, {5, "# 5"}, {76, "# 76"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(plannerErrorText(number), text) << number;
}

}  // namespace
}  // namespace wd
