/*
 * Pins the column layout of the navaid and station texts, the byte order the decoders expect and
 * the limits at which a value counts as damaged. One valid sample record serves as the base; tests
 * change fields in a copy of it, so a differing result comes from that change. The layout is
 * compared with literal strings because other code cuts these texts by position.
 */
#include "navdb/navaid_records.h"

#include <gtest/gtest.h>

namespace wd {
namespace {

// A record without damage. The blank between the codes in "d 1" shows that codes keep their places
// and are not closed up.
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
  // Stops the test if the length is wrong, since the cuts below depend on it.
  ASSERT_EQ(t.size(), 29u);
  // "OR" is padded to 3 and channel 84 to " 84"; then come 415915 and 0875417. The two literals
  // join into one string.
  EXPECT_EQ(t, "OR 1365CHI 84415915087541" "7d 1");
  EXPECT_EQ(frequencyDisplay(t), "113.65");
  EXPECT_EQ(latitudeDisplay(t), "41 59'15''");
  // The degrees keep the leading zero they have in the text.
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
  // The dashes fill columns 3 to 5 and the digit 7 column 6, so the cut gives "--" before the
  // point and "-7" after it.
  EXPECT_EQ(frequencyDisplay(t), "1--.-7");
  // Just 0 stands for no frequency; a small code is still a number.
  r.freqCode = 8;  // leading zeros
  EXPECT_EQ(navaidText("ORD", r).substr(3, 3), "008");
}

TEST(NavaidText, BadBytesKeepTheWidths) {
  NavaidRecord r = ohare();
  // 255 is the most a byte can hold. It is too wide for the two latitude columns, and the channel
  // below has six characters, so both must be cut for the total to stay 29.
  r.latDeg = 255;
  r.lonDeg = 255;
  r.dmeChannel = -32768;
  EXPECT_EQ(navaidText("ORD", r).size(), 29u);
}

TEST(NavaidText, DecodedFromRecordBytes) {
  // The channel is stored low byte first, 84 then 0. 136 is above 127, so the decoder must read it
  // as an unsigned byte.
  std::string bytes = std::string("CHI") + char(136) + char(84) + char(0) + "d 1" + "5" + char(87) + char(54) +
                      char(17) + char(41) + char(59) + char(15);
  NavaidRecord r = decodeNavaidRecord(bytes);
  // Comparing the finished texts covers all the decoded fields at once.
  EXPECT_EQ(navaidText("ORD", r), navaidText("ORD", ohare()));
}

TEST(StationText, LayoutAndVariation) {
  // 0x8a then 0x02 is 0x028A, low byte first, which is 650.
  std::string bytes = std::string("IL") + char(0x8a) + char(0x02) + char(3) + "W" + "CHICAGO   " + "*";
  StationRecord s = decodeStationRecord(bytes);
  EXPECT_EQ(s.elevation, 650);
  std::string t = stationText(s);
  EXPECT_EQ(t, "IL 650 3WCHICAGO   *");
  ASSERT_EQ(t.size(), 20u);
  // Position 6 counted from 0 is character 7, the start of the variation.
  EXPECT_EQ(t.substr(6, 3), " 3W");
  EXPECT_EQ(variationText(s), " 3W");
}

TEST(RecordDamage, ValuesThatCannotBeTrue) {
  // Each change is made to a fresh copy, so no case sees the change of another.
  auto with = [](auto change) {
    NavaidRecord r = ohare();
    change(r);
    return navaidRecordDamage(r);
  };
  // The base must pass, or the damaged cases below could succeed for an unrelated reason.
  EXPECT_EQ(navaidRecordDamage(ohare()), "");
  // The reasons are computed while the array is filled. The control byte case gives its length
  // explicitly, since a plain literal would end at the zero byte.
  struct Case {
    const char* what;
    std::string damage;
    bool damaged;
  } cases[] = {
      {"latitude 90 exactly", with([](NavaidRecord& r) { r.latDeg = 90, r.latMin = r.latSec = 0; }), false},
      {"longitude 180 exactly", with([](NavaidRecord& r) { r.lonDeg = 180, r.lonMin = r.lonSec = 0; }), false},
      {"latitude 98", with([](NavaidRecord& r) { r.latDeg = 98; }), true},
      {"latitude 90 and a minute", with([](NavaidRecord& r) { r.latDeg = 90, r.latMin = 1; }), true},
      {"longitude 181", with([](NavaidRecord& r) { r.lonDeg = 181; }), true},
      {"latitude minutes 60", with([](NavaidRecord& r) { r.latMin = 60; }), true},
      {"latitude seconds 200", with([](NavaidRecord& r) { r.latSec = 200; }), true},
      {"longitude minutes 99", with([](NavaidRecord& r) { r.lonMin = 99; }), true},
      {"longitude seconds 60", with([](NavaidRecord& r) { r.lonSec = 60; }), true},
      {"channel 999", with([](NavaidRecord& r) { r.dmeChannel = 999; }), false},
      {"channel 1000", with([](NavaidRecord& r) { r.dmeChannel = 1000; }), true},
      {"negative channel", with([](NavaidRecord& r) { r.dmeChannel = -1; }), true},
      {"blank last digit", with([](NavaidRecord& r) { r.freqDigit = ' '; }), false},
      {"letter for last digit", with([](NavaidRecord& r) { r.freqDigit = 'x'; }), true},
      {"code not in the table", with([](NavaidRecord& r) { r.comm = "dZ "; }), true},
      {"control byte for a code", with([](NavaidRecord& r) { r.comm = std::string("\0  ", 3); }), true},
      {"no codes", with([](NavaidRecord& r) { r.comm = "   "; }), false},
      {"frequency code 255", with([](NavaidRecord& r) { r.freqCode = 255; }), false},
  };
  // Compares whether there is a reason at all, not its wording, and prints the wording when a case
  // fails.
  for (const Case& c : cases) EXPECT_EQ(!c.damage.empty(), c.damaged) << c.what << ": " << c.damage;

  StationRecord s = decodeStationRecord(std::string("IL") + char(0x8a) + char(0x02) + char(3) + "W" + "CHICAGO   " + "*");
  EXPECT_EQ(stationRecordDamage(s), "");
  // The same scheme for station records: a copy of s is changed and true means damaged.
  auto station = [&](auto change) {
    StationRecord t = s;
    change(t);
    return !stationRecordDamage(t).empty();
  };
  // Each limit is tried on both sides: 9999 and -999 pass, 10000 and -1000 do not.
  EXPECT_FALSE(station([](StationRecord& t) { t.elevation = 9999; }));
  EXPECT_FALSE(station([](StationRecord& t) { t.elevation = -999; }));
  EXPECT_TRUE(station([](StationRecord& t) { t.elevation = 10000; }));
  EXPECT_TRUE(station([](StationRecord& t) { t.elevation = -1000; }));
  EXPECT_FALSE(station([](StationRecord& t) { t.variation = 99; }));
  EXPECT_TRUE(station([](StationRecord& t) { t.variation = 100; }));
  EXPECT_FALSE(station([](StationRecord& t) { t.variationSide = 'E'; }));
  EXPECT_TRUE(station([](StationRecord& t) { t.variationSide = ' '; }));
  // The side is compared exactly, so a lower-case letter is refused.
  EXPECT_TRUE(station([](StationRecord& t) { t.variationSide = 'w'; }));
}

TEST(CommDisplay, CodesAndNone) {
  EXPECT_EQ(commDisplay('d'), "DMEvor ");
  EXPECT_EQ(commDisplay('1'), "123.6  ");
  EXPECT_EQ(commDisplay('*'), "122.1R ");
  EXPECT_EQ(commDisplay('D'), "128.0  ");
  EXPECT_EQ(commDisplay(' '), "...... ");
  // Z starts no entry, so it shows the same dots as a blank.
  EXPECT_EQ(commDisplay('Z'), "...... ");
  EXPECT_EQ(commTable()[28], "dDMEvor");
  // Seven is the code and the six shown characters; a shorter entry would let the code itself
  // appear in the display.
  for (const std::string& e : commTable()) EXPECT_EQ(e.size(), 7u) << e;
}

}  // namespace
}  // namespace wd
