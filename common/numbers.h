// The station's numeric rules: single precision, the print form of numbers,
// the value of a text, rounding, and the MBF single of the airway data.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace wd {

// The shortest decimal form of a single: at most 7 significant digits, no
// zero before the point (".5"), exponent form for very large or small values.
std::string decimalForm(float v);

// STR$: a blank or "-", then the decimal form (" 12", "-.5").
std::string numberText(float v);

// The print form written wherever a number goes into text: the number text
// followed by one blank (" 12 ", "-.5 ").
std::string printForm(float v);

// VAL: the value of the leading number of a text; blanks, tabs and line feeds
// are skipped anywhere in it, the rest of the text is ignored, no number is 0.
double val(std::string_view text);

// Rounds to the nearest integer, halves to the even one (CINT, "rounded").
double roundHalfEven(double v);

// CINT: rounds half to even into a 16-bit integer; outside it is error 6.
int16_t cint(double v);

// CLNG: rounds half to even into a 32-bit integer; outside it is error 6.
int32_t clng(double v);

// INT: the largest integer not above v. FIX: v with its fraction dropped.
double basicInt(double v);
double fix(double v);

// a \ b: both rounded to integers first, the quotient truncated; error 11 when
// b rounds to 0.
int32_t intDiv(double a, double b);

// a MOD b with the same rounding; the result takes the sign of a.
int32_t intMod(double a, double b);

// Text helpers of the BASIC kind, all on CP437 bytes.
std::string left(std::string_view s, long n);
std::string right(std::string_view s, long n);
std::string mid(std::string_view s, long start1, long n = -1);  // start counts from 1
std::string padRight(std::string_view s, size_t width);   // blank-filled or cut
std::string padLeft(std::string_view s, size_t width);    // right-aligned, cut from the left
std::string upper(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);

// Microsoft Binary Format single, 4 bytes as stored in the airway data.
float mbfToFloat(const std::array<uint8_t, 4>& mbf);
std::array<uint8_t, 4> floatToMbf(float v);  // error 6 when out of range

// Unsigned bytes and little-endian integers inside record bytes; reading
// past the record is error 63.
int getByte(std::string_view bytes, size_t offset);
int16_t getInt16(std::string_view bytes, size_t offset);
void putInt16(std::string& bytes, size_t offset, int16_t v);

}  // namespace wd
