/*
 * Reads the router's lists, matrix and offset, and turns matrix cells into airway numbers. Both
 * lists go through one parser, and reading the rows also reads the columns and compares the matrix
 * length with the two counts. A cell is found by its record number and decoded with the offset
 * from readRouterOffset, which the caller passes in.
 */
#include "navdb/router_files.h"

#include <cstdlib>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"

namespace wd {
namespace {

// The stems spell the type letter as "T".
std::string omniFile(char type, std::string_view stem) {
  return std::string(kOmniDir) + "\\" + type + std::string(stem.substr(1)) + "###";
}

// Fillers are counted from character codes: "V1" gives 86 + 49, plus 1 for a row list, so 136;
// "V2" gives 86 + 50 = 136 after the count.
RouterList readList(char type, const std::string& path, bool columns) {
  TextInput in(path);
  RouterList list;
  std::string first = in.readField();
  if (first.empty()) raise(kBadRecordNumber, path);
  int skip = static_cast<unsigned char>(type) + static_cast<unsigned char>(first.back());
  double n = -1;
  if (columns) {
    n = in.readNumber();
    // Bounds the count before it is used to reserve memory.
    if (n < 0 || n > 30000) raise(kBadRecordNumber, path);
    list.ids.reserve(static_cast<size_t>(n) + 2);
  } else {
    ++skip;
  }
  for (int i = 0; i < skip; ++i) {
    if (in.eof()) raise(kBadRecordNumber, path);
    in.readField();
  }
  list.ids.push_back({});
  while (!in.eof()) list.ids.push_back(in.readField());
  // Leaves out the unused ids[0] and the last item: "", DEN, JOT, ORD, END is five entries, count
  // 3.
  list.count = static_cast<int>(list.ids.size()) - 2;
  if (list.count < 0) list.count = 0;
  list.ids.resize(static_cast<size_t>(list.count) + 2);
  // A list cut short or with an item repeated no longer lines up with the
  // matrix: every VOR after the damage would take another's airways.
  if (columns && n != list.count) raise(kBadRecordNumber, path + " holds other than the count it gives");
  return list;
}

}  // namespace

std::string routerRowsPath(char type) { return omniFile(type, kRouterRowsStem); }
std::string routerColumnsPath(char type) { return omniFile(type, kRouterColumnsStem); }
std::string routerMatrixPath(char type) { return omniFile(type, kRouterMatrixStem); }
std::string routerOffsetPath(char type) {
  return std::string(kOmniDir) + "\\" + (type == 'V' ? kJetRouteStem : kVictorRouteStem) + "###";
}

RouterList readRouterColumns(char type) { return readList(type, routerColumnsPath(type), true); }
RouterList readRouterRows(char type) {
  RouterList rows = readList(type, routerRowsPath(type), false);
  const long columns = readRouterColumns(type).count;
  const std::string matrix = routerMatrixPath(type);
  // The last cell's record number is the number of records, at two bytes each. Three rows and
  // three columns give 4 + 3 x 3 = 13 records, 26 bytes.
  if (fileLength(matrix) != 2 * routerCellRecord(rows.count + 1, static_cast<int>(columns) + 1, static_cast<int>(columns)))
    raise(kBadRecordNumber, matrix + " is not one cell for each row and column of its lists");
  return rows;
}

int readRouterOffset(char type) {
  TextInput in(routerOffsetPath(type));
  in.readField();
  std::string k = in.readField();
  if (k.empty()) raise(kBadRecordNumber, routerOffsetPath(type));
  return static_cast<unsigned char>(k[0]);
}

long routerCellRecord(int pr, int pc, int columns) { return pc + static_cast<long>(pr - 1) * columns; }

namespace {

std::string cellText(int16_t v, int offset) {
  // Must come before the subtraction: with offset 60 an empty cell, 2827, would read as airway
  // 2767.
  if (v == kEmptyCell) return {};
  // The sign is dropped, so 66 and -66 both give "6" with offset 60.
  return std::to_string(std::abs(static_cast<int>(v)) - offset);
}

}  // namespace

std::string cellAirway(const RecordFile& matrix, long record, int offset) {
  if (!matrix.hasRecord(record)) return {};
  return cellText(getInt16(matrix.read(record), 0), offset);
}

std::string cellAirway(std::string_view matrixBytes, long record, int offset) {
  // Records count from 1; 26 bytes hold records 1 to 13.
  if (record < 1 || record > static_cast<long>(matrixBytes.size() / 2)) return {};
  return cellText(getInt16(matrixBytes, static_cast<size_t>(record - 1) * 2), offset);
}

}  // namespace wd
