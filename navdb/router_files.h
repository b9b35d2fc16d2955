// The router's files in OMNI: for airway type t ("V" or "J") the row list
// t1.###, the column list t2.###, the connection matrix t12.### and the
// offset files VROUTE.### / JROUTE.### (each type reads the other's).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/record_file.h"

namespace wd {

// 0x0B 0x0B: the cell of two VORs that no airway joins directly.
inline constexpr int16_t kEmptyCell = 0x0B0B;

std::string routerRowsPath(char type);
std::string routerColumnsPath(char type);
std::string routerMatrixPath(char type);
// The offset file airway type `type` reads its K from.
std::string routerOffsetPath(char type);

// A VOR list: ids[1..count] the identifiers (ids[0] unused), sized count + 2.
struct RouterList {
  std::vector<std::string> ids;
  int count = 0;
};

// The column list: item 1 (its last character z), the count, code(t) +
// code(z) fillers, the identifiers; the last item read is not counted.
// The row list has no count and one filler more. A missing file is error
// 53; a file too short for its fillers, a column list that holds other
// than its count, or a row list whose matrix (read with it) is not the
// writer's size for the two lists, error 63.
RouterList readRouterColumns(char type);
RouterList readRouterRows(char type);

// The character code of the first character of item 2 of the offset file.
int readRouterOffset(char type);

// The cell of row position pr and column position pc (list index + 1):
// record pc + (pr - 1) x columns.
long routerCellRecord(int pr, int pc, int columns);

// The airway number text of a cell, empty for an empty cell or a record
// past the file's end.
std::string cellAirway(const RecordFile& matrix, long record, int offset);
std::string cellAirway(std::string_view matrixBytes, long record, int offset);

}  // namespace wd
