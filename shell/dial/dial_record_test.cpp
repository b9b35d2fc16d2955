/*
 * Checks the logon split, the dial string and the byte layout of the finished record. Entries are
 * made by parsing raw directory records, so the offsets used by parseEntry are exercised as well.
 */
#include "shell/dial/dial_record.h"

#include <gtest/gtest.h>

#include "shell/dial/dial_test_station.h"

namespace wd {
namespace {

TEST(DialRecord, LogonSplitWithAndWithoutComma) {
  EXPECT_EQ(logonUser("123456,1234567"), "NBL123456");
  EXPECT_EQ(logonPassword("123456,1234567"), "1234567");
  // Without a comma the seventh character, G here, belongs to neither part: the user takes 1 to 6
  // and the password 8 to 14.
  EXPECT_EQ(logonUser("ABCDEFGHIJKLMN"), "NBLABCDEF");
  EXPECT_EQ(logonPassword("ABCDEFGHIJKLMN"), "HIJKLMN");
  EXPECT_EQ(logonUser("JO,SECRET     "), "NBLJO");
  EXPECT_EQ(logonPassword("JO,SECRET     "), "SECRET");
}

TEST(DialRecord, DialStrings) {
  struct {
    const char* number;
    const char* dialled;
  } cases[] = {
      {"9-713-555-1234", "ATDT9,,17135551234"},  // outside line, long distance
      {"8-713-555-1234", "ATDT8,,17135551234"},
      {"1-713-555-1234", "ATDT1,,7135551234"},
      {".-..9-555-1234", "ATDT9,,5551234"},      // outside line, local
      {".-713-555-1234", "ATDT7135551234"},      // no outside line stored
      {".-...-555-1234", "ATDT5551234"},
  };
  for (const auto& c : cases) {
    // Dots and blanks vanish when digits are gathered, so "..9" as area code leaves 95551234,
    // eight digits starting with the outside line.
    DirectoryEntry e = parseEntry(directoryRecordBytes("X", c.number, "123456,1234567"));
    EXPECT_EQ(dialString(e), c.dialled) << c.number;
  }
}

TEST(DialRecord, ThreeHundredThirtyOneBytesLaidOut) {
  DirectoryEntry e =
      parseEntry(directoryRecordBytes("GWDI WEATHER SERVICE", "9-713-555-1234", "123456,1234567"));
  std::string r = dialRecord(e, vendorProfile(1), "1");
  std::string want = padRight("~BYE~!", 15) + padRight("Username:", 20) + padRight("Password:", 20) +
                     padRight("NBL123456", 50) + padRight("1234567", 50) + padRight("FBOW2.DAT", 15) +
                     padRight("ATDT9,,17135551234", 30) + "GWDI WEATHER SER" + "1" + "2400  " + "N" + "8" +
                     "1" + std::string(100, ' ') + "FULL ";
  ASSERT_EQ(want.size(), 331u);
  EXPECT_EQ(r, want);
  // Offset 155 is the sum of the five fields before it: 15 + 20 + 20 + 50 + 50.
  EXPECT_EQ(dialRecord(e, vendorProfile(1), "0").substr(155, 15), padRight("FBOW1.DAT", 15));
  // The duplex field is the last five bytes, 331 - 5 = 326.
  EXPECT_EQ(dialRecord(e, vendorProfile(3), "0").substr(326, 5), "HALF ");
}

}  // namespace
}  // namespace wd
