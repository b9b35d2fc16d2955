// The index files of the navigation database, AIRPORT.ID and XSCTN.V, and
// the airports' record files, read once per run and searched in memory. A run is one start of a program in
// one station directory: another station directory reads them again, and so
// does the first use after forgetRunIndexes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wd {

// The lines of AIRPORT.ID (ids[k - 1] = line k). A missing file is error 53;
// a line that is not an identifier, or one listed twice, error 63.
const std::vector<std::string>& runAirportIds();

// AIRPORT.RRR, AIRPORT.EEE and AIRPORT.SSS, each read whole; a file that is
// missing, or a missing AIRPORT directory, is held as none, for its reader
// to tell.
struct AirportRecordFiles {
  std::optional<std::string> positions, elevations, names;
};
const AirportRecordFiles& runAirportRecordFiles();

// The bytes of XSCTN.V. A missing file, or a missing XSCTN directory, is
// error 53.
const std::string& runXsctnIndex();

// Program start, and every writer of these files: the next use reads them.
void forgetRunIndexes();

}  // namespace wd
