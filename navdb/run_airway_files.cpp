/*
 * Reads the airway and combo entry files on the first call and hands out the same object until it
 * is reset, which ends the life of references handed out earlier.
 */
#include "navdb/run_airway_files.h"

#include <string>

#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/airway_stream.h"

namespace wd {
namespace {

std::optional<RunAirwayFiles> g_files;

}  // namespace

const RunAirwayFiles& runAirwayFiles() {
  if (!g_files) {
    RunAirwayFiles f{readEntryFiles(kAirwayStem, kAirwayRecordLength), std::nullopt};
    if (fileExists(std::string(kComboStem) + "V") && fileExists(std::string(kComboStem) + "RAF"))
      f.combos = readEntryFiles(kComboStem, kComboRecordLength);
    // Stored only once the reads are done, so a read that throws leaves nothing half filled and
    // the next call tries again.
    g_files = std::move(f);
  }
  return *g_files;
}

void forgetRunAirwayFiles() { g_files.reset(); }

}  // namespace wd
