// From nav.dat rows to the station's navaid list and records.
#pragma once

#include <string>
#include <vector>

#include "navdb/navdb_writer.h"
#include "tools/navimport/import_report.h"
#include "tools/navimport/region.h"
#include "tools/navimport/xplane.h"

namespace wd::navimport {

// List lines 1 to 7 are placeholders and the last line a sentinel: the winds
// table keeps its header in record 1 and scratch winds in record 4, the winds
// viewer and the router start at line 8, a navaid not found resolves to the
// last line, and the router's scan ends at a frequency code of 0. The
// placeholders "*1" to "*7" sort before every identifier, and a route line
// starting with "*" is a city, never a navaid; the sentinel "~~~" sorts after
// every identifier. All are at longitude 0 (unresolved) without a DME
// channel; the sentinel's frequency code is 0, the placeholders' 1, so that a
// scan that begins a record early still passes over them.
inline constexpr int kPlaceholders = 7;
inline constexpr const char* kPlaceholderPrefix = "*";
inline constexpr const char* kSentinel = "~~~";
inline constexpr int kPlaceholderFrequencyCode = 1;

enum class NavKind { kVor, kVorDme, kVortac, kTacan, kDme, kNdb, kNdbDme };
const char* kindName(NavKind k);

// The navaids of the region in list order, placeholders and sentinel
// included. Kinds kept: VOR, VOR-DME, VORTAC (code 3), TACAN and stand-alone
// DME (13), NDB (2). A code-13 row within 10 nm of a VOR or NDB of the same
// identifier is that station's DME. One navaid per identifier: a VOR before
// a TACAN before a DME before an NDB, then the one nearest the region's
// centre.
// A navaid without a variation of its own takes that of the nearest of vors
// (every VOR of the file; by default those among rows).
NavaidDatabase buildNavaids(const std::vector<NavRow>& rows, const std::vector<VorPlace>& vors, const Region& region,
                            ImportReport& report);
NavaidDatabase buildNavaids(const std::vector<NavRow>& rows, const Region& region, ImportReport& report);

// Why rows of a code the station keeps no navaid of are passed over (ILS
// parts, the DME halves of VOR-DMEs); null for the kept codes 2, 3 and 13.
const char* passReason(int code);

// The station text of a navaid name: the kind word at its end removed, cut
// to the 10 characters of the record.
std::string navaidName(const std::string& dataName);

}  // namespace wd::navimport
