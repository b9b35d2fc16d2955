/*
 * Writes the four files of one router network in the layout that the router readers expect. All
 * checks on the network come before the directory is created, so a refused network leaves the
 * station as it was. Matrix places come from routerCellRecord, the same function the reader uses
 * to check the file's length.
 */
#include "navdb/router_writer.h"

#include <filesystem>

#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/navdb_writer.h"
#include "navdb/router_files.h"

namespace wd {
namespace {

constexpr const char* kFiller = "0";
constexpr const char* kLastItem = "END";  // read but not counted

void checkIdents(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    if (id.empty() || id.size() > 3) throw NavdbWriteError("router VOR \"" + id + "\" must be 1 to 3 characters");
    for (unsigned char c : id)
      if (c <= 32 || c == ',' || c == '"' || c >= 127) throw NavdbWriteError("router VOR \"" + id + "\" holds a bad character");
  }
}

std::string item(std::string_view s) { return std::string(s) + "\r\n"; }

// Must produce as many fillers as readList skips, or identifiers are lost or fillers read as VORs.
// For type V both lists come to 136.
std::string listText(char type, const std::vector<std::string>& ids, bool columns) {
  std::string first = std::string(1, type) + (columns ? "2" : "1");
  std::string out = item(first);
  int fillers = static_cast<unsigned char>(type) + static_cast<unsigned char>(first.back());
  if (columns) {
    out += item(std::to_string(ids.size()));
  } else {
    ++fillers;
  }
  for (int i = 0; i < fillers; ++i) out += item(kFiller);
  for (const std::string& id : ids) out += item(id);
  out += item(kLastItem);
  return out;
}

}  // namespace

void writeRouterFiles(const RouterNetwork& net) {
  if (net.type != 'V' && net.type != 'J') throw NavdbWriteError("router type must be V or J");
  checkIdents(net.rows);
  checkIdents(net.columns);
  if (net.cells.size() != net.rows.size() * net.columns.size()) throw NavdbWriteError("router cells do not fill the matrix");
  // The offset is stored as one character and read back as its code: 60 is written as "<".
  if (net.offset <= 32 || net.offset >= 127 || net.offset == ',' || net.offset == '"')
    throw NavdbWriteError("router offset must be a printable character");

  // Positions are list index + 1, so row 1 and column 1 are never addressed.
  int n2 = static_cast<int>(net.columns.size());
  int n1 = static_cast<int>(net.rows.size());
  long records = routerCellRecord(n1 + 1, n2 + 1, n2);
  // Starts with every cell empty. For three rows and three columns, records 1 to 4 stay so and the
  // cells fill 5 to 13.
  std::string matrix(static_cast<size_t>(records) * 2, '\x0B');
  for (int r = 1; r <= n1; ++r)
    for (int c = 1; c <= n2; ++c) {
      // Cells are given row by row from index 0: index 2 is r 1, c 3, which goes to record 4 + 3 =
      // 7.
      int16_t v = net.cells[static_cast<size_t>((r - 1) * n2 + (c - 1))];
      putInt16(matrix, static_cast<size_t>(routerCellRecord(r + 1, c + 1, n2) - 1) * 2, v);
    }
  // The reader skips the first item and takes its code from the second.
  std::string offset = item(std::string(1, net.type) + "ROUTE") + item(std::string(1, static_cast<char>(net.offset)));

  std::filesystem::create_directories(realPath(kOmniDir));
  writeWholeFile(routerRowsPath(net.type), listText(net.type, net.rows, false));
  writeWholeFile(routerColumnsPath(net.type), listText(net.type, net.columns, true));
  writeWholeFile(routerMatrixPath(net.type), matrix);
  writeWholeFile(routerOffsetPath(net.type), offset);
}

}  // namespace wd
