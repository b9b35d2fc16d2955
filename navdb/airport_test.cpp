#include "navdb/airport.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "navdb/navdb_test_fixture.h"
#include "navdb/run_indexes.h"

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
  EXPECT_EQ(airportPositionText(r), " 90503 1040007");
}

TEST_F(AirportTest, FindsByExactIdentifier) {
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

TEST_F(AirportTest, ThreeLettersNameTheKAirportWhenNoneIsTheirOwn) {
  writeAirportDatabase({{"KORD", {41, 58, 43, 87, 54, 17, 668, "IL", "CHICAGO O'HARE"}},
                        {"3N6", {1, 2, 3, 4, 5, 6, 7, "NJ", "OLD BRIDGE"}},
                        {"MDW", {4, 5, 6, 7, 8, 9, 10, "XX", "OWN MDW"}},
                        {"KMDW", {41, 47, 10, 87, 45, 7, 620, "IL", "CHICAGO MIDWAY"}}});
  struct Case {
    const char* typed;
    int index;
  } cases[] = {
      {"ORD", 1}, {"ORD ", 1},  // "%ORD" padded as typed
      {"3N6", 2},               // an identifier of its own
      {"MDW", 3},               // the station's own MDW comes first
      {"KMDW", 4}, {"OR", 0},   {"KKORD", 0}, {"DEN", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(findAirport(c.typed).index, c.index) << c.typed;
  EXPECT_EQ(findAirport("ORD").positionText, "415843  875417");
}

void writeOrdAndDen() {
  writeAirportDatabase({{"ORD", {41, 58, 43, 87, 54, 17, 668, "IL", "CHICAGO"}},
                        {"DEN", {39, 51, 42, 104, 40, 23, 5434, "CO", "DENVER"}}});
}

TEST_F(AirportTest, WithoutPositionsAirportsAreUnavailable) {
  EXPECT_FALSE(findAirport("ORD").available);  // no AIRPORT directory at all

  writeOrdAndDen();
  station.write("AIRPORT/AIRPORT.RRR", "");
  EXPECT_FALSE(findAirport("ORD").available);
  station.remove("AIRPORT/AIRPORT.RRR");
  EXPECT_FALSE(findAirport("ORD").available);

}

// Files beside a non-empty AIRPORT.RRR that cannot be right: the look-up
// fails with a file error instead of leaving the airport unresolved or
// placing it on impossible figures.
TEST_F(AirportTest, DamagedFilesAreFileErrors) {
  const std::string rrr = [] {
    AirportRecord ord{41, 58, 43, 87, 54, 17, 0, "", ""}, den{39, 51, 42, 104, 40, 23, 0, "", ""};
    return encodeAirportPosition(ord) + encodeAirportPosition(den);
  }();
  auto withByte = [&](size_t at, int v) {
    std::string b = rrr;
    b[at] = static_cast<char>(v);
    return b;
  };
  std::string lowElevation(4, '\0');
  putInt16(lowElevation, 2, -10000);
  struct Case {
    const char* what;
    const char* file;
    std::optional<std::string> bytes;  // nullopt: the file removed
    int error;
  } cases[] = {
      {"no identifiers", "AIRPORT/AIRPORT.ID", std::nullopt, kFileNotFound},
      {"empty identifiers", "AIRPORT/AIRPORT.ID", "", kBadRecordNumber},
      {"DEN's position cut short", "AIRPORT/AIRPORT.RRR", rrr.substr(0, 9), kBadRecordNumber},
      {"latitude 91", "AIRPORT/AIRPORT.RRR", withByte(8, 91), kBadRecordNumber},
      {"latitude minutes 60", "AIRPORT/AIRPORT.RRR", withByte(7, 60), kBadRecordNumber},
      {"longitude 181", "AIRPORT/AIRPORT.RRR", withByte(9, 181), kBadRecordNumber},
      {"longitude seconds 200", "AIRPORT/AIRPORT.RRR", withByte(11, 200), kBadRecordNumber},
      {"elevation -10000 ft", "AIRPORT/AIRPORT.EEE", lowElevation, kBadRecordNumber},
      // Held records but not DEN's: a field elevation of 0 or a blank name
      // would pass for real figures.
      {"DEN's elevation cut off", "AIRPORT/AIRPORT.EEE", std::string(2, '\0'), kBadRecordNumber},
      {"DEN's name cut off", "AIRPORT/AIRPORT.SSS", "IL" + std::string(26, 'C'), kBadRecordNumber},
      // A record repeated or lost moves every airport after it; an empty
      // elevation or name file would give 0 ft and blank names.
      {"ORD's line repeated", "AIRPORT/AIRPORT.ID", "ORD\r\nORD\r\nDEN\r\n", kBadRecordNumber},
      {"ORD's line repeated, DEN lost", "AIRPORT/AIRPORT.ID", "ORD\r\nORD\r\n", kBadRecordNumber},
      {"a line lost", "AIRPORT/AIRPORT.ID", "DEN\r\n", kBadRecordNumber},
      {"a line of 0xFF", "AIRPORT/AIRPORT.ID", "ORD\r\n\xff\xff\xff\xff\xff\xff\r\n", kBadRecordNumber},
      {"an empty line", "AIRPORT/AIRPORT.ID", "ORD\r\n\r\nDEN\r\n", kBadRecordNumber},
      {"ORD's position repeated", "AIRPORT/AIRPORT.RRR", rrr.substr(0, 6) + rrr, kBadRecordNumber},
      {"half a record more", "AIRPORT/AIRPORT.RRR", rrr + "\x01\x02\x03", kBadRecordNumber},
      {"no elevations", "AIRPORT/AIRPORT.EEE", std::nullopt, kBadRecordNumber},
      {"empty elevations", "AIRPORT/AIRPORT.EEE", "", kBadRecordNumber},
      {"an elevation repeated", "AIRPORT/AIRPORT.EEE", std::string(6, '\x01'), kBadRecordNumber},
      {"no names", "AIRPORT/AIRPORT.SSS", std::nullopt, kBadRecordNumber},
      {"empty names", "AIRPORT/AIRPORT.SSS", "", kBadRecordNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeOrdAndDen();
    if (c.bytes)
      station.write(c.file, *c.bytes);
    else
      station.remove(c.file);
    forgetRunIndexes();
    EXPECT_EQ(errorOf([] { findAirport("DEN"); }), c.error);
  }
  // The damage is DEN's alone: ORD still resolves.
  writeOrdAndDen();
  station.write("AIRPORT/AIRPORT.RRR", withByte(8, 91));
  EXPECT_EQ(findAirport("ORD").index, 1);
}

// Once read, AIRPORT.ID is searched in memory for the rest of the run; a
// station directory of its own reads its own.
TEST_F(AirportTest, IdentifiersAreReadOncePerStation) {
  writeOrdAndDen();
  EXPECT_EQ(findAirport("DEN").index, 2);
  station.write("AIRPORT/AIRPORT.ID", "DEN\r\nORD\r\n");
  EXPECT_EQ(findAirport("DEN").index, 2);
  forgetRunIndexes();
  EXPECT_EQ(findAirport("DEN").index, 1);

  TestStation other;
  setStationDir(other.dir());
  writeOrdAndDen();
  EXPECT_EQ(findAirport("DEN").index, 2);
  setStationDir(station.dir());
  EXPECT_EQ(findAirport("DEN").index, 1);
  setStationDir(other.dir());
  EXPECT_EQ(findAirport("DEN").index, 2);
}

}  // namespace
}  // namespace wd
