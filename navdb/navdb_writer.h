// Writers of the navigation database files: the station builder writes real
// databases with them and tests build fixtures in a few lines. Every writer
// checks all its values first and throws NavdbWriteError, writing nothing,
// for a value its field cannot hold. Files go into the station directory
// (setStationDir), each written whole and renamed into place; the OMNI and
// AIRPORT sub-directories are created when missing.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "navdb/airport.h"
#include "navdb/navaid_records.h"

namespace wd {

struct NavdbWriteError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// ---- Navaids: OMNI.V, OMNI.RAF, OMNI.MAG.

struct NavaidEntry {
  std::string ident;        // 1 to 3 characters, no blanks or commas
  NavaidRecord navaid;
  StationRecord station;
};

struct NavaidDatabase {
  // Line 1 of OMNI.V. Navaid k is OMNI.RAF record k + offset and OMNI.MAG
  // record k + (offset x scale rounded), which must be at least 1 past the
  // header record 1. The default puts both at k + 1.
  float scale = 1;
  int offset = 1;
  std::vector<NavaidEntry> navaids;  // identifiers in strictly ascending order
};

// All three files. The navaid count in OMNI.MAG record 1 is the number of
// navaids; the records before the first navaid are blank.
void writeNavaidDatabase(const NavaidDatabase& db);

// One file at a time, for fixtures that break one of them.
void writeNavaidList(const std::vector<std::string>& idents, float scale = 1, int offset = 1);
void writeNavaidRecords(const std::vector<NavaidRecord>& records, int offset = 1);
void writeStationRecords(const std::vector<StationRecord>& records, int magOffset = 1);

// Record encodings, checked.
std::string encodeNavaidRecord(const NavaidRecord& r);    // 16 bytes
std::string encodeStationRecord(const StationRecord& s);  // 17 bytes

// ---- Airports: AIRPORT.ID, AIRPORT.RRR, AIRPORT.EEE, AIRPORT.SSS.

struct AirportEntry {
  std::string ident;  // 1 to 4 characters, no blanks, unique
  AirportRecord record;
};

void writeAirportDatabase(const std::vector<AirportEntry>& airports);

std::string encodeAirportPosition(const AirportRecord& r);  // 6 bytes
std::string encodeAirportName(const AirportRecord& r);      // 28 bytes

// ---- Airway keys: VICTORX.###.

struct AirwayKeyEntry {
  std::string name;        // "V12", "J146", "V4W"
  bool continues = false;  // the airway's data go on in the next entry
};

struct AirwayKeyFile {
  int keyOffset = 66;                // c; line 1 is the character c - 18
  std::vector<AirwayKeyEntry> victor;  // entries 1 .. , names not starting with J
  std::vector<AirwayKeyEntry> jet;     // the entries after them, names starting with J
};

// Writes line 1, the key count on line 2, the keys (entry order), and the
// last value c + number of Victor entries. An entry that continues must be
// followed by one of the same airway.
void writeAirwayKeyList(const AirwayKeyFile& file);

}  // namespace wd
