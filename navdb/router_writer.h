// The writer of one airway type's router files (router_files.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wd {

struct RouterNetwork {
  char type = 'V';
  std::vector<std::string> rows;     // south to north
  std::vector<std::string> columns;  // west to east
  // cells[(r - 1) * columns + (c - 1)] for list entries r and c: the stored
  // value (airway number + offset, negated for the reverse direction) or
  // kEmptyCell.
  std::vector<int16_t> cells;
  int offset = 0;  // K, a printable character code
};

// Writes t1.###, t2.### and t12.### of the network's type, and the other
// type's offset file that this type reads K from. Throws NavdbWriteError,
// writing nothing, for an identifier a list cannot hold, a cell table of the
// wrong size or an offset that is not a plain printable character.
void writeRouterFiles(const RouterNetwork& net);

}  // namespace wd
