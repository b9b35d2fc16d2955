// Converting a station line's groups into stored winds.
#pragma once

#include <string_view>

#include "winds/bulletin_layout.h"
#include "winds/winds_store.h"

namespace wd {

// One bulletin group into a slot: "9900+08" is light and variable (000, 000,
// +08); a direction code of 51 to 86 is 100 kt or more ("7315-45" is 230,
// 115, -45). False when the slot is to keep what it holds: a blank group, or
// one that is no wind (not digits, a direction code a bulletin never sends,
// a temperature that is not a sign and two digits).
bool convertGroup(std::string_view group, WindsSlot& slot);

// Stores slots highSlot down to lowSlot of a station line in its record,
// which `held` holds as the table has it (updated with what is written).
// With firstLineWins (a vendor capture) a record whose highest slot already
// holds a direction is left alone: the station's first line in the capture
// stands. Returns false when the line was dropped so.
bool storeStation(WindsStore& store, long record, WindsRecord& held, int highSlot, int lowSlot,
                  const SlotGroups& groups, bool firstLineWins);

}  // namespace wd
