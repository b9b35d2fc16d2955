// Fuzzes the dialing directory and an area list: the input's first 800
// bytes are FBOWEATH.DAT, the rest USAREA1.DAT. A directory that opens must
// read, show and dial every entry without failing (a damaged one as empty);
// one that does not is left unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "shell/dial/area_files.h"
#include "shell/dial/dial_record.h"
#include "shell/dial/directory_file.h"
#include "shell/dial/weather_requests.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static wd::TestStation station;
  wd::setStationDir(station.dir());
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string directory = bytes.substr(0, 800);
  station.write(wd::kDirectoryFile, directory);
  station.write("USAREA1.DAT", size > 800 ? bytes.substr(800) : std::string());
  station.write("USAFCST1.CMD", "x x x");
  wd::DirectoryFile file;
  try {
    file.open();
  } catch (const wd::RuntimeError&) {
    if (station.read(wd::kDirectoryFile) != directory) __builtin_trap();
    return 0;
  }
  for (int n = 1; n <= wd::kDirectoryEntries; ++n) {
    wd::DirectoryEntry e = file.readEntry(n);
    (void)wd::logonMask(e);
    (void)wd::numberForm(e);
    if (wd::dialRecord(e, wd::vendorProfile(n), "1").size() != wd::kDialRecordLength) __builtin_trap();
    if (file.entryReadable(n)) file.writeEntry(n, e);
  }
  wd::DirectoryColours c = file.readColours();
  if (c.dirBackground < 0 || c.dirBackground > 15 || c.helpColour < 0 || c.helpColour > 15) __builtin_trap();
  file.close();
  if (station.read(wd::kDirectoryFile).substr(0, 720) != directory.substr(0, 720)) __builtin_trap();
  try {
    (void)wd::weatherRequests(wd::vendorProfile(1), {"ORD"}, wd::chosenAreas(false, 1), {});
  } catch (const wd::RuntimeError&) {
  }
  return 0;
}
