// The navaid identifier list OMNI.V and the look-up of a typed identifier.
// The line number of an identifier is the navaid's index in every companion
// file (OMNI.RAF, OMNI.MAG, the winds table).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "navdb/navaid_records.h"

namespace wd {

struct NavaidList {
  float scale = 1;                // F of line 1
  int offset = 0;                 // H of line 1
  int count = 0;                  // navaid count of OMNI.MAG record 1
  std::vector<std::string> ids;   // ids[k] = list line k (ids[0] unused)
  bool ascending = false;         // ids[1..] checked in strictly ascending order

  int lastLine() const { return static_cast<int>(ids.size()) - 1; }
  // N: the file's lines (line 1 included) minus H, never below 0.
  int navaids() const;
  long rafRecord(int k) const { return k + offset; }
  long magRecord(int k) const;
};

// The navaid count from OMNI.MAG record 1 (bytes 2..3). A missing file is
// error 53, a file without record 1 or a negative count error 63.
int readNavaidCount();

// OMNI.MAG record k + this is list line k, which is also winds record k:
// H x F rounded, from line 1 of OMNI.V (0 when the list is missing).
long readMagRecordOffset();

// Reads OMNI.V. A missing file is error 53; an empty or malformed line 1, an
// identifier count other than OMNI.MAG's, or identifiers not in strictly
// ascending order (a line repeated, dropped or moved), or an OMNI.RAF or
// OMNI.MAG that is not exactly its leading records and one record for each
// navaid, is error 63. A missing OMNI.RAF is error 53.
NavaidList readNavaidList();

// readNavaidList with the blinking "STANDBY" on row 5 while it reads; the
// screen under the notice is put back afterwards.
NavaidList loadNavaidList();

// The blinking "STANDBY" notice on row 5, shown while the object lives.
class StandbyNotice {
 public:
  StandbyNotice();
  ~StandbyNotice();
  StandbyNotice(const StandbyNotice&) = delete;
  StandbyNotice& operator=(const StandbyNotice&) = delete;

 private:
  std::string chars_, attrs_;
};

struct NavaidFind {
  bool found = false;
  int index = 0;        // list line k; the last line when not found
  long rafRecord = 0;   // k + H
  long magRecord = 0;   // k + (H x F rounded); also the winds record is k
};

// Where the search for a typed identifier starts: N x f + 5, rounded, with f
// 0, 0.15, 0.3 or 0.38 as the padded identifier sorts before "F  ", "N  ",
// "S  " or after.
int navaidSearchStart(int navaids, std::string_view typed);

// Looks a typed identifier up: padded to 3, searched from an estimate by its
// first letter; when that finds nothing the lines before the estimate are
// searched too, so a list whose letters are spread unlike the estimate still
// finds every navaid it holds.
NavaidFind findNavaid(const NavaidList& list, std::string_view typed);

// Everything the planner takes from a found navaid's two records.
struct NavaidData {
  NavaidRecord navaid;
  StationRecord station;
  std::string navaidText;      // 29 characters; "???" when not found
  std::string stationText;     // 20 characters
  float latitude = 0, longitude = 0;  // arc-seconds; 0 when not found
};

// Reads the records of a find result from OMNI.RAF and OMNI.MAG (each opened
// for this read only). Not found gives the text "???" and reads nothing. A
// missing file is error 53; a record beyond its file, or one whose values
// cannot be true (navaidRecordDamage, stationRecordDamage), error 63.
NavaidData readNavaid(const NavaidList& list, const NavaidFind& find);

}  // namespace wd
