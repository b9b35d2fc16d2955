/*
 * Moves winds records between the planner and WindsStore; a read opens the store only if the file
 * exists, a write opens it unconditionally.
 */
#include "planner/log/winds_table.h"

#include "common/station_path.h"

namespace wd {

WindsRecord readWindsRecord(long n) { return WindsTable().read(n); }

WindsTable::WindsTable() {
  if (fileExists(kWindsFile)) store_.open();
}

WindsRecord WindsTable::read(long n) const { return store_.isOpen() ? store_.readRecord(n) : noWinds(); }

void writeWindsRecord(long n, const WindsRecord& record) {
  WindsStore store;
  store.open();
  store.writeRecord(n, record);
}

}  // namespace wd
