// The airway files of the planner's run: VICTORX's and COMBO's, each read
// whole on first use and kept, since the router's graph and the expansion
// of the route it finds read the same entries.
#pragma once

#include <optional>

#include "navdb/airway_reader.h"

namespace wd {

struct RunAirwayFiles {
  EntryFiles airways;
  // None without COMBO's files: a reference to them then fails as it does
  // when an entry is loaded by itself.
  std::optional<EntryFiles> combos;
  const EntryFiles* comboFiles() const { return combos ? &*combos : nullptr; }
};

const RunAirwayFiles& runAirwayFiles();

// Program entry: the next use reads the files again.
void forgetRunAirwayFiles();

}  // namespace wd
