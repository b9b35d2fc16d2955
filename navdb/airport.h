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

// The lowest elevation the 5 characters of a resolved airport text hold.
inline constexpr int kLowestAirportElevation = -9999;

struct AirportFind {
  bool available = false;  // AIRPORT.RRR exists and is not empty
  int index = 0;           // line of AIRPORT.ID; 0 when not found
  AirportRecord record;
  std::string positionText;
};

// Looks an identifier up (trailing blanks ignored): the first line of
// AIRPORT.ID that matches exactly, searched in the run's copy of the file; a
// three-letter identifier that none matches is tried with a K in front.
// A missing or empty AIRPORT.RRR makes airports unavailable. Beside it, a
// missing AIRPORT.ID is error 53; an empty one, one with a line twice or a
// line that is no identifier, an AIRPORT.RRR, AIRPORT.EEE or AIRPORT.SSS
// that is missing or does not hold one record per line of AIRPORT.ID, a
// position that cannot be true or an elevation below -9999 ft is a damaged
// file, error 63.
AirportFind findAirport(std::string_view ident);

}  // namespace wd
