// From awy.dat segments to the router's connection matrices: one network of
// VORs per airway type, built from the same chained pieces as the airway
// files.
#pragma once

#include <vector>

#include "navdb/navdb_writer.h"
#include "navdb/router_writer.h"
#include "tools/navimport/import_report.h"
#include "tools/navimport/region.h"
#include "tools/navimport/xplane.h"

namespace wd::navimport {

// The designators of `type` (V or J) with a plain number (V23, not V23A)
// are chained into pieces; along a piece, each VOR (a station navaid within
// 1 nm of a nav.dat VOR of the same identifier) joins the next VOR, the
// intersections between them skipped. The cell of (A, B) holds number + K,
// positive when the piece runs from A to B, negated for (B, A); where
// several airways join the same pair, the lowest number is kept. Rows are
// the joined VORs south to north, columns west to east (ties by identifier).
// K is the first printable code that keeps every stored value off 0x0B0B.
RouterNetwork compileRouter(char type, const std::vector<AirwayRow>& rows, const std::vector<NavRow>& navRows,
                            const NavaidDatabase& navaids, const Region& region, ImportReport& report);

}  // namespace wd::navimport
