/*
 * Converts between numbers, their BASIC text forms and their stored bytes. Printing goes in
 * layers: decimalForm makes the digits, numberText adds the sign column and printForm the trailing
 * blank; val goes the other way. The integer conversions and divisions share one half-to-even
 * rounding, and the record helpers work on little-endian bytes. No state is kept between calls,
 * and input outside a function's range is reported through raise.
 */
#include "common/numbers.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/errors.h"

namespace wd {

// Works from the seven digits and the decimal exponent of a scientific print, then places the
// point itself. For 45296.5 the digits are 452965 and the exponent 4, so five digits go before the
// point. NaN prints as 0, and an infinity as the fixed text for the largest value, with its sign.
std::string decimalForm(float v) {
  if (v == 0.0f || std::isnan(v)) return "0";
  std::string out;
  double d = v;
  if (d < 0) {
    out += '-';
    d = -d;
  }
  if (std::isinf(d)) return out + "1.701412E+38";
  // Seven significant digits, correctly rounded from the single's value.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", d);
  std::string digits;
  digits += buf[0];
  // The buffer reads like 4.529650e+04: one digit, the point, six digits from index 2, the e at 8
  // and the signed exponent from 9.
  digits.append(buf + 2, 6);
  int exp10 = std::atoi(buf + 9);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int n = static_cast<int>(digits.size());
  if (exp10 >= 7 || exp10 < -5) {
    out += digits[0];
    if (n > 1) out += "." + digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    return out + e;
  }
  // The exponent is -1 to -5 here: .001 has exponent -3, so two zeros go between the point and the
  // digits.
  if (exp10 < 0) {
    out += '.';
    out.append(static_cast<size_t>(-exp10 - 1), '0');
    return out + digits;
  }
  // A whole number gets back the zeros stripped above: 360 is down to 36 with exponent 2, so one
  // zero is added.
  if (n <= exp10 + 1) {
    out += digits;
    out.append(static_cast<size_t>(exp10 + 1 - n), '0');
    return out;
  }
  out += digits.substr(0, static_cast<size_t>(exp10 + 1));
  out += '.';
  out += digits.substr(static_cast<size_t>(exp10 + 1));
  return out;
}

std::string numberText(float v) {
  std::string d = decimalForm(v);
  return d[0] == '-' ? d : " " + d;
}

std::string printForm(float v) { return numberText(v) + " "; }

// Copies the acceptable characters into a clean string for strtod and stops at the first one that
// cannot continue the number. Since blanks are dropped on the way, "1 2 3" gives 123.
double val(std::string_view text) {
  std::string num;
  bool seenDigit = false, seenPoint = false, seenExp = false;
  size_t i = 0;
  auto skippable = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  while (i < text.size()) {
    char c = text[i];
    if (skippable(c)) {
      ++i;
      continue;
    }
    // A sign counts only as the first character kept; a later one ends the number, except after an
    // exponent letter, which is handled below.
    if ((c == '+' || c == '-') && num.empty()) {
      num += c;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      num += c;
      seenDigit = true;
    } else if (c == '.' && !seenPoint && !seenExp) {
      num += c;
      seenPoint = true;
    } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && seenDigit && !seenExp) {
      // An exponent counts only when digits follow it.
      size_t j = i + 1;
      while (j < text.size() && skippable(text[j])) ++j;
      // j only looks ahead; i stays put until a digit is found, so "2e" ends as 2.
      if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
      while (j < text.size() && skippable(text[j])) ++j;
      if (j >= text.size() || !std::isdigit(static_cast<unsigned char>(text[j]))) break;
      // D exponents become e, the letter strtod understands.
      num += 'e';
      seenExp = true;
      ++i;
      while (i < text.size() && skippable(text[i])) ++i;
      if (i < text.size() && (text[i] == '+' || text[i] == '-')) num += text[i++];
      continue;
    } else {
      break;
    }
    ++i;
  }
  // Covers empty text as well as a lone sign or point.
  if (!seenDigit) return 0.0;
  double v = std::strtod(num.c_str(), nullptr);
  if (std::isinf(v)) raise(kOverflow, "value of a text");
  return v;
}

double roundHalfEven(double v) { return std::nearbyint(v); }

int16_t cint(double v) {
  double r = roundHalfEven(v);
  // Tested after rounding, so 32767.4 passes and 32767.5 does not. Written as a negated range so
  // that NaN, which fails every comparison, raises too.
  if (!(r >= -32768.0 && r <= 32767.0)) raise(kOverflow, "integer");
  return static_cast<int16_t>(r);
}

int32_t clng(double v) {
  double r = roundHalfEven(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) raise(kOverflow, "long integer");
  return static_cast<int32_t>(r);
}

double basicInt(double v) { return std::floor(v); }
double fix(double v) { return std::trunc(v); }

int32_t intDiv(double a, double b) {
  int32_t x = clng(a), y = clng(b);
  if (y == 0) raise(kDivisionByZero);
  return static_cast<int32_t>(static_cast<int64_t>(x) / y);
}

int32_t intMod(double a, double b) {
  int32_t x = clng(a), y = clng(b);
  if (y == 0) raise(kDivisionByZero);
  // Taken in 64 bits because -2147483648 % -1 is undefined in 32.
  return static_cast<int32_t>(static_cast<int64_t>(x) % y);
}

std::string left(std::string_view s, long n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<size_t>(n)));
}

std::string right(std::string_view s, long n) {
  if (n <= 0) return {};
  size_t k = static_cast<size_t>(n);
  // Comparing first keeps the unsigned subtraction from wrapping when more is asked for than there
  // is.
  return k >= s.size() ? std::string(s) : std::string(s.substr(s.size() - k));
}

std::string mid(std::string_view s, long start1, long n) {
  if (start1 < 1) raise(kIllegalFunctionCall, "MID$ start");
  size_t from = static_cast<size_t>(start1 - 1);
  // Must come before substr, which throws for a start beyond the end.
  if (from >= s.size() || n == 0) return {};
  if (n < 0) return std::string(s.substr(from));
  return std::string(s.substr(from, static_cast<size_t>(n)));
}

std::string padRight(std::string_view s, size_t width) {
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string padLeft(std::string_view s, size_t width) {
  if (s.size() >= width) return std::string(s.substr(s.size() - width));
  return std::string(width - s.size(), ' ') + std::string(s);
}

std::string upper(std::string_view s) {
  std::string out(s);
  // Plain ASCII range test, independent of the locale; bytes above 127 stay as they are.
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

std::string trimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}

std::string trimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

// The sign is the top bit of byte 2 and the exponent is byte 3, biased by 129 where an IEEE single
// uses 127. Hence the 2 taken off when the bits move over: 0x81 becomes 127, which is 1.0.
float mbfToFloat(const std::array<uint8_t, 4>& mbf) {
  if (mbf[3] == 0) return 0.0f;
  uint32_t mantissa = (static_cast<uint32_t>(mbf[2] & 0x7F) << 16) |
                      (static_cast<uint32_t>(mbf[1]) << 8) | mbf[0];
  // From exponent byte 3 on the value is a normal single: its bits move
  // over as they are. The airway streams hold one per leg.
  if (mbf[3] >= 3)
    return std::bit_cast<float>(static_cast<uint32_t>(mbf[2] & 0x80) << 24 | (static_cast<uint32_t>(mbf[3]) - 2) << 23 | mantissa);
  // Only exponent bytes 1 and 2 get here. Their values, from 2^-128 up, lie below the normal
  // singles, so the cast has to round them to subnormals.
  double m = 1.0 + static_cast<double>(mantissa) / 8388608.0;
  double v = std::ldexp(m, static_cast<int>(mbf[3]) - 129);
  return static_cast<float>((mbf[2] & 0x80) ? -v : v);
}

std::array<uint8_t, 4> floatToMbf(float v) {
  if (v == 0.0f) return {0, 0, 0, 0};
  if (!std::isfinite(v)) raise(kOverflow, "MBF single");
  int e;
  // For 10 this gives m = 0.625 and e = 4: exponent byte 132 (0x84), and a fraction of 0.25,
  // stored as mantissa 0x200000.
  double m = std::frexp(std::fabs(static_cast<double>(v)), &e);  // m in [0.5, 1)
  // value = 1.f x 2^(e-1); the MBF exponent byte is (e - 1) + 129.
  int exponent = e + 128;
  uint32_t mantissa = static_cast<uint32_t>(std::llround((m * 2.0 - 1.0) * 8388608.0));
  if (mantissa == 8388608u) {  // rounding carried into the next power of two
    mantissa = 0;
    ++exponent;
  }
  // Byte 255 reaches just short of 2^127, so singles from there up raise although they are finite.
  if (exponent > 255) raise(kOverflow, "MBF single");
  // Magnitudes below 2^-128 become zero instead of raising.
  if (exponent < 1) return {0, 0, 0, 0};
  return {static_cast<uint8_t>(mantissa & 0xFF), static_cast<uint8_t>((mantissa >> 8) & 0xFF),
          static_cast<uint8_t>(((mantissa >> 16) & 0x7F) | (v < 0 ? 0x80 : 0)),
          static_cast<uint8_t>(exponent)};
}

int getByte(std::string_view bytes, size_t offset) {
  if (offset >= bytes.size()) raise(kBadRecordNumber, "byte past the record");
  // Through uint8_t, so that byte 0xFF reads as 255 and not as -1 where char is signed.
  return static_cast<uint8_t>(bytes[offset]);
}

int16_t getInt16(std::string_view bytes, size_t offset) {
  if (offset + 2 > bytes.size()) raise(kBadRecordNumber, "integer past the record");
  auto lo = static_cast<uint8_t>(bytes[offset]);
  auto hi = static_cast<uint8_t>(bytes[offset + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

void putInt16(std::string& bytes, size_t offset, int16_t v) {
  // Unlike the readers, writing past the end grows the record, filling any gap with zero bytes.
  if (offset + 2 > bytes.size()) bytes.resize(offset + 2, '\0');
  auto u = static_cast<uint16_t>(v);
  bytes[offset] = static_cast<char>(u & 0xFF);
  bytes[offset + 1] = static_cast<char>(u >> 8);
}

}  // namespace wd
