/*
 * Pins the fixed-width texts built from navaid and station records, the byte layouts they are
 * decoded from, and the display forms cut out of them. One sample navaid serves as the base that
 * the navaid tests alter or compare with.
 */
#include "planner/navdb/navaid_records.h"

#include <gtest/gtest.h>

namespace wd {
namespace {

NavaidRecord ohare() {
  NavaidRecord r;
  r.fss = "CHI";
  r.freqCode = 136;
  r.freqDigit = '5';
  r.dmeChannel = 84;
  r.comm = "d 1";
  r.latDeg = 41, r.latMin = 59, r.latSec = 15;
  r.lonDeg = 87, r.lonMin = 54, r.lonSec = 17;
  return r;
}

TEST(NavaidText, FieldsByPosition) {
  std::string t = navaidText("OR", ohare());
  ASSERT_EQ(t.size(), 29u);
  // Widths are 3 identifier, 3 code, 1 digit, 3 fss, 3 channel, 6 latitude, 7 longitude and 3
  // comm, 29 in all; short values are padded.
  EXPECT_EQ(t, "OR 1365CHI 84415915087541" "7d 1");
  EXPECT_EQ(frequencyDisplay(t), "113.65");
  EXPECT_EQ(latitudeDisplay(t), "41 59'15''");
  EXPECT_EQ(longitudeDisplay(t), "087 54'17''");
  EXPECT_FLOAT_EQ(navaidLatitude(ohare()), 41 * 3600 + 59 * 60 + 15);
  EXPECT_FLOAT_EQ(navaidLongitude(ohare()), 87 * 3600 + 54 * 60 + 17);
}

TEST(NavaidText, FrequencyCodeZeroIsDashes) {
  NavaidRecord r = ohare();
  r.freqCode = 0;
  r.freqDigit = '7';
  std::string t = navaidText("ORD", r);
  EXPECT_EQ(t.substr(3, 3), "---");
  // The digit is kept even when the code is dashed out.
  EXPECT_EQ(frequencyDisplay(t), "1--.-7");
  r.freqCode = 8;  // leading zeros
  EXPECT_EQ(navaidText("ORD", r).substr(3, 3), "008");
}

// 255 is too wide for two latitude digits and -32768 for three channel places; either would shift
// the later fields if it spilled over.
TEST(NavaidText, BadBytesKeepTheWidths) {
  NavaidRecord r = ohare();
  r.latDeg = 255;
  r.lonDeg = 255;
  r.dmeChannel = -32768;
  EXPECT_EQ(navaidText("ORD", r).size(), 29u);
}

TEST(NavaidText, DecodedFromRecordBytes) {
  // The channel is stored low byte first, and longitude comes before latitude, the reverse of the
  // text.
  std::string bytes = std::string("CHI") + char(136) + char(84) + char(0) + "d 1" + "5" + char(87) + char(54) +
                      char(17) + char(41) + char(59) + char(15);
  NavaidRecord r = decodeNavaidRecord(bytes);
  EXPECT_EQ(navaidText("ORD", r), navaidText("ORD", ohare()));
}

TEST(StationText, LayoutAndVariation) {
  // Bytes 8a 02, low byte first, make 0x028a, or 650.
  std::string bytes = std::string("IL") + char(0x8a) + char(0x02) + char(3) + "W" + "CHICAGO   " + "*";
  StationRecord s = decodeStationRecord(bytes);
  EXPECT_EQ(s.elevation, 650);
  std::string t = stationText(s);
  EXPECT_EQ(t, "IL 650 3WCHICAGO   *");
  ASSERT_EQ(t.size(), 20u);
  EXPECT_EQ(t.substr(6, 3), " 3W");
  EXPECT_EQ(variationText(s), " 3W");
}

TEST(CommDisplay, CodesAndNone) {
  // Codes are case-sensitive: d and D are different entries.
  EXPECT_EQ(commDisplay('d'), "DMEvor ");
  EXPECT_EQ(commDisplay('1'), "123.6  ");
  EXPECT_EQ(commDisplay('*'), "122.1R ");
  EXPECT_EQ(commDisplay('D'), "128.0  ");
  EXPECT_EQ(commDisplay(' '), "...... ");
  EXPECT_EQ(commDisplay('Z'), "...... ");
  // A table entry is the code character followed by six characters of text; the display drops the
  // code and adds a blank.
  EXPECT_EQ(commTable()[28], "dDMEvor");
  for (const std::string& e : commTable()) EXPECT_EQ(e.size(), 7u) << e;
}

}  // namespace
}  // namespace wd
