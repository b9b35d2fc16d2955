#include "navdb/xsctn_record.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "common/numbers.h"
#include "navdb/navaid_records.h"

namespace wd {
namespace {

// The number text of a whole number, as numberText writes it, without its
// general conversion: an importer decodes every record it writes.
std::string wholeNumberText(long n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n); }

std::string latitudeDigits(int16_t v) {
  std::string t = right("  " + wholeNumberText(v - 5), 3);
  return val(t) <= 0 ? "   " : t;
}

std::string dmeDigits(int16_t w) {
  std::string number = w % 10 == 0 ? wholeNumberText(w / 10 - 11) : numberText(static_cast<float>(w) / 10.0f - 11.0f);
  std::string t = mid(number + "  ", 2, 3);
  return val(t) <= 0 ? "   " : t;
}

// Two decimal digits of a byte; a corrupt byte above 99 keeps its last two.
std::string twoDigits(uint8_t b) {
  std::string t = std::to_string(b % 100);
  return t.size() < 2 ? "0" + t : t;
}

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// Digits right-aligned after blanks (or only blanks, 0), the one text whose
// value val reads digit by digit; false for any other.
bool rightAlignedDigits(std::string_view s, long& value) {
  size_t i = s.find_first_not_of(' ');
  value = 0;
  for (i = i == std::string_view::npos ? s.size() : i; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    value = value * 10 + (s[i] - '0');
  }
  return true;
}

// latitudeDigits of the integer of 0..999 (its value + 5) without making
// strings: right-aligned digits, all blanks for 0.
std::array<char, 3> wholeDigits(long v) {
  std::array<char, 3> t{' ', ' ', ' '};
  for (size_t i = 3; v > 0 && i-- > 0; v /= 10) t[i] = static_cast<char>('0' + v % 10);
  return t;
}

// A field of digits after optional leading blanks; all blanks read as 0.
bool fieldValue(std::string_view text, size_t at, size_t n, int& value) {
  std::string_view f = text.substr(at, n);
  size_t digits = f.find_first_not_of(' ');
  value = 0;
  for (size_t i = digits == std::string_view::npos ? n : digits; i < n; ++i) {
    if (f[i] < '0' || f[i] > '9') return false;
    value = value * 10 + (f[i] - '0');
  }
  return true;
}

}  // namespace

std::string decodeXsctnRecord(std::string_view record) {
  std::string r(record.substr(0, kXsctnDataLength));
  r.resize(kXsctnDataLength, '\0');
  std::string text = latitudeDigits(getInt16(r, 0));
  text += r.substr(2, 4);
  text += twoDigits(static_cast<uint8_t>(r[6]));
  text += r[10];
  text += r.substr(7, 3);
  text += dmeDigits(getInt16(r, 11));
  return text;
}

std::string xsctnRecordDamage(std::string_view record) {
  std::string r(record.substr(0, kXsctnDataLength));
  r.resize(kXsctnDataLength, '\0');
  if (static_cast<uint8_t>(r[6]) > 99) return "byte 6 above 99";
  if (getInt16(r, 0) - 5 > 999 || getInt16(r, 0) - 5 < -99) return "latitude integer outside its three characters";
  if (static_cast<float>(getInt16(r, 11)) / 10.0f - 11.0f >= 1000) return "distance integer above 999";
  std::string text = decodeXsctnRecord(r);
  if (!blank(text.substr(13, 3))) return {};  // a DME fix: its own check says "not available!"
  int latDeg = 0, latMin = 0, latSec = 0, lonDeg = 0, lonMin = 0, lonSec = 0;
  if (!fieldValue(text, 0, 2, latDeg) || !fieldValue(text, 2, 2, latMin) || !fieldValue(text, 4, 2, latSec) ||
      !fieldValue(text, 6, 3, lonDeg) || !fieldValue(text, 9, 2, lonMin) || !fieldValue(text, 11, 2, lonSec))
    return "position text \"" + text.substr(0, 13) + "\" is not DDMMSS DDDMMSS";
  return positionDamage(latDeg, latMin, latSec, lonDeg, lonMin, lonSec);
}

std::string encodeXsctnRecord(std::string_view fixText) {
  if (fixText.size() != kFixTextLength) return {};
  std::string_view head = fixText.substr(0, 3), tens = fixText.substr(7, 2), dme = fixText.substr(13, 3);
  if (tens[0] < '0' || tens[0] > '9' || tens[1] < '0' || tens[1] > '9') return {};

  // A position fix (digits after blanks, no DME part) is read and checked
  // without the general number reading: the importer encodes every fix.
  long plainValue = 0;
  const bool plainHead = rightAlignedDigits(head, plainValue), blankDme = blank(dme);
  double headValue = plainHead ? static_cast<double>(plainValue) : blank(head) ? 0 : val(head);
  double dmeValue = blankDme ? 0 : val(dme);
  if (headValue < 0 || headValue > 999 || dmeValue < 0 || dmeValue > 999) return {};

  std::string r(kXsctnDataLength, ' ');
  putInt16(r, 0, static_cast<int16_t>(std::lround(headValue) + 5));
  r.replace(2, 4, fixText.substr(3, 4));
  r[6] = static_cast<char>((tens[0] - '0') * 10 + (tens[1] - '0'));
  r.replace(7, 3, fixText.substr(10, 3));
  r[10] = fixText[9];
  putInt16(r, 11, static_cast<int16_t>(std::lround((dmeValue + 11) * 10)));
  // The number texts have one spelling per value; anything else has no
  // record. The other characters are copied, so only these two are rebuilt.
  // A blank DME part is the spelling of no distance.
  bool headSpelt = plainHead ? head == std::string_view(wholeDigits(plainValue).data(), 3)
                             : latitudeDigits(getInt16(r, 0)) == head;
  return headSpelt && (blankDme || dmeDigits(getInt16(r, 11)) == dme) ? r : std::string();
}

}  // namespace wd
