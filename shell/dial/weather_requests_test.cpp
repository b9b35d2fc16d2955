/*
 * Checks the exact request lines against the real vendor profiles, so a change to a prefix,
 * separator, command or group size there shows up here as well. The cases cover the group
 * boundaries, a profile with a single command, the area forecasts and the empty route.
 */
#include "shell/dial/weather_requests.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/errors.h"

namespace wd {
namespace {

using Lines = std::vector<std::string>;

TEST(WeatherRequests, GroupsOfGroupSizePlusOne) {
  // Group size 4 puts A to E in the first group and leaves F and G for the second, with five
  // command lines for each.
  Lines got = weatherRequests(vendorProfile(1), {"A", "B", "C", "D", "E", "F", "G"}, {}, {});
  Lines want = {"~TSA A/B/C/D/E~!",   "~FT A/B/C/D/E~!", "~PIREP A/B/C/D/E~!", "~SIGMET A/B/C/D/E~!",
                "~NO A/B/C/D/E~!",    "~TSA F/G~!",      "~FT F/G~!",          "~PIREP F/G~!",
                "~SIGMET F/G~!",      "~NO F/G~!"};
  EXPECT_EQ(got, want);
  // Exactly one full group: nothing pending after it.
  EXPECT_EQ(weatherRequests(vendorProfile(1), {"A", "B", "C", "D", "E"}, {}, {}).size(), 5u);
  // One more starts a group of its own.
  Lines six = weatherRequests(vendorProfile(1), {"A", "B", "C", "D", "E", "F"}, {}, {});
  ASSERT_EQ(six.size(), 10u);
  EXPECT_EQ(six[5], "~TSA F~!");
}

TEST(WeatherRequests, TelenetRouteRequestsEndInTheTerminator) {
  // The terminator is passed in as the last identifier and is joined like the others. With three
  // identifiers after the first, the group of size 4 is not full and is written at the end.
  Lines got = weatherRequests(vendorProfile(3), {"ORD", "BDF", "IRK", "***"}, {}, {});
  EXPECT_EQ(got, Lines{"ROUTP %%% ORD BDF IRK ***~!"});
}

TEST(WeatherRequests, AreaForecastsAfterTheRoute) {
  // This profile has no prefix and separates with a comma; CHI takes command 7 and MX command 8.
  Lines got = weatherRequests(vendorProfile(2), {"ORD", "MCI"}, {"CHI"}, {"MX"});
  Lines want = {"HRD ORD,MCI~!", "TAF ORD,MCI~!", "PIREP ORD,MCI~!", "SIGMET ORD,MCI~!", "NOSUM ORD,MCI~!",
                "AAF 6 CHI~!",   "M MX~!"};
  EXPECT_EQ(got, want);
}

TEST(WeatherRequests, NoIdentifierIsReadingPastTheEnd) {
  EXPECT_EQ(errorOf([] { weatherRequests(vendorProfile(1), {}, {}, {}); }), kInputPastEnd);
}

}  // namespace
}  // namespace wd
