/*
 * Turns navaids, airports and airway names into the bytes of the database files and refuses with
 * NavdbWriteError any value their fixed layouts or readers cannot take. Each writer builds its
 * bytes completely before it touches the disk, so a refused value leaves the existing files as
 * they were. A directory that cannot be made is reported as a numbered error instead. Records are
 * tied to identifiers by position alone, so the files of one set are built from the same entries
 * in the same order.
 */
#include "navdb/navdb_writer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/airway_keys.h"
#include "navdb/navdb_paths.h"
#include "navdb/run_indexes.h"
#include "navdb/tlu.h"

namespace wd {
namespace {

// Marked noreturn, so the checks below need no return after a refusal.
[[noreturn]] void reject(const std::string& what) { throw NavdbWriteError(what); }

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Both bounds are allowed values.
void checkRange(long v, long lo, long hi, const std::string& field) {
  if (v < lo || v > hi)
    reject(field + " " + std::to_string(v) + " outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

// A text field: at most `width` bytes and no control bytes.
void checkText(std::string_view s, size_t width, const std::string& field) {
  if (s.size() > width) reject(field + " " + quoted(s) + " longer than " + std::to_string(width));
  // The bytes are taken as unsigned, so those from 128 up are not mistaken for negative control
  // values and are accepted.
  for (unsigned char c : s)
    if (c < 32 || c == 127) reject(field + " " + quoted(s) + " holds a control byte");
}

void checkChar(char c, const std::string& field) {
  // The same rule as for texts; a blank passes.
  unsigned char u = static_cast<unsigned char>(c);
  if (u < 32 || u == 127) reject(field + " holds a control byte");
}

// An identifier in a text list: no blanks, commas, quotes or control bytes,
// which the list readers would split or trim.
void checkIdent(std::string_view id, size_t width, const std::string& field) {
  if (id.empty() || id.size() > width)
    reject(field + " " + quoted(id) + " must be 1 to " + std::to_string(width) + " characters");
  // Stricter than checkText: the blank is refused with the control bytes, and so is everything
  // from 127 up.
  for (unsigned char c : id)
    if (c <= 32 || c == ',' || c == '"' || c >= 127) reject(field + " " + quoted(id) + " holds a bad character");
}

void checkPosition(int latDeg, int latMin, int latSec, int lonDeg, int lonMin, int lonSec,
                   const std::string& who) {
  checkRange(latDeg, 0, 90, who + " latitude degrees");
  checkRange(latMin, 0, 59, who + " latitude minutes");
  checkRange(latSec, 0, 59, who + " latitude seconds");
  checkRange(lonDeg, 0, 180, who + " longitude degrees");
  checkRange(lonMin, 0, 59, who + " longitude minutes");
  checkRange(lonSec, 0, 59, who + " longitude seconds");
  // The ranges above already hold, so at 90 degrees what is left to refuse is a minute or second
  // above 0. The same goes for 180 below.
  if (latDeg == 90 && (latMin || latSec)) reject(who + " latitude beyond 90 degrees");
  if (lonDeg == 180 && (lonMin || lonSec)) reject(who + " longitude beyond 180 degrees");
}

// The cast keeps just the low 8 bits, 256 becoming 0, so callers check the range first.
std::string byteOf(int v) { return std::string(1, static_cast<char>(static_cast<uint8_t>(v))); }

std::string int16Bytes(int v) {
  std::string b(2, '\0');
  // The cast to int16 would wrap a larger value, so here too the range check comes before.
  putInt16(b, 0, static_cast<int16_t>(v));
  return b;
}

void ensureDirectory(const char* designDir) {
  std::string path = realPath(designDir);
  // A directory that already exists counts as success. mkdir makes one level, so the parent has to
  // be there.
  if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) raise(errorNumberFromErrno(errno), designDir);
}

// Follows the navaid record field by field: 3 blanks of FSS, 3 zero bytes of code and channel, 4
// blanks of codes and digit, 6 zero bytes of position, 16 in all. The strings are built by count
// because a literal would end at its first zero byte.
const std::string kBlankNavaid = std::string(3, ' ') + std::string(3, '\0') + std::string(4, ' ') + std::string(6, '\0');
// 2 blanks of state, 3 zero bytes of elevation and variation, 12 blanks of side, name and marker:
// 17 bytes.
const std::string kBlankStation = std::string(2, ' ') + std::string(3, '\0') + std::string(12, ' ');

// A letter, 1 to 3 digits without a leading zero, an optional suffix letter.
bool strictAirwayName(std::string_view n) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // The length is tested first, so n[0] and n[1] exist.
  if (n.size() < 2 || n.size() > 5 || !letter(n[0]) || n[1] == '0') return false;
  size_t i = 1;
  while (i < n.size() && digit(n[i])) ++i;
  // i stands after the digits: 1 means there were none, above 4 means more than three.
  if (i == 1 || i > 4) return false;
  if (i < n.size() && letter(n[i])) ++i;
  // Anything left over refuses the name: V12A is used up, V12AB is not.
  return i == n.size();
}

std::string lines(const std::vector<std::string>& items) {
  std::string out;
  // The last line gets its line end too.
  for (const std::string& s : items) out += s + "\r\n";
  return out;
}

void checkListHead(float scale, int offset) {
  // NaN would pass both comparisons, since each is false for it, so isfinite is needed.
  if (!std::isfinite(scale) || scale < 0 || scale > 1000) reject("OMNI.V scale outside 0..1000");
  checkRange(offset, 0, 32767, "OMNI.V list offset");
}

std::string navaidListBytes(const std::vector<std::string>& idents, float scale, int offset) {
  checkListHead(scale, offset);
  std::string out = decimalForm(scale) + "," + std::to_string(offset) + "\r\n";
  for (size_t i = 0; i < idents.size(); ++i) {
    checkIdent(idents[i], 3, "navaid identifier");
    // Equal neighbours are refused as well as reversed ones, because readNavaidList accepts a
    // strictly ascending list and nothing else.
    if (i > 0 && !(idents[i - 1] < idents[i]))
      reject("navaid identifiers not in ascending order: " + quoted(idents[i - 1]) + " before " + quoted(idents[i]));
    out += idents[i] + "\r\n";
  }
  return out;
}

std::string navaidRecordBytes(const std::vector<NavaidRecord>& records, int offset) {
  checkRange(offset, 0, 32767, "OMNI.RAF record offset");
  std::string out;
  // These leading records put list line k at record k + offset.
  for (int i = 0; i < offset; ++i) out += kBlankNavaid;
  for (const NavaidRecord& r : records) out += encodeNavaidRecord(r);
  return out;
}

std::string stationRecordBytes(const std::vector<StationRecord>& records, int magOffset) {
  // At least 1, because record 1 is the header and navaid data must start after it.
  checkRange(magOffset, 1, 32767, "OMNI.MAG record offset");
  // The count goes into an int16, so it is checked before the cast.
  checkRange(static_cast<long>(records.size()), 0, 32767, "navaid count");
  std::string out = kBlankStation;
  // The header has the shape of a blank station record, with the count in bytes 2 and 3, where a
  // station keeps its elevation.
  putInt16(out, 2, static_cast<int16_t>(records.size()));
  // Starts at 1 because the header is itself one of the leading records: an offset of 3 gives the
  // header and two blanks.
  for (int i = 1; i < magOffset; ++i) out += kBlankStation;
  for (const StationRecord& s : records) out += encodeStationRecord(s);
  return out;
}

}  // namespace

std::string encodeNavaidRecord(const NavaidRecord& r) {
  checkText(r.fss, 3, "FSS identifier");
  checkRange(r.freqCode, 0, 255, "frequency code");
  checkRange(r.dmeChannel, 0, 999, "DME channel");
  if (r.comm.size() > 3) reject("communication codes " + quoted(r.comm) + " longer than 3");
  // The same look-up that navaidRecordDamage makes, so a code accepted here is accepted again on
  // reading.
  for (char c : r.comm)
    if (c != ' ' && tlu(1, std::string_view(&c, 1), commTable(), 1, kCommTableSize - 1) == 0)
      reject("communication code " + quoted(std::string_view(&c, 1)) + " not in the code table");
  // Narrower than the reading side, which also lets a blank through.
  if (r.freqDigit < '0' || r.freqDigit > '9') reject("last frequency digit must be 0..9");
  checkPosition(r.latDeg, r.latMin, r.latSec, r.lonDeg, r.lonMin, r.lonSec, "navaid");
  // Field order and widths must match the offsets in decodeNavaidRecord.
  std::string b = padRight(r.fss, 3) + byteOf(r.freqCode) + int16Bytes(r.dmeChannel) + padRight(r.comm, 3);
  b += r.freqDigit;
  // Longitude goes before latitude, as the decoder expects.
  b += byteOf(r.lonDeg) + byteOf(r.lonMin) + byteOf(r.lonSec);
  b += byteOf(r.latDeg) + byteOf(r.latMin) + byteOf(r.latSec);
  return b;
}

std::string encodeStationRecord(const StationRecord& s) {
  checkText(s.state, 2, "state code");
  // The limits of stationRecordDamage, so what is written here passes that check when it is read
  // back.
  checkRange(s.elevation, -999, 9999, "station elevation");
  checkRange(s.variation, 0, 99, "magnetic variation");
  if (s.variationSide != 'E' && s.variationSide != 'W') reject("variation side must be E or W");
  checkText(s.name, 10, "station name");
  checkChar(s.marker, "station marker");
  return padRight(s.state, 2) + int16Bytes(s.elevation) + byteOf(s.variation) + std::string(1, s.variationSide) +
         padRight(s.name, 10) + std::string(1, s.marker);
}

// Writes the list alone. For readNavaidList to accept the set, the two record files must hold the
// same number of navaids.
void writeNavaidList(const std::vector<std::string>& idents, float scale, int offset) {
  std::string bytes = navaidListBytes(idents, scale, offset);
  ensureDirectory(kOmniDir);
  writeWholeFile(kOmniList, bytes);
}

void writeNavaidRecords(const std::vector<NavaidRecord>& records, int offset) {
  std::string bytes = navaidRecordBytes(records, offset);
  ensureDirectory(kOmniDir);
  writeWholeFile(kOmniRaf, bytes);
}

void writeStationRecords(const std::vector<StationRecord>& records, int magOffset) {
  // Built before the directory is made, so a refused record leaves nothing behind on the disk.
  std::string bytes = stationRecordBytes(records, magOffset);
  ensureDirectory(kOmniDir);
  writeWholeFile(kOmniMag, bytes);
}

void writeNavaidDatabase(const NavaidDatabase& db) {
  std::vector<std::string> idents;
  std::vector<NavaidRecord> navaids;
  std::vector<StationRecord> stations;
  for (const NavaidEntry& e : db.navaids) {
    idents.push_back(e.ident);
    navaids.push_back(e.navaid);
    stations.push_back(e.station);
  }
  // Comes before the product below, which needs a finite scale.
  checkListHead(db.scale, db.offset);
  // Half goes to the even number: offset 3 with scale 0.5 is 1.5 and gives 2, while offset 1 with
  // scale 0.5 gives 0 and is refused next.
  double magOffset = roundHalfEven(static_cast<float>(db.offset) * db.scale);
  if (magOffset < 1) reject("OMNI.MAG records would overlap its header: offset x scale below 1");
  std::string list;
  std::string raf;
  std::string mag;
  // A trial run whose bytes are thrown away. It lets a refusal name the navaid, which the encoders
  // do not know.
  for (size_t i = 0; i < db.navaids.size(); ++i) {
    try {
      encodeNavaidRecord(navaids[i]);
      encodeStationRecord(stations[i]);
    } catch (const NavdbWriteError& e) {
      reject("navaid " + quoted(idents[i]) + ": " + e.what());
    }
  }
  list = navaidListBytes(idents, db.scale, db.offset);
  raf = navaidRecordBytes(navaids, db.offset);
  // The list and the navaid records take the plain offset, the station records the scaled one.
  mag = stationRecordBytes(stations, static_cast<int>(magOffset));
  ensureDirectory(kOmniDir);
  // By now all three byte strings are complete, so no bad entry can leave the set partly replaced.
  writeWholeFile(kOmniList, list);
  writeWholeFile(kOmniRaf, raf);
  writeWholeFile(kOmniMag, mag);
}

std::string encodeAirportPosition(const AirportRecord& r) {
  checkPosition(r.latDeg, r.latMin, r.latSec, r.lonDeg, r.lonMin, r.lonSec, "airport");
  // Latitude runs from seconds up to degrees and longitude from degrees down to seconds, unlike
  // the navaid record.
  const int fields[] = {r.latSec, r.latMin, r.latDeg, r.lonDeg, r.lonMin, r.lonSec};
  std::string b(6, '\0');
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>(static_cast<uint8_t>(fields[i]));
  return b;
}

std::string encodeAirportName(const AirportRecord& r) {
  checkText(r.state, 2, "airport state code");
  checkText(r.name, 26, "airport name");
  std::string b(28, ' ');  // both blank-filled or cut
  // copy takes at most the given count, so a shorter state or name leaves the blanks behind it.
  r.state.copy(b.data(), 2);
  r.name.copy(b.data() + 2, 26);
  return b;
}

void writeAirportDatabase(const std::vector<AirportEntry>& airports) {
  // A national file holds some 20000 airports: a sorted copy of the
  // identifiers tells whether one is listed twice, and only then are they
  // checked one by one, so that the first such is named.
  std::vector<std::string_view> sorted;
  sorted.reserve(airports.size());
  // The views point into the airports' own strings, which stay unchanged during the call.
  for (const AirportEntry& a : airports) sorted.push_back(a.ident);
  std::sort(sorted.begin(), sorted.end());
  // After sorting, equal identifiers are neighbours, so one pass finds a repeat.
  const bool twice = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
  std::unordered_set<std::string_view> seen;
  std::string ids, positions, elevations, names;
  // Up to 4 characters and the line end.
  ids.reserve(airports.size() * 6);
  positions.reserve(airports.size() * 6);
  elevations.reserve(airports.size() * 2);
  names.reserve(airports.size() * 28);
  for (const AirportEntry& a : airports) {
    checkIdent(a.ident, 4, "airport identifier");
    // Without a repeat the test stops at twice and the set stays empty. With A, B, A the third
    // insert fails and A is named.
    if (twice && !seen.insert(a.ident).second) reject("airport identifier " + quoted(a.ident) + " listed twice");
    try {
      positions += encodeAirportPosition(a.record);
      // Checked before int16Bytes, whose cast would wrap a value too large.
      checkRange(a.record.elevation, kLowestAirportElevation, 32767, "airport elevation");
      elevations += int16Bytes(a.record.elevation);
      names += encodeAirportName(a.record);
    } catch (const NavdbWriteError& e) {
      reject("airport " + quoted(a.ident) + ": " + e.what());
    }
    ids.append(a.ident).append("\r\n");
  }
  ensureDirectory(kAirportDir);
  forgetRunIndexes();
  writeWholeFile(kAirportIds, ids);
  writeWholeFile(kAirportPositions, positions);
  writeWholeFile(kAirportElevations, elevations);
  writeWholeFile(kAirportNames, names);
}

void writeAirwayKeyList(const AirwayKeyFile& file) {
  checkRange(file.keyOffset, 51, 144, "airway key offset");
  std::vector<std::string> keys;
  // Appends to the shared keys, so the order of the two calls below is the order in the file.
  auto add = [&](const std::vector<AirwayKeyEntry>& entries, bool jet) {
    // Keys without the continuation mark; V4 and J4 share a key in their own ranges.
    std::vector<std::string> bare;
    for (size_t i = 0; i < entries.size(); ++i) {
      const AirwayKeyEntry& e = entries[i];
      std::string key = airwayKey(e.name, file.keyOffset);
      // Clearing the key gives names of the wrong form and names without a key the same refusal.
      if (!strictAirwayName(e.name)) key.clear();
      if (key.empty()) reject("airway name " + quoted(e.name) + " is not a letter, 1..999 and a suffix letter");
      // J and Q belong to the Jet range; any other first letter must come through the Victor call.
      if ((e.name[0] == 'J' || e.name[0] == 'Q') != jet)
        reject("airway " + quoted(e.name) + (jet ? " in the Jet range" : " in the Victor range"));
      // bare and keys grow together, so once bare has an entry, keys.back() is the entry just
      // before this one in the same range. It continues when that one has the mark and the same
      // key, as with two V4 entries in a row, the first marked.
      bool continuing = !bare.empty() && keys.back().back() == '=' && bare.back() == key;
      if (!bare.empty() && keys.back().back() == '=' && !continuing)
        reject("airway " + quoted(entries[i - 1].name) + " continues into a different airway");
      // A continuation repeats its key on purpose, so it skips the search for duplicates.
      if (!continuing)
        for (const std::string& seen : bare)
          if (seen == key) reject("airway " + quoted(e.name) + " listed twice");
      bare.push_back(key);
      keys.push_back(e.continues ? key + "=" : key);
    }
    // With no Jet entries this looks again at the last Victor key, which the first call has
    // already passed.
    if (!keys.empty() && keys.back().back() == '=')
      reject("the last " + std::string(jet ? "Jet" : "Victor") + " airway continues into nothing");
  };
  add(file.victor, false);
  // Must be taken between the calls, while keys holds the Victor part alone.
  size_t victorCount = keys.size();
  add(file.jet, true);
  std::vector<std::string> out;
  // The offset is stored as one character: 51..144 less 18 is 33..126, the printable ASCII
  // characters without the blank.
  out.push_back(std::string(1, static_cast<char>(file.keyOffset - 18)));
  // Counts the continuation entries too, so it equals the number of key lines that follow.
  out.push_back(std::to_string(keys.size()));
  out.insert(out.end(), keys.begin(), keys.end());
  // The closing line is the Victor count moved up by the offset: 120 keys with offset 60 give 180.
  out.push_back(std::to_string(static_cast<long>(victorCount) + file.keyOffset));
  writeWholeFile(kAirwayKeyList, lines(out));
}

}  // namespace wd
