/*
 * Checks the decoding and formatting of positions on bare values, then identifier lookups against
 * airport files written into a test station. Lookups see the files as they stand at each call, so
 * the last test empties, removes or shortens them one after another and looks again.
 */
#include "planner/navdb/airport.h"

#include <gtest/gtest.h>

#include "planner/navdb/navdb_test_fixture.h"

namespace wd {
namespace {

using AirportTest = StationTest;

TEST(AirportPosition, ByteOrderSecondsFirst) {
  std::string bytes = {char(43), char(58), char(41), char(87), char(54), char(17)};
  AirportRecord r = decodeAirportPosition(bytes);
  EXPECT_EQ(r.latDeg, 41);
  EXPECT_EQ(r.latMin, 58);
  EXPECT_EQ(r.latSec, 43);
  EXPECT_EQ(airportPositionText(r), "415843  875417");
  EXPECT_FLOAT_EQ(airportLatitude(r), 41 * 3600 + 58 * 60 + 43);
  EXPECT_FLOAT_EQ(airportLongitude(r), 87 * 3600 + 54 * 60 + 17);
}

TEST(AirportPosition, RightAlignedNumbers) {
  AirportRecord r{9, 5, 3, 104, 0, 7, 0, "", ""};
  // Minutes and seconds keep their zeros as decimal digits: 9 x 10000 + 5 x 100 + 3 = 90503,
  // blank-padded to 6, while 1040007 fills its 7.
  EXPECT_EQ(airportPositionText(r), " 90503 1040007");
}

TEST_F(AirportTest, FindsByExactIdentifier) {
  // ORD is also the tail of KORD, so a substring match could return the wrong line.
  writeAirportDatabase({{"ORD", {41, 58, 43, 87, 54, 17, 668, "IL", "CHICAGO O'HARE"}},
                        {"KORD", {1, 2, 3, 4, 5, 6, 7, "XX", "OTHER"}}});
  AirportFind f = findAirport("ORD");
  EXPECT_TRUE(f.available);
  EXPECT_EQ(f.index, 1);
  EXPECT_EQ(f.positionText, "415843  875417");
  EXPECT_EQ(f.record.elevation, 668);
  EXPECT_EQ(f.record.state, "IL");
  EXPECT_EQ(f.record.name, "CHICAGO O'HARE            ");
  EXPECT_EQ(findAirport("KORD").index, 2);
  EXPECT_EQ(findAirport("OR").index, 0);
  EXPECT_EQ(findAirport("ORD ").index, 1);  // "%ORD " as typed
  EXPECT_EQ(findAirport(" ORD").index, 0);
  EXPECT_EQ(findAirport("XXX").index, 0);
}

TEST_F(AirportTest, MissingOrShortFilesNeverRaise) {
  EXPECT_FALSE(findAirport("ORD").available);  // no AIRPORT directory at all

  writeAirportDatabase({{"ORD", {41, 58, 43, 87, 54, 17, 668, "IL", "CHICAGO"}},
                        {"DEN", {39, 51, 42, 104, 40, 23, 5434, "CO", "DENVER"}}});
  station.write("AIRPORT/AIRPORT.RRR", "");
  EXPECT_FALSE(findAirport("ORD").available);

  // Puts back the position file emptied above; otherwise DEN would be unavailable whatever the
  // other files held.
  writeAirportDatabase({{"ORD", {41, 58, 43, 87, 54, 17, 668, "IL", "CHICAGO"}},
                        {"DEN", {39, 51, 42, 104, 40, 23, 5434, "CO", "DENVER"}}});
  station.remove("AIRPORT/AIRPORT.EEE");
  station.remove("AIRPORT/AIRPORT.SSS");
  AirportFind f = findAirport("DEN");
  EXPECT_EQ(f.index, 2);
  EXPECT_EQ(f.record.elevation, 0);
  EXPECT_EQ(f.record.name, std::string(26, ' '));

  std::string rrr = station.read("AIRPORT/AIRPORT.RRR");
  // At six bytes a record, nine bytes hold all of ORD but only half of DEN: the file still counts
  // as available, yet DEN gets index 0.
  station.write("AIRPORT/AIRPORT.RRR", rrr.substr(0, 9));  // DEN's record cut short
  EXPECT_TRUE(findAirport("DEN").available);
  EXPECT_EQ(findAirport("DEN").index, 0);
  EXPECT_EQ(findAirport("ORD").index, 1);

  station.remove("AIRPORT/AIRPORT.ID");
  EXPECT_EQ(findAirport("ORD").index, 0);
}

}  // namespace
}  // namespace wd
