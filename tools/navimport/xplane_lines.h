// The line and column reading shared by the four X-Plane readers.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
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

// dataLine for every line of a file read a piece of `chunk` bytes at a time,
// so that the whole file is never held; stops at "99". Throws
// std::runtime_error when the file cannot be read.
template <class OnRow>
void readFileLines(const std::string& path, size_t chunk, LineState& state, FileReport& report, std::string& head,
                   OnRow&& onRow) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!in) throw std::runtime_error(path + " is missing or unreadable");
  // The unfinished line of the last piece, then the next piece read in
  // behind it.
  std::string buffer;
  size_t kept = 0;
  for (;;) {
    if (buffer.size() < kept + chunk) buffer.resize(kept + chunk);
    size_t got = std::fread(buffer.data() + kept, 1, chunk, in.get());
    if (got == 0) {
      if (std::ferror(in.get())) throw std::runtime_error(path + ": " + std::strerror(errno));
      break;
    }
    std::string_view all(buffer.data(), kept + got);
    size_t pos = 0;
    for (size_t end; (end = all.find('\n', pos)) != std::string_view::npos && !state.ended; pos = end + 1)
      dataLine(all.substr(pos, end - pos), true, state, report, head, onRow);
    if (state.ended) return;
    kept = all.size() - pos;
    std::memmove(buffer.data(), buffer.data() + pos, kept);
  }
  if (kept > 0 && !state.ended) dataLine(std::string_view(buffer.data(), kept), false, state, report, head, onRow);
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
// or returns why the line is malformed; keep(row) says whether a row that
// parsed is kept (the others are counted in report.outside).
template <class Row, class LayoutOf, class ParseRow, class Keep>
struct RowReader {
  ParsedFile<Row> file;
  LayoutOf layoutOf;
  ParseRow parseRow;
  Keep keep;
  bool viewsLast;  // rows keep a view of their line: the bytes outlive them
  bool checked = false;

  void row(std::string_view line, long number) {
    if (!checked) setLayout();
    if (file.report.layout == 0) return;
    Row r;
    if (const char* why = parseRow(line, file.report.layout, r)) {
      file.report.problems.push_back({number, why});
      return;
    }
    ++file.report.rows;
    if (!keep(r)) {
      ++file.report.outside;
      return;
    }
    r.line = number;
    if (viewsLast) r.text = line;
    file.rows.push_back(std::move(r));
  }

  void setLayout() {
    checked = true;
    int version = versionNumber(file.report.version);
    file.report.layout = layoutOf(version);
    if (file.report.layout == 0 && version > 0)
      file.report.problems.push_back({2, "version " + std::to_string(version) + " is a layout this importer does not read"});
  }

  ParsedFile<Row> done() {
    if (!checked) file.report.layout = layoutOf(versionNumber(file.report.version));
    return std::move(file);
  }
};

// The rows of a file held in memory; each keeps a view of its line.
template <class Row, class LayoutOf, class ParseRow>
ParsedFile<Row> parseRows(std::string_view bytes, const char* name, LayoutOf layoutOf, ParseRow parseRow) {
  auto all = [](const Row&) { return true; };
  RowReader<Row, LayoutOf, ParseRow, decltype(all)> r{{}, layoutOf, parseRow, all, true};
  r.file.report.name = name;
  readDataLines(bytes, r.file.report, r.file.head, [&](std::string_view l, long n) { r.row(l, n); });
  return r.done();
}

// The fewest bytes a data row of nav.dat, fix.dat or awy.dat takes, line end
// included (a fix row: two positions and a name).
inline constexpr std::uintmax_t kLeastRowBytes = 16;

// The rows of a file read a piece at a time that keep(row) keeps; rows keep
// no view of their line.
template <class Row, class LayoutOf, class ParseRow, class Keep>
ParsedFile<Row> readRows(const std::string& path, size_t chunk, const char* name, LayoutOf layoutOf, ParseRow parseRow,
                         Keep keep) {
  RowReader<Row, LayoutOf, ParseRow, Keep> r{{}, layoutOf, parseRow, keep, false};
  r.file.report.name = name;
  // Room for every row the file can hold, taken once: the pages no row
  // reaches cost no memory, where growing by doubling holds the rows twice.
  // Where that much cannot be had, the rows grow as they come.
  std::error_code unknown;
  std::uintmax_t bytes = std::filesystem::file_size(path, unknown);
  try {
    if (!unknown) r.file.rows.reserve(static_cast<size_t>(bytes / kLeastRowBytes));
  } catch (const std::length_error&) {
  } catch (const std::bad_alloc&) {
  }
  LineState state;
  readFileLines(path, chunk, state, r.file.report, r.file.head, [&](std::string_view l, long n) { r.row(l, n); });
  return r.done();
}

}  // namespace wd::navimport
