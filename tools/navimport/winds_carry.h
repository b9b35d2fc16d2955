// Carrying a station's winds table over to a rebuilt database. WINDSALO
// records are numbered by the line of OMNI.V, so a new navaid list would put
// one navaid's winds under another: each record moves with its identifier.
#pragma once

#include <string>

namespace wd::navimport {

struct WindsCarry {
  bool table = false;     // the old station had a winds table
  bool scrubbed = false;  // it could not be carried: the new table is scrubbed
  std::string why;        // why it was scrubbed
  long carried = 0;       // navaids of the new list that took their old record
  long added = 0;         // navaids new to the list, without winds
  long dropped = 0;       // navaids of the old list that the new one lacks
};

// Writes the WINDSALO of `newStation` (whose database is built) from the one
// of `oldStation`, record by identifier; the n-th navaid of an identifier
// takes the n-th old record of that identifier, the header record is kept.
// When the old navaid list cannot be read, the new table is scrubbed (header
// day and hour of `day`/`hour`) and the result says why. Leaves stationDir()
// at `newStation`.
WindsCarry carryWinds(const std::string& oldStation, const std::string& newStation, const std::string& day,
                      const std::string& hour);

}  // namespace wd::navimport
