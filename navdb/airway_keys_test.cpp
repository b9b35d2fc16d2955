/*
 * Checks the key encoding on its own with a fixed offset of 66, then the list reader on small
 * files written to the station directory. The broken lists differ from the good one in their
 * length or last number, so each reaches a different check of the reader.
 */
#include "navdb/airway_keys.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "navdb/navdb_test_fixture.h"

namespace wd {
namespace {

using AirwayKeyTest = StationTest;

TEST(AirwayKey, Scheme) {
  struct Case {
    const char* name;
    std::string want;
  };
  const Case cases[] = {
      {"V1", std::string("C  ")},                    // 1 + 66
      {"V12", std::string("N  ")},                   // 12 + 66
      {"V100", std::string("B\x01 ")},               // 0 + 66, then the character 1
      {"J146", std::string("p\x01 ")},               // 46 + 66
      {"V999", std::string("\xa5\x09 ")},            // 99 + 66, then 9
      {"V4W", std::string("F W")},
      {"V12 ", std::string("N  ")},
      {"V", ""},
      {"VX", ""},
      {"V0", ""},
      {"V1000", ""},
      {"12", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(airwayKey(c.name, 66), c.want) << c.name;
}

TEST_F(AirwayKeyTest, MissingAndBrokenFiles) {
  // Gives the error number of a failed read, or 0 when the list is accepted.
  auto error = [] {
    try {
      readAirwayKeyList();
    } catch (const RuntimeError& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(error(), kFileNotFound);
  station.write("VICTORX.###", "0\r\n1\r\n");
  EXPECT_EQ(error(), kBadRecordNumber);  // too short
  station.write("VICTORX.###", "0\r\n2\r\nC  \r\nN  \r\n69\r\n");
  EXPECT_EQ(error(), kBadRecordNumber);  // v - c = 3 Victor keys, only 2 lines
  station.write("VICTORX.###", "0\r\n2\r\nC  \r\nN  \r\n60\r\n");
  EXPECT_EQ(error(), kBadRecordNumber);  // negative Victor range
  // Here 68 - 66 = 2 equals the number of key lines, the largest Victor range allowed.
  station.write("VICTORX.###", "0\r\n2\r\nC  \r\nN  \r\n68\r\n");
  EXPECT_EQ(error(), 0);
  AirwayKeyList list = readAirwayKeyList();
  EXPECT_EQ(findAirwayEntry(list, "V12"), 2);
  EXPECT_EQ(findAirwayEntry(list, "J12"), 0);  // the Jet range is empty
  // Entry 0 is the placeholder and 99 lies past the list; both are refused before keys is indexed.
  EXPECT_FALSE(list.continues(0));
  EXPECT_FALSE(list.continues(99));
}

}  // namespace
}  // namespace wd
