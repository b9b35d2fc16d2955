// The airport files: AIRPORT.ID (identifiers, one per line) and the parallel
// record files AIRPORT.RRR (position), AIRPORT.EEE (elevation) and
// AIRPORT.SSS (state and name), all indexed by the identifier's line number.
#pragma once

#include <string>
#include <string_view>

namespace wd {

// One airport's records. Byte fields are held as int so that a writer can
// reject a value its byte cannot hold.
struct AirportRecord {
  int latDeg = 0, latMin = 0, latSec = 0;
  int lonDeg = 0, lonMin = 0, lonSec = 0;
  int elevation = 0;     // int16, feet
  std::string state;     // up to 2
  std::string name;      // up to 26
};

// AIRPORT.RRR stores the latitude seconds first and the longitude degrees
// first: bytes sec, min, deg, deg, min, sec.
AirportRecord decodeAirportPosition(std::string_view sixBytes);

// The 14-character position text route entry parses: DDMMSS and DDDMMSS as
// decimal numbers right-aligned in 6 and 7, joined by one blank.
std::string airportPositionText(const AirportRecord& r);

float airportLatitude(const AirportRecord& r);   // arc-seconds
float airportLongitude(const AirportRecord& r);

struct AirportFind {
  bool available = false;  // AIRPORT.RRR exists and is not empty
  int index = 0;           // line of AIRPORT.ID; 0 when not found
  AirportRecord record;
  std::string positionText;
};

// Looks an identifier up (trailing blanks ignored) by reading AIRPORT.ID
// line by line for an exact match. Missing or short airport files make the airport unavailable or not
// found; they never raise an error. A missing AIRPORT.EEE, or one without
// this airport's record, gives elevation 0; a missing AIRPORT.SSS record
// gives blank state and name.
AirportFind findAirport(std::string_view ident);

}  // namespace wd
