// The writer of the airway files: VICTORX.### (the keys), VICTORX.V and
// VICTORX.RAF (the entries), COMBO.V and COMBO.RAF (the shared pieces).
#pragma once

#include <string>
#include <vector>

#include "navdb/navdb_writer.h"

namespace wd {

struct AirwayDatabase {
  AirwayKeyFile keys;
  // The stream of each key entry in key order (Victor, then Jet), each
  // ending with "?"; built with the encoders of airway_stream.h.
  std::vector<std::string> entries;
  // COMBO piece c is combos[c - 1]; no end mark, the referencing stream
  // goes on after it.
  std::vector<std::string> combos;
};

struct AirwayRecordCounts {
  long entryRecords = 0;  // VICTORX.RAF
  long comboRecords = 0;  // COMBO.RAF
};

// Writes all five files. Each stream is blank-padded to whole records; a
// .V file holds one pointer per entry and one past the last. Throws
// NavdbWriteError, writing nothing, when an entry does not end with "?",
// the entries do not match the keys, or the records run past the pointer
// range.
AirwayRecordCounts writeAirwayDatabase(const AirwayDatabase& db);

}  // namespace wd
