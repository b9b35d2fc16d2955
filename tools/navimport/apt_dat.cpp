#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>

#include "tools/navimport/airports.h"
#include "tools/navimport/region.h"
#include "tools/navimport/xplane.h"
#include "tools/navimport/xplane_lines.h"

namespace wd::navimport {
namespace {

// An airport is its header row and the rows up to the next header; only the
// runway ends and helipads matter here. A row's code is read first, so the
// thousands of taxiway, sign and frequency rows are never split.
struct AptReader {
  ParsedFile<AirportRow> file;
  LineState state;
  bool open = false;
  const Region* region = nullptr;  // airports placed outside it are not kept

  bool datumLat_ = false, datumLon_ = false;  // of the open airport

  static constexpr int kMetadata = 1302;

  AptReader() { file.report.name = "apt.dat"; }

  void problem(long number, const char* reason) { file.report.problems.push_back({number, reason}); }

  // The code of a row that starts with 1 to 4 digits and a blank, else -1:
  // most of a large file is taxiway, sign and frequency rows, passed over on
  // this alone.
  static int shortCode(std::string_view line) {
    int code = 0;
    size_t i = 0;
    for (; i < line.size() && i < 5 && line[i] >= '0' && line[i] <= '9'; ++i) code = code * 10 + (line[i] - '0');
    return i > 0 && i < 5 && (i == line.size() || isBlankChar(line[i])) ? code : -1;
  }

  void row(std::string_view line, long number) {
    int code = shortCode(line);
    if (code >= 0 && code != 1 && code != 16 && code != 17 && code != kMetadata && (code < 100 || code > 102)) return;
    std::string_view c[20], rest;
    if (code < 0 && (splitColumns(line, c, 1, nullptr) < 1 || !toInt(c[0], code))) return problem(number, "unknown row code");
    if (code == 1 || code == 16 || code == 17) return header(line, number, code);
    if (code == kMetadata) return metadata(line, number);
    if (code != 100 && code != 101 && code != 102) return;
    if (!open) return problem(number, "runway or helipad outside an airport");
    AirportRow& a = file.rows.back();
    Point p1, p2;
    if (code == 100) {
      if (splitColumns(line, c, 20, &rest) < 20) return problem(number, "too few columns");
      if (!toPoint(c[9], c[10], p1) || !toPoint(c[18], c[19], p2)) return problem(number, "bad position");
      a.runwayMidpoints.push_back({(p1.lat + p2.lat) / 2, (p1.lon + p2.lon) / 2});
    } else if (code == 101) {
      if (splitColumns(line, c, 9, &rest) < 9) return problem(number, "too few columns");
      if (!toPoint(c[4], c[5], p1) || !toPoint(c[7], c[8], p2)) return problem(number, "bad position");
      a.runwayMidpoints.push_back({(p1.lat + p2.lat) / 2, (p1.lon + p2.lon) / 2});
    } else {
      if (splitColumns(line, c, 4, &rest) < 4) return problem(number, "too few columns");
      if (!toPoint(c[2], c[3], p1)) return problem(number, "bad position");
      a.helipads.push_back(p1);
    }
    keepLine(a, line);
  }

  // The extract copies an airport's rows; a cutting read, for an import,
  // keeps none.
  void keepLine(AirportRow& a, std::string_view line) {
    if (!region) a.lines.emplace_back(line);
  }

  // 1302 key value: the identifiers and the reference point.
  void metadata(std::string_view line, long number) {
    if (!open) return;
    std::string_view c[3], rest;
    if (splitColumns(line, c, 3, &rest) < 3) return;  // a key without a value says nothing
    AirportRow& a = file.rows.back();
    if (c[1] == "faa_code") {
      a.faaCode = std::string(c[2]);
    } else if (c[1] == "icao_code") {
      a.icaoCode = std::string(c[2]);
    } else if (c[1] == "datum_lat" || c[1] == "datum_lon") {
      double v = 0;
      bool lat = c[1] == "datum_lat";
      if (!toDouble(c[2], v) || std::fabs(v) > (lat ? 90 : 180)) return problem(number, "bad reference point");
      (lat ? a.datum.lat : a.datum.lon) = v;
      (lat ? datumLat_ : datumLon_) = true;
      a.hasDatum = datumLat_ && datumLon_;
    } else {
      return;
    }
    keepLine(a, line);
  }

  // The last airport read, once whole, when it lies outside the region.
  void cutLast() {
    Point p;
    if (!region || file.rows.empty() || !airportPosition(file.rows.back(), p) || contains(*region, p.lat, p.lon)) return;
    file.rows.pop_back();
    ++file.report.outside;
  }

  void header(std::string_view line, long number, int code) {
    if (open) cutLast();
    datumLat_ = datumLon_ = false;
    open = false;
    std::string_view c[5], rest;
    size_t n = splitColumns(line, c, 5, &rest);
    AirportRow a;
    a.code = code;
    if (n < 5 || !toInt(c[1], a.elevation)) return problem(number, n < 5 ? "too few columns" : "bad elevation");
    a.ident = std::string(c[4]);
    a.name = std::string(rest);
    a.line = number;
    keepLine(a, line);
    file.rows.push_back(std::move(a));
    ++file.report.rows;
    open = true;
  }

  // The rows read here have kept their columns through every version.
  void finish() {
    if (open) cutLast();
    file.report.layout = versionNumber(file.report.version);
  }
};

}  // namespace

ParsedFile<AirportRow> parseAptDat(std::string_view bytes) {
  AptReader r;
  readDataLines(bytes, r.file.report, r.file.head, [&](std::string_view l, long n) { r.row(l, n); });
  r.finish();
  return std::move(r.file);
}

ParsedFile<AirportRow> readAptDat(const std::string& path, size_t chunk, const Region* region) {
  AptReader r;
  r.region = region;
  // Room for an airport every 2 KB, taken once: the full data holds one
  // every 3 KB, so its airports never grow by doubling, which would hold
  // them twice; the pages no airport reaches cost no memory.
  std::error_code unknown;
  std::uintmax_t bytes = std::filesystem::file_size(path, unknown);
  try {
    if (!unknown) r.file.rows.reserve(static_cast<size_t>(bytes / 2048));
  } catch (const std::length_error&) {
  } catch (const std::bad_alloc&) {
  }
  readFileLines(path, chunk, r.state, r.file.report, r.file.head, [&](std::string_view l, long n) { r.row(l, n); });
  r.finish();
  return std::move(r.file);
}

}  // namespace wd::navimport
