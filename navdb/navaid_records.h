// The navaid records of OMNI.RAF and OMNI.MAG and the texts built from them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wd {

// One OMNI.RAF record (16 bytes). Byte fields are held as int so that a
// writer can reject a value its byte cannot hold.
struct NavaidRecord {
  std::string fss;           // serving flight service station, up to 3
  int freqCode = 0;          // frequency digits 2 to 4; 0 = no frequency
  int dmeChannel = 0;        // int16
  std::string comm;          // up to 3 communication codes, blank = none
  char freqDigit = '0';      // last digit of the frequency
  int lonDeg = 0, lonMin = 0, lonSec = 0;
  int latDeg = 0, latMin = 0, latSec = 0;
};

// One OMNI.MAG record (17 bytes); record 1 of the file is the header.
struct StationRecord {
  std::string state;         // up to 2
  int elevation = 0;         // int16, feet
  int variation = 0;         // whole degrees
  char variationSide = 'E';  // 'E' or 'W'
  std::string name;          // up to 10
  char marker = ' ';
};

NavaidRecord decodeNavaidRecord(std::string_view bytes);   // at least 16 bytes
StationRecord decodeStationRecord(std::string_view bytes); // at least 17 bytes

// Why decoded values cannot be true, empty when they can. A position beyond
// 90 degrees latitude or 180 longitude, or minutes or seconds above 59; a
// DME channel outside the 3 characters of 0..999; a communication code not
// in the code table; a last frequency digit that is neither a digit nor a
// blank. A station record's elevation outside the 4 characters of -999..9999,
// a variation above the 2 digits of 99, a side other than E or W.
std::string positionDamage(int latDeg, int latMin, int latSec, int lonDeg, int lonMin, int lonSec);
std::string navaidRecordDamage(const NavaidRecord& r);
std::string stationRecordDamage(const StationRecord& s);

// Degrees, minutes and seconds as arc-seconds, as every position is held.
float arcSeconds(int deg, int min, int sec);

// Position in arc-seconds, north and west positive.
float navaidLatitude(const NavaidRecord& r);
float navaidLongitude(const NavaidRecord& r);

// The 29-character navaid text: identifier, frequency code ("---" for 0),
// last digit, FSS, DME channel, DDMMSS, DDDMMSS, communication codes.
std::string navaidText(std::string_view ident, const NavaidRecord& r);

// The 20-character station text: state, elevation (4), variation (2), E/W,
// name (10), marker. Characters 7..9 are the variation that APPLYVAR reads.
std::string stationText(const StationRecord& s);

// Two variation digits and E/W, the form a resolved fix keeps.
std::string variationText(const StationRecord& s);

// Display forms cut from a navaid text: "113.65", "41 59'15''", " 87 54'17''".
std::string frequencyDisplay(std::string_view navText);
std::string latitudeDisplay(std::string_view navText);
std::string longitudeDisplay(std::string_view navText);

// The communication code table: entry 0 is the "none" entry, 1..30 the codes.
// The design's 28 codes cannot name a VORTAC or a plain VOR; "V" and "v",
// after them, do.
inline constexpr int kCommTableSize = 31;
const std::array<std::string, kCommTableSize>& commTable();

// A code as shown: the last 6 characters of its entry and a blank; a blank
// or unknown code shows "...... ".
std::string commDisplay(char code);

}  // namespace wd
