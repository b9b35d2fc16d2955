#include "navdb/xsctn_record.h"

#include <gtest/gtest.h>

#include "common/numbers.h"

namespace wd {
namespace {

std::string record(int16_t v, std::string_view fourChars, uint8_t b, std::string_view threeChars, char tenth,
                   int16_t w) {
  std::string r(kXsctnDataLength, ' ');
  putInt16(r, 0, v);
  r.replace(2, 4, fourChars);
  r[6] = static_cast<char>(b);
  r.replace(7, 3, threeChars);
  r[10] = tenth;
  putInt16(r, 11, w);
  return r;
}

TEST(XsctnRecord, DecodesEveryFieldInFixTextOrder) {
  // 41 58 43 N, 87 54 30 W: bytes 0-1, 2-5, 6, 10, 7-9, 11-12.
  EXPECT_EQ(decodeXsctnRecord(record(420, "843 ", 87, "430", '5', 110)), "415843 875430   ");
  // A DME fix: radial 270 of ORD at 25 nm.
  EXPECT_EQ(decodeXsctnRecord(record(5, "    ", 27, "ORD", '0', 360)), "       270ORD25 ");
}

TEST(XsctnRecord, DamageOfRecordsThatCannotBeTrue) {
  struct Case {
    const char* what;
    std::string record;
    bool damaged;
  } cases[] = {
      {"41 58 43 N, 87 54 30 W", record(420, "843 ", 87, "430", '5', 110), false},
      {"blank-padded degrees", record(55, "000 ", 0, "000", '5', 110), false},  // " 50000  005000"
      {"DME fix, radial 270", record(5, "    ", 27, "ORD", '0', 360), false},
      {"DME fix, radial 999 (not available, not damaged)", record(5, "    ", 99, "ORD", '9', 360), false},
      {"latitude 98", record(985, "843 ", 87, "430", '5', 110), true},
      {"latitude minutes 75", record(422, "543 ", 87, "430", '5', 110), true},
      {"latitude seconds 61", record(420, "861 ", 87, "430", '5', 110), true},
      {"longitude 187", record(420, "8431", 87, "430", '5', 110), true},
      {"longitude minutes 64", record(420, "843 ", 87, "430", '6', 110), true},
      {"longitude seconds 70", record(420, "843 ", 87, "470", '5', 110), true},
      {"letters for digits", record(420, "8A3 ", 87, "430", '5', 110), true},
      {"a blank inside a number", record(420, " 43 ", 87, "430", '5', 110), true},
      {"byte above 99", record(420, "843 ", 150, "430", '5', 110), true},
      {"latitude integer past three digits", record(1420, "843 ", 87, "430", '5', 110), true},
      {"latitude integer past three characters below 0", record(-32000, "843 ", 87, "430", '5', 110), true},
      {"distance integer past three digits", record(5, "    ", 27, "ORD", '0', 32000), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!xsctnRecordDamage(c.record).empty(), c.damaged) << c.what << ": " << decodeXsctnRecord(c.record);
}

// Characters 1-3 and 14-16 for every integer a record can hold, against the
// number text of the integer's value.
TEST(XsctnRecord, EveryIntegerDecodesByItsNumberText) {
  for (int i = -32768; i <= 32767; ++i) {
    const auto n = static_cast<int16_t>(i);
    std::string head = right("  " + numberText(static_cast<float>(n - 5)), 3);
    if (val(head) <= 0) head = "   ";
    std::string dme = mid(numberText(static_cast<float>(n) / 10.0f - 11.0f) + "  ", 2, 3);
    if (val(dme) <= 0) dme = "   ";
    std::string text = decodeXsctnRecord(record(n, "    ", 0, "   ", ' ', n));
    ASSERT_EQ(text.substr(0, 3), head) << i;
    ASSERT_EQ(text.substr(13, 3), dme) << i;
  }
}

TEST(XsctnRecord, NumberFieldsFollowTheNumberText) {
  struct Case {
    int16_t v, w;
    const char* head;
    const char* dme;
  } cases[] = {
      {420, 110, "415", "   "},  // w 110 is 0: blank
      {5, 360, "   ", "25 "},    // v - 5 = 0: blank
      {-2, 100, "   ", "1  "},    // -7 is blank; a negative distance loses its sign
      {15, 1110, " 10", "100"},
      {32767, 135, "762", "2.5"},
      {6, -32768, "  1", "328"},  // "-3287.8": characters 2-4
  };
  for (const Case& c : cases) {
    std::string text = decodeXsctnRecord(record(c.v, "    ", 0, "   ", ' ', c.w));
    EXPECT_EQ(text.substr(0, 3), c.head) << c.v;
    EXPECT_EQ(text.substr(13, 3), std::string(c.dme).substr(0, 3)) << c.w;
  }
}

TEST(XsctnRecord, PositionFixWhateverTheOtherFieldsSay) {
  // The distance integer decides: 0 means a position fix, even beside a
  // radial and a navaid.
  std::string text = decodeXsctnRecord(record(5, "    ", 27, "ORD", '0', 110));
  EXPECT_EQ(text.substr(13), "   ");
}

TEST(XsctnRecord, AnyBytesDecodeToSixteenCharacters) {
  EXPECT_EQ(decodeXsctnRecord(std::string(13, '\xff')).size(), 16u);
  EXPECT_EQ(decodeXsctnRecord(""), decodeXsctnRecord(std::string(13, '\0')));
  EXPECT_EQ(decodeXsctnRecord(std::string(13, '\0')).substr(7, 2), "00");
}

TEST(XsctnRecord, EncodingRoundTripsWhatTheRecordCanHold) {
  for (const char* text : {"415843 875430   ", " 53000 875430   ", "1005591000000   ", "395959 995959   ",
                           "       270ORD25 ", "       360DEN1  ", "       005MKC2.5", "   000 100000   "}) {
    std::string r = encodeXsctnRecord(text);
    ASSERT_EQ(r.size(), 13u) << text;
    EXPECT_EQ(decodeXsctnRecord(r), text);
  }
  EXPECT_EQ(encodeXsctnRecord("415843 875430   "), record(420, "843 ", 87, "430", '5', 110));
}

TEST(XsctnRecord, RefusesWhatNoRecordDecodesTo) {
  for (const char* text : {
           " 03000 875430   ",   // latitude below 1 degree: " 03" reads back as "  3"
           "415843  55430   ",   // longitude below 10 degrees: " 5" is not two digits
           "       270ORD025",   // the distance's number text has no leading zero
           "041000 875430   ",   // nor has the latitude's
           "  0000 875430   ",   // nor is a zero one spelt: no degrees read back as blanks
           "4 5843 875430   ",   // digits apart read as one number, spelt otherwise
           "415843 875430",      // too short
           "4.5843 875430   ",
       })
    EXPECT_EQ(encodeXsctnRecord(text), "") << text;
}

}  // namespace
}  // namespace wd
