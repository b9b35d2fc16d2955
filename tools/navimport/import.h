// The import: the region of the four X-Plane files into the station's
// navigation database (OMNI, AIRPORT, XSCTN) in the station directory.
#pragma once

#include "tools/navimport/import_report.h"
#include "tools/navimport/navdata.h"
#include "tools/navimport/region.h"

namespace wd::navimport {

// Writes OMNI.V, OMNI.RAF, OMNI.MAG, the four AIRPORT files, XSCTN.V,
// XSCTN.RAF and the airway files (VICTORX.###, VICTORX.V, VICTORX.RAF,
// COMBO.V, COMBO.RAF) into stationDir(). The router, alert and winds-index
// files are not written here. Record 1 of XSCTN.V holds the cycle as YYNN ("1310").
ImportReport importNavData(const NavData& data, const Region& region);
// The same, freeing each file's rows once the last step that reads them is
// done (the file reports are kept), so the data is never held beside all of
// the compiled database.
ImportReport importNavData(NavData&& data, const Region& region);

// The new database is written into kStagingDir inside the station and each
// file then renamed over the old one, so input that is not whole, or a
// failure while compiling or writing, leaves the old station untouched.
// Leaves stationDir() at the station.
inline constexpr const char* kStagingDir = "IMPORT.NEW";
ImportReport importIntoStation(const NavData& data, const Region& region, const std::string& stationDir);
ImportReport importIntoStation(NavData&& data, const Region& region, const std::string& stationDir);

// The text files of the region in the same four formats, into an ordinary
// directory: nav.dat and fix.dat rows inside the box (and, for the 1100
// layout, the fixes and navaids outside it that the kept airway rows name),
// awy.dat segments with an end inside it, and apt.dat airports placed inside it with only their
// header, runway and helipad rows. Each file keeps its two head lines and
// ends with "99". Malformed lines are reported, not copied.
ImportReport extractNavData(const NavData& data, const Region& region, const std::string& outDir);

}  // namespace wd::navimport
