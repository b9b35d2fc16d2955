// The last plan for the pilot's devices: PLAN.GPX, PLAN.KML, PLAN.FPL and
// PLAN.FMS in the station directory, and the same files named after the
// route in the operator's export directory (WINGDESK_EXPORT_DIR) when set.
#pragma once

#include <string>
#include <string_view>

#include "plan/last_plan.h"
#include "plan/route_points.h"

namespace wd {

enum class ExportFormat { kGpx, kKml, kFpl, kFms };
inline constexpr ExportFormat kExportFormats[] = {ExportFormat::kGpx, ExportFormat::kKml, ExportFormat::kFpl,
                                                  ExportFormat::kFms};

// "gpx", "kml", "fpl", "fms" (any letter case); false for another word.
bool parseExportFormat(std::string_view word, ExportFormat& format);
const char* exportStationFile(ExportFormat format);  // "PLAN.GPX"
const char* exportExtension(ExportFormat format);    // ".gpx"

// The file's bytes; cycle is the four-digit data cycle the FMS file names.
std::string exportText(const FiledPlan& plan, ExportFormat format, std::string_view cycle);
std::string exportText(const std::vector<RoutePoint>& points, ExportFormat format, std::string_view cycle);

// The data cycle of the station's navigation data (VARIABLE.ING).
std::string stationDataCycle();

// Writes the four station files from the last plan, then copies them to the
// export directory when one is set: all four or none. Returns what went
// wrong, for the planner's row 1; "" when nothing did. The plan is filed
// already: nothing here fails it. When the files cannot be made (a
// database without a fix's position, no VARIABLE.ING, a full disk) the
// station's device files are removed rather than left showing an older plan.
std::string writePlanExports();

// The same for a plan being filed as one set (common/file_set.h) from the
// texts of its PLANOMNI and PLAN: the four files join the open set, so that
// the set's one barrier serves them too. After the commit, finishPlanExports
// copies them to the export directory, or removes the station's device
// files when they could not be made; it returns what went wrong, "" when
// nothing did.
struct PlanExports {
  std::string texts[4];
  std::string stem;
  std::string failure;  // why they could not be made; "" when they were
};
// navaids: the run's navaid list, as filedPlanOf takes it.
PlanExports addPlanExports(std::string_view planOmni, std::string_view plan,
                           const NavaidList& (*navaids)() = nullptr);
std::string finishPlanExports(const PlanExports& exports);

// Copies the four files' texts into dir as stem + extension, all or none;
// "" or the reason.
std::string copyExports(const std::string& dir, const std::string& stem, const std::string (&texts)[4]);

}  // namespace wd
