/*
 * Writes a small sound router network, damages one of its files at a time, and expects the readers
 * to raise kBadRecordNumber.
 */
#include "navdb/router_files.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_path.h"
#include "navdb/navdb_test_fixture.h"
#include "navdb/router_writer.h"

namespace wd {
namespace {

using RouterFilesTest = StationTest;

// A list or matrix cut or with an item repeated once sent the router along
// other VORs' airways, or planned direct legs where the airways ran.
TEST_F(RouterFilesTest, ListsAndMatrixThatNoLongerLineUpAreDamaged) {
  RouterNetwork net;
  net.rows = {"DEN", "JOT", "ORD"};
  net.columns = {"DEN", "MCI", "ORD"};
  net.cells.assign(9, kEmptyCell);
  // Row DEN, column ORD: airway 6 stored with the offset 60 added.
  net.cells[2] = 6 + 60;
  net.offset = 60;
  writeRouterFiles(net);
  ASSERT_EQ(readRouterRows('V').count, 3);
  ASSERT_EQ(readRouterColumns('V').count, 3);

  const std::string rows = readWholeFile(routerRowsPath('V'));
  const std::string columns = readWholeFile(routerColumnsPath('V'));
  const std::string matrix = readWholeFile(routerMatrixPath('V'));
  // Cuts the closing item, so the reader takes ORD for the uncounted last one and finds 2
  // identifiers. Two rows call for a 20-byte matrix, not 26; two columns contradict the stated
  // count of 3.
  auto withoutLastItem = [](const std::string& list) {
    size_t end = list.find_last_not_of("\r\n");
    size_t start = list.find_last_of('\n', end);
    return list.substr(0, start + 1);
  };
  struct Case {
    const char* what;
    std::string rows, columns, matrix;
  } cases[] = {
      {"a row lost", withoutLastItem(rows), columns, matrix},
      {"a column lost", rows, withoutLastItem(columns), matrix},
      {"a cell repeated", rows, columns, matrix + matrix.substr(0, 2)},
      {"half the matrix", rows, columns, matrix.substr(0, matrix.size() / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three files are written anew, so damage from the previous case does not carry over.
    writeWholeFile(routerRowsPath('V'), c.rows);
    writeWholeFile(routerColumnsPath('V'), c.columns);
    writeWholeFile(routerMatrixPath('V'), c.matrix);
    // The column list is checked against its own count, the matrix only by readRouterRows, so both
    // calls are needed.
    EXPECT_EQ(errorOf([] {
                readRouterColumns('V');
                readRouterRows('V');
              }),
              kBadRecordNumber);
  }
}

}  // namespace
}  // namespace wd
