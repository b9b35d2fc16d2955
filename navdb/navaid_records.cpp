/*
 * Turns the bytes of OMNI.RAF and OMNI.MAG records into structs, judges whether the values are
 * possible, and builds the fixed-width texts from which the display forms are cut. Decoding checks
 * the length alone, so the damage functions are a separate step that a caller takes before relying
 * on the values. The text builders and the display functions share their column positions: a
 * changed width would shift all the fields after it.
 */
#include "navdb/navaid_records.h"

#include <cstdint>

#include "common/errors.h"
#include "common/numbers.h"
#include "navdb/tlu.h"

namespace wd {
namespace {

// Digits with leading zeros, cut to the width so a bad byte never widens
// the fixed layout the callers cut by position.
std::string zeroPadded(int v, size_t width) {
  std::string digits = std::to_string(v);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  // 7 at width 3 becomes "007", while 255 at width 2 keeps its low digits, "55".
  return right(digits, static_cast<long>(width));
}

// Runs before any field is taken, so the fixed offsets in the decoders stay inside the bytes.
void needBytes(std::string_view bytes, size_t n, const char* what) {
  if (bytes.size() < n) raise(kBadRecordNumber, std::string(what) + " record too short");
}

}  // namespace

NavaidRecord decodeNavaidRecord(std::string_view b) {
  needBytes(b, 16, "OMNI.RAF");
  NavaidRecord r;
  r.fss = std::string(b.substr(0, 3));
  r.freqCode = getByte(b, 3);
  r.dmeChannel = getInt16(b, 4);
  r.comm = std::string(b.substr(6, 3));
  r.freqDigit = b[9];
  // The record holds longitude before latitude, the reverse of the order in the navaid text.
  r.lonDeg = getByte(b, 10);
  r.lonMin = getByte(b, 11);
  r.lonSec = getByte(b, 12);
  r.latDeg = getByte(b, 13);
  r.latMin = getByte(b, 14);
  r.latSec = getByte(b, 15);
  return r;
}

StationRecord decodeStationRecord(std::string_view b) {
  needBytes(b, 17, "OMNI.MAG");
  StationRecord s;
  s.state = std::string(b.substr(0, 2));
  s.elevation = getInt16(b, 2);
  s.variation = getByte(b, 4);
  s.variationSide = b[5];
  s.name = std::string(b.substr(6, 10));
  s.marker = b[16];
  return s;
}

std::string positionDamage(int latDeg, int latMin, int latSec, int lonDeg, int lonMin, int lonSec) {
  // Exactly 90 0 0 passes, but one second more does not. The first reason found is returned.
  if (latDeg > 90 || (latDeg == 90 && (latMin || latSec))) return "latitude beyond 90 degrees";
  if (lonDeg > 180 || (lonDeg == 180 && (lonMin || lonSec))) return "longitude beyond 180 degrees";
  if (latDeg < 0 || lonDeg < 0) return "negative degrees";
  for (int v : {latMin, latSec, lonMin, lonSec})
    if (v < 0 || v > 59) return "minutes or seconds outside 0..59";
  return {};
}

std::string navaidRecordDamage(const NavaidRecord& r) {
  std::string why = positionDamage(r.latDeg, r.latMin, r.latSec, r.lonDeg, r.lonMin, r.lonSec);
  if (!why.empty()) return why;
  // The channel has three columns in the text, so 1000 would not fit.
  if (r.dmeChannel < 0 || r.dmeChannel > 999) return "DME channel " + std::to_string(r.dmeChannel);
  if (r.freqDigit != ' ' && (r.freqDigit < '0' || r.freqDigit > '9')) return "last frequency digit not a digit";
  // A blank is skipped because the search starts at entry 1 and so would report it as missing,
  // which is result 0.
  for (char c : r.comm)
    if (c != ' ' && tlu(1, std::string_view(&c, 1), commTable(), 1, kCommTableSize - 1) == 0)
      return "communication code not in the code table";
  return {};
}

std::string stationRecordDamage(const StationRecord& s) {
  // These limits are what fits the 4 elevation columns and the 2 variation columns of stationText.
  if (s.elevation < -999 || s.elevation > 9999) return "elevation " + std::to_string(s.elevation);
  if (s.variation < 0 || s.variation > 99) return "variation " + std::to_string(s.variation);
  if (s.variationSide != 'E' && s.variationSide != 'W') return "variation neither E nor W";
  return {};
}

// The sum is made in int. The largest position, 180 x 3600 = 648000, is below 2^24, so the float
// holds it exactly.
float arcSeconds(int deg, int min, int sec) { return static_cast<float>(deg * 3600 + min * 60 + sec); }

float navaidLatitude(const NavaidRecord& r) { return arcSeconds(r.latDeg, r.latMin, r.latSec); }

float navaidLongitude(const NavaidRecord& r) { return arcSeconds(r.lonDeg, r.lonMin, r.lonSec); }

std::string navaidText(std::string_view ident, const NavaidRecord& r) {
  std::string t = padRight(ident, 3);
  // The dashes take the same three columns as the digits, so the fields after them stay in place.
  t += r.freqCode == 0 ? std::string("---") : zeroPadded(r.freqCode, 3);
  t += r.freqDigit;
  t += padRight(r.fss, 3);
  t += padLeft(std::to_string(r.dmeChannel), 3);
  t += zeroPadded(r.latDeg, 2) + zeroPadded(r.latMin, 2) + zeroPadded(r.latSec, 2);
  t += zeroPadded(r.lonDeg, 3) + zeroPadded(r.lonMin, 2) + zeroPadded(r.lonSec, 2);
  t += padRight(r.comm, 3);
  return t;
}

std::string variationText(const StationRecord& s) {
  return padLeft(std::to_string(s.variation), 2) + std::string(1, s.variationSide);
}

std::string stationText(const StationRecord& s) {
  return padRight(s.state, 2) + padLeft(std::to_string(s.elevation), 4) + variationText(s) +
         padRight(s.name, 10) + std::string(1, s.marker);
}

std::string frequencyDisplay(std::string_view navText) {
  std::string t = padRight(navText, 29);
  // The leading 1 is not stored: "1365" in columns 3 to 6 is shown as 113.65.
  return "1" + t.substr(3, 2) + "." + t.substr(5, 2);
}

std::string latitudeDisplay(std::string_view navText) {
  std::string t = padRight(navText, 29);
  // Latitude starts at 13, after identifier 3, code 3, digit 1, FSS 3 and channel 3.
  return t.substr(13, 2) + " " + t.substr(15, 2) + "'" + t.substr(17, 2) + "''";
}

std::string longitudeDisplay(std::string_view navText) {
  std::string t = padRight(navText, 29);
  // Longitude follows the six latitude digits, at 19, and has three digits of degrees.
  return t.substr(19, 3) + " " + t.substr(22, 2) + "'" + t.substr(24, 2) + "''";
}

const std::array<std::string, kCommTableSize>& commTable() {
  // The first character of an entry is the code it is found by, the other six are what is shown.
  // The table is built on the first call and shared by reference.
  static const std::array<std::string, kCommTableSize> table = {
      " ......", "1123.6 ", "2122.2 ", "3122.3 ", "4122.4 ", "5122.5 ", "6122.6 ", "7122.15",
      "8122.05", "9123.65", "*122.1R", "@122.35", "$122.55", "%122.25", "/122.45", "A122.65",
      "B122.25", "C122.0 ", "D128.0 ", "E126.7 ", "F123.15", "NNDB   ", "LLMM   ", "eDMEndb",
      "G127.6 ", "H130.0 ", "J131.0 ", "TTACAN ", "dDMEvor",
      "VVORTAC", "vVOR   "};
  return table;
}

std::string commDisplay(char code) {
  const auto& table = commTable();
  // A miss gives 0, which picks the "none" entry without a separate branch.
  int k = tlu(1, std::string_view(&code, 1), table, 1, kCommTableSize - 1);
  return right(table[static_cast<size_t>(k)], 6) + " ";
}

}  // namespace wd
