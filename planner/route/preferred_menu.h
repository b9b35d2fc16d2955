// Menu J, the routes kept in the preferred-route pool, and the automatic
// save of every processed plan into it.
#pragma once

#include "planner/plan.h"
#include "planner/route/read_route.h"

namespace wd {

// Menu J: the pilot names a pair on the two-row form (prefilled with the
// command line's or PASTE's pair), the route stored for it comes back into
// the typed-route editor, and [End] processes it. A pair not in the pool
// is " NOT PREFRD RTE ".
void preferredRoutesMenu(Plan& plan);

// After a processed plan: a route of more than two words that was not
// flipped is stored under its first and last words, with the note at rows
// 2-3; a full pool is "PREFERRED FILE FULL!" at the next menu.
void keepInPool(const RouteEditor& editor);

}  // namespace wd
