// The line and column reading shared by the four X-Plane readers.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "tools/navimport/data_cycle.h"
#include "tools/navimport/xplane.h"

namespace wd::navimport {

inline bool isBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r'; }

inline std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlankChar(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlankChar(s.back())) s.remove_suffix(1);
  return s;
}

// Splits the first n blank-separated columns of a line into cols; rest is
// what follows them, trimmed (the free-text name). Returns the number of
// columns found, at most n.
inline size_t splitColumns(std::string_view line, std::string_view* cols, size_t n, std::string_view* rest) {
  size_t found = 0, pos = 0;
  while (found < n) {
    while (pos < line.size() && isBlankChar(line[pos])) ++pos;
    if (pos >= line.size()) break;
    size_t start = pos;
    while (pos < line.size() && !isBlankChar(line[pos])) ++pos;
    cols[found++] = line.substr(start, pos - start);
  }
  if (rest) *rest = trim(line.substr(pos));
  return found;
}

inline bool toInt(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// A finite number; "nan" and "inf" are malformed here.
inline bool toDouble(std::string_view s, double& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

inline bool toPoint(std::string_view lat, std::string_view lon, Point& p) {
  return toDouble(lat, p.lat) && toDouble(lon, p.lon) && p.lat >= -90 && p.lat <= 90 && p.lon >= -180 && p.lon <= 180;
}

// Where the reading of one file's lines stands.
struct LineState {
  long number = 0;
  bool ended = false;    // "99" was read: nothing after it is data
  std::string firstLine;  // the head once the version line follows it
};

// Takes one line of a file (raw: without its "\n", hadEnd: it had one) and
// runs onRow(line, lineNumber) when it is a data line: the first two lines
// are the file's head (the byte order mark "I" or "A" and the version line),
// kept in head as they stand once both are read; blank lines are passed over; "99" ends the
// data.
template <class OnRow>
void dataLine(std::string_view raw, bool hadEnd, LineState& state, FileReport& report, std::string& head,
              OnRow&& onRow) {
  if (state.ended) return;
  report.lines = ++state.number;
  if (state.number == 1) state.firstLine.append(raw).append(hadEnd ? "\n" : "");
  if (state.number == 2) head = state.firstLine + std::string(raw) + (hadEnd ? "\n" : "");
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  std::string_view line = trim(raw);
  if (state.number == 1) {
    // Some copies leave the byte-order line empty, which loses nothing.
    if (line != "I" && line != "A" && !line.empty())
      report.problems.push_back({state.number, "first line is not \"I\" or \"A\""});
    return;
  }
  if (state.number == 2) {
    report.version = std::string(line);
    report.cycle = dataCycle(line);
    if (line.empty() || line[0] < '0' || line[0] > '9')
      report.problems.push_back({state.number, "second line is not a version line"});
    return;
  }
  if (line.empty()) return;
  if (line == "99") {
    report.ended = state.ended = true;
    return;
  }
  onRow(line, state.number);
}

// The number that starts a version line ("1100 Version - ..."), 0 when none.
inline int versionNumber(std::string_view version) {
  size_t n = 0;
  while (n < version.size() && n < 5 && version[n] >= '0' && version[n] <= '9') ++n;
  int v = 0;
  return n > 0 && toInt(version.substr(0, n), v) ? v : 0;
}

// dataLine for every line of a file held in memory.
template <class OnRow>
void readDataLines(std::string_view bytes, FileReport& report, std::string& head, OnRow&& onRow) {
  LineState state;
  size_t pos = 0;
  while (pos < bytes.size() && !state.ended) {
    size_t end = bytes.find('\n', pos);
    bool hadEnd = end != std::string_view::npos;
    if (!hadEnd) end = bytes.size();
    dataLine(bytes.substr(pos, end - pos), hadEnd, state, report, head, onRow);
    pos = end + 1;
  }
}

// The shared head and tail of the nav.dat, fix.dat and awy.dat readers.
// layoutOf maps the version number to the layout read (0: not read here, and
// no row is read); parseRow(line, layout, row) fills a row and returns null,
// or returns why the line is malformed.
template <class Row, class LayoutOf, class ParseRow>
ParsedFile<Row> parseRows(std::string_view bytes, const char* name, LayoutOf&& layoutOf, ParseRow&& parseRow) {
  ParsedFile<Row> file;
  file.report.name = name;
  bool checked = false;
  readDataLines(bytes, file.report, file.head, [&](std::string_view line, long number) {
    if (!checked) {
      checked = true;
      int version = versionNumber(file.report.version);
      file.report.layout = layoutOf(version);
      if (file.report.layout == 0 && version > 0)
        file.report.problems.push_back({2, "version " + std::to_string(version) + " is a layout this importer does not read"});
    }
    if (file.report.layout == 0) return;
    Row row;
    if (const char* why = parseRow(line, file.report.layout, row)) {
      file.report.problems.push_back({number, why});
      return;
    }
    row.line = number;
    row.text = line;
    file.rows.push_back(std::move(row));
    ++file.report.rows;
  });
  if (!checked) file.report.layout = layoutOf(versionNumber(file.report.version));
  return file;
}

}  // namespace wd::navimport
