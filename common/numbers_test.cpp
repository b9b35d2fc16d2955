/*
 * Checks the numeric helpers mostly through tables of input and expected result, chosen at the
 * edges: ties, the switch to exponent form, malformed numbers and range limits. Errors are
 * expected as RuntimeError. The MBF conversions are tested twice, against known byte patterns and
 * against the format's arithmetic definition.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.h"

namespace wd {
namespace {

TEST(Numbers, PrintFormHasSignBlankAndTrailingBlank) {
  struct Case {
    float v;
    const char* text;
  } cases[] = {{5, " 5 "},          {0, " 0 "},          {12, " 12 "},        {-7, "-7 "},
               {0.5f, " .5 "},      {-0.25f, "-.25 "},   {45296.5f, " 45296.5 "},
               {1.0f / 3, " .3333333 "}, {1234567.5f, " 1234568 "}, {1e7f, " 1E+07 "},
               {2.5e-6f, " 2.5E-06 "}, {0.001f, " .001 "}, {86399.99f, " 86399.99 "}};
  // 1234567.5 needs eight digits, so it is rounded to seven; 1E+07 is the first power of ten in
  // exponent form.
  for (const auto& c : cases) EXPECT_EQ(printForm(c.v), c.text) << c.v;
  EXPECT_EQ(numberText(-3), "-3");
  EXPECT_EQ(numberText(360), " 360");
}

TEST(Numbers, ValTakesTheLeadingNumber) {
  struct Case {
    const char* text;
    double v;
  } cases[] = {{"14 ", 14},     {"  -7", -7},  {"09", 9},       {"1 2 3", 123}, {"12abc", 12},
               {"", 0},         {"abc", 0},    {".5", 0.5},     {"-", 0},       {"1E3", 1000},
               {"2e", 2},       {"3D+2", 300}, {" 45296.5 ", 45296.5}, {"+8", 8}, {"1.5.2", 1.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.v) << c.text;
  // strtod returns infinity here, which val turns into an error.
  EXPECT_THROW(val("1E999"), RuntimeError);
}

TEST(Numbers, RoundingRules) {
  EXPECT_EQ(cint(2.5), 2);
  EXPECT_EQ(cint(3.5), 4);
  EXPECT_EQ(cint(-2.5), -2);
  EXPECT_EQ(cint(2.6), 3);
  EXPECT_DOUBLE_EQ(basicInt(-2.5), -3);
  EXPECT_DOUBLE_EQ(fix(-2.5), -2);
  EXPECT_EQ(intDiv(7, 2), 3);
  EXPECT_EQ(intDiv(-7, 2), -3);
  EXPECT_EQ(intDiv(7.5, 2.5), 4);  // 8 \ 2
  // The remainder follows the dividend: -7 is 3 * -2 - 1.
  EXPECT_EQ(intMod(-7, 3), -1);
  try {
    // 0.4 rounds to 0 before the division. The exception is caught by hand because the error
    // number matters, not just the type.
    intDiv(1, 0.4);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kDivisionByZero);
  }
  // Rounds to 32768, one past the range; the NaN below fails the same range test.
  EXPECT_THROW(cint(32767.6), RuntimeError);
  EXPECT_THROW(cint(std::nan("")), RuntimeError);
}

TEST(Numbers, TextHelpers) {
  EXPECT_EQ(left("ABCDE", 3), "ABC");
  EXPECT_EQ(left("AB", 5), "AB");
  EXPECT_EQ(right("ABCDE", 2), "DE");
  EXPECT_EQ(mid("ABCDE", 2, 3), "BCD");
  EXPECT_EQ(mid("ABCDE", 4), "DE");
  // A start past the end is merely empty, while a start of 0 is an error.
  EXPECT_EQ(mid("ABC", 9, 2), "");
  EXPECT_THROW(mid("ABC", 0, 1), RuntimeError);
  EXPECT_EQ(padRight("ORD", 5), "ORD  ");
  EXPECT_EQ(padRight("ORDXYZ", 3), "ORD");
  EXPECT_EQ(padLeft("42", 4), "  42");
  EXPECT_EQ(padLeft("12345", 3), "345");
  // The bytes of ß lie outside a to z, so they come through unchanged.
  EXPECT_EQ(upper("abc-1ß"), "ABC-1ß");
}

TEST(Numbers, MbfSingles) {
  struct Case {
    std::array<uint8_t, 4> mbf;
    float v;
  } cases[] = {{{0, 0, 0, 0x81}, 1.0f},   {{0, 0, 0x80, 0x81}, -1.0f}, {{0, 0, 0x20, 0x84}, 10.0f},
               {{0, 0, 0, 0x80}, 0.5f},   {{0, 0, 0, 0}, 0.0f},        {{0, 0, 0x7A, 0x8B}, 2000.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(mbfToFloat(c.mbf), c.v);
    if (c.v != 0) {
      EXPECT_EQ(floatToMbf(c.v), c.mbf);
    }
  }
  EXPECT_EQ(mbfToFloat({9, 9, 9, 0}), 0.0f);  // a zero exponent is 0 whatever the mantissa
  // Exact equality is right here: both formats carry 24 significant bits, so a normal single in
  // range survives the round trip.
  for (float v : {3.14159f, -123.456f, 1e-30f, 1e30f, 0.1f}) EXPECT_EQ(mbfToFloat(floatToMbf(v)), v);
  // The product is already infinite as a single, so the finiteness check raises.
  EXPECT_THROW(floatToMbf(1e38f * 10), RuntimeError);
}

// Every exponent byte, both signs and a spread of mantissas against the
// definition: 1.mantissa x 2^(exponent - 129), the smallest ones subnormal.
TEST(Numbers, MbfSinglesAgreeWithTheirDefinition) {
  // Starts at 1, since exponent byte 0 means zero and is covered above. Bytes 1 and 2 take the
  // arithmetic path of mbfToFloat, 3 and up the bit copy.
  for (int e = 1; e < 256; ++e)
    for (uint32_t m : {0u, 1u, 0x2Au, 0x1234u, 0x400000u, 0x555555u, 0x7FFFFEu, 0x7FFFFFu})
      for (int sign : {0, 0x80}) {
        // The mantissas stay within 23 bits, leaving bit 7 of the third byte free for the sign.
        const std::array<uint8_t, 4> mbf{static_cast<uint8_t>(m), static_cast<uint8_t>(m >> 8),
                                         static_cast<uint8_t>((m >> 16) | static_cast<uint32_t>(sign)), static_cast<uint8_t>(e)};
        // Exact in double, so the cast below is the only rounding.
        const double v = std::ldexp(1.0 + m / 8388608.0, e - 129);
        EXPECT_EQ(mbfToFloat(mbf), static_cast<float>(sign ? -v : v)) << "exponent " << e << " mantissa " << m;
      }
}

TEST(Numbers, Int16InRecords) {
  std::string rec(4, '\0');
  putInt16(rec, 1, -2);
  // -2 is 0xFFFE, low byte first. The length is given because the literal holds zero bytes, and
  // the outer two show that the neighbours are untouched.
  EXPECT_EQ(rec, std::string("\0\xFE\xFF\0", 4));
  EXPECT_EQ(getInt16(rec, 1), -2);
  // Offset 3 needs bytes 3 and 4, but the record ends at 3.
  EXPECT_THROW(getInt16(rec, 3), RuntimeError);
}

}  // namespace
}  // namespace wd
