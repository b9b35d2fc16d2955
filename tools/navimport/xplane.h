// Readers of the X-Plane navigation text formats: nav.dat (810; 1100, 1150
// and 1200 as earth_nav.dat), fix.dat (600; 1101 and 1200), awy.dat (640;
// 1100) and apt.dat (1000 and later). Each file starts with a line "I" or
// "A", then a version line whose number names the layout and which names the
// data cycle, and ends with a line "99". Positions are signed degrees, north
// and east positive, as the files hold them.
//
// A line that does not parse is recorded with its line number and skipped;
// nothing in an input file stops the reading. Rows of nav.dat, fix.dat and
// awy.dat keep a view of their line in the file's bytes, which the caller
// keeps alive (the extract copies them out); apt.dat is read a piece at a
// time, and its airports keep copies of the few rows the station uses (but
// for a cutting read, below).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wd::navimport {

struct Problem {
  long line = 0;
  std::string reason;
};

struct FileReport {
  std::string name;     // "nav.dat"
  std::string version;  // the version line as read
  std::string cycle;    // "2013.10" from the version line, empty when absent
  int layout = 0;       // the version number when it is a layout read here, else 0
  long lines = 0;       // lines read, up to and including "99"
  long rows = 0;        // data rows that parsed
  long outside = 0;     // of them, left out while reading as outside the region
  std::map<int, long> unkeptCodes;  // of them, left out while reading as kinds not kept, by row code
  bool ended = false;   // the end line "99" was found
  std::vector<Problem> problems;
};

struct Point {
  double lat = 0, lon = 0;
};

// nav.dat: every navaid row (codes 2 to 13). The columns after the position
// mean different things per code: frequency is in kHz for an NDB (2) and in
// 10 kHz for the others (11390 = 113.90 MHz); extra is the VOR's slaved
// variation (east positive), the DME bias, or the ILS bearing.
struct NavRow {
  int code = 0;
  double lat = 0, lon = 0;
  int elevation = 0;  // feet
  int frequency = 0;
  int range = 0;  // nautical miles
  double extra = 0;
  std::string ident, name;
  std::string terminal, region;  // 1100 on: "ENRT" or an airport, and the ICAO region
  long line = 0;
  std::string_view text;
};

// What the nearest-VOR variation rule needs of every VOR row (code 3) of
// nav.dat, wherever it lies.
struct VorPlace {
  double lat = 0, lon = 0;
  double variation = 0;  // the slaved variation, east positive
};

// The name, terminal area and region are held in one string: a national
// region keeps some 66000 rows.
struct FixRow {
  double lat = 0, lon = 0;
  long line = 0;
  std::string_view text;

  std::string_view name() const { return std::string_view(columns_).substr(0, nameSize_); }
  // 1101 on: "ENRT" or an airport, and the ICAO region; empty before.
  std::string_view terminal() const { return std::string_view(columns_).substr(nameSize_, terminalSize_); }
  std::string_view region() const { return std::string_view(columns_).substr(nameSize_ + terminalSize_); }
  bool enroute() const { return terminal().empty() || terminal() == "ENRT"; }
  void setColumns(std::string_view name, std::string_view terminal = {}, std::string_view region = {}) {
    columns_.assign(name).append(terminal).append(region);
    nameSize_ = static_cast<unsigned>(name.size());
    terminalSize_ = static_cast<unsigned>(terminal.size());
  }

 private:
  std::string columns_;
  unsigned nameSize_ = 0, terminalSize_ = 0;
};

// The kinds of fix an 1100 airway row names.
inline constexpr int kAirwayNdb = 2, kAirwayVhf = 3, kAirwayFix = 11;

// awy.dat: one airway segment between two fixes. level 1 = low (Victor),
// 2 = high (Jet); names joins several airways with "-". The 1100 layout
// names each fix by identifier, region and kind instead of a position; the
// positions are filled in from the fix and navaid rows (placeAirwayFixes).
struct AirwayRow {
  std::string from, to;
  Point fromPos, toPos;
  std::string fromRegion, toRegion;
  int fromKind = 0, toKind = 0;  // kAirwayNdb, kAirwayVhf, kAirwayFix; 0 in 640
  char direction = 'N';          // N both ways, F from -> to only, B to -> from only
  int level = 0;
  int base = 0, top = 0;  // hundreds of feet
  std::string names;
  long line = 0;
  std::string_view text;
};

// apt.dat: an airport header (1 land, 16 seaplane base, 17 heliport) with the
// runway ends (100, land; 101, water) and helipads (102) that follow it.
struct AirportRow {
  int code = 0;
  int elevation = 0;  // feet
  std::string ident, name;
  std::vector<Point> runwayMidpoints;
  std::vector<Point> helipads;
  std::string faaCode, icaoCode;  // 1302 metadata rows, empty when absent
  bool hasDatum = false;           // 1302 datum_lat and datum_lon: the reference point
  Point datum;
  long line = 0;
  std::vector<std::string> lines;  // the header and its runway and helipad rows
};

template <class Row>
struct ParsedFile {
  FileReport report;
  std::string head;  // the first two lines as they stand, kept by the extract
  std::vector<Row> rows;
};

ParsedFile<NavRow> parseNavDat(std::string_view bytes);
ParsedFile<FixRow> parseFixDat(std::string_view bytes);
ParsedFile<AirwayRow> parseAwyDat(std::string_view bytes);
ParsedFile<AirportRow> parseAptDat(std::string_view bytes);

// The same four read from a file a piece of `chunk` bytes at a time, so that
// the whole file is never held; with a region, only the rows the import can
// use are kept (report.outside counts the others): fix.dat rows inside it,
// awy.dat rows with both ends inside it (640 only: an 1100 row is placed
// later, and all rows of those files are kept), the airports placed inside
// it or not placed at all, with none of their lines; nav.dat rows of the
// navaid kinds (codes 2, 3 and 13) within kNavCutMarginNm of it (a DME
// 10 nm outside still joins its station inside; 810 only, as the 1100
// airway rows are placed from navaid rows anywhere), with the other codes
// only counted (report.unkeptCodes) and every VOR's place and variation
// added to vors (variations come from the nearest VOR anywhere). Rows read
// this way keep no view of their line. Throws std::runtime_error when a file
// cannot be read.
struct Region;
inline constexpr size_t kReadChunk = size_t{1} << 20;
inline constexpr double kNavCutMarginNm = 30;
ParsedFile<NavRow> readNavDat(const std::string& path, const Region* region, std::vector<VorPlace>& vors,
                              size_t chunk = kReadChunk);

// The places of the VOR rows, in file order.
std::vector<VorPlace> vorPlaces(const std::vector<NavRow>& rows);
ParsedFile<FixRow> readFixDat(const std::string& path, const Region* region, size_t chunk = kReadChunk);
ParsedFile<AirwayRow> readAwyDat(const std::string& path, const Region* region, size_t chunk = kReadChunk);
ParsedFile<AirportRow> readAptDat(const std::string& path, size_t chunk = kReadChunk, const Region* region = nullptr);

}  // namespace wd::navimport
