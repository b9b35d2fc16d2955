/*
 * Builds one text per device format from a filed plan, writes the texts to the station files and
 * then copies them to the export directory. The work has two stages joined by a PlanExports value:
 * makeExports builds and writes, finishPlanExports copies or cleans up. writePlanExports runs both
 * in one call, while a caller of addPlanExports must run the second stage itself. A RuntimeError
 * in the first stage travels to the second as the failure text.
 */
#include "plan/plan_exports.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "common/errors.h"
#include "common/fd_io.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/station_state.h"
#include "plan/fms.h"
#include "plan/fpl.h"
#include "plan/gpx.h"
#include "plan/kml.h"

namespace wd {
namespace {

// The enum value indexes the name and extension tables and the texts, so all of them must keep the
// order of kExportFormats.
size_t indexOf(ExportFormat f) { return static_cast<size_t>(f); }

}  // namespace

bool parseExportFormat(std::string_view word, ExportFormat& format) {
  std::string w = upper(word);
  // "Gpx" becomes ".GPX" and equals the upper-cased ".gpx"; without a match, format keeps the
  // value it came with.
  for (ExportFormat f : kExportFormats)
    if ("." + w == upper(exportExtension(f))) {
      format = f;
      return true;
    }
  return false;
}

const char* exportStationFile(ExportFormat format) {
  static const char* const kNames[] = {kPlanGpxFile, kPlanKmlFile, kPlanFplFile, kPlanFmsFile};
  return kNames[indexOf(format)];
}

const char* exportExtension(ExportFormat format) {
  static const char* const kExtensions[] = {".gpx", ".kml", ".fpl", ".fms"};
  return kExtensions[indexOf(format)];
}

std::string exportText(const FiledPlan& plan, ExportFormat format, std::string_view cycle) {
  return exportText(routePoints(plan), format, cycle);
}

std::string exportText(const std::vector<RoutePoint>& points, ExportFormat format, std::string_view cycle) {
  switch (format) {
    case ExportFormat::kGpx: return gpxFile(points);
    case ExportFormat::kKml: return kmlFile(points);
    case ExportFormat::kFpl: return fplFile(points);
    case ExportFormat::kFms: return fmsFile(points, cycle);
  }
  return {};
}

std::string stationDataCycle() { return airacCycle(readSettings().text[1]); }

std::string copyExports(const std::string& dir, const std::string& stem, const std::string (&texts)[4]) {
  struct stat st {};
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return "EXPORT: no " + dir;
  std::string temps[4], finals[4];
  int failed = 0;
  size_t made = 0;
  for (; made < 4 && failed == 0; ++made) {
    finals[made] = dir + "/" + stem + exportExtension(kExportFormats[made]);
    // The text goes to a temporary in the same directory, so that the later rename replaces the
    // final name in one step.
    temps[made] = finals[made] + ".tmp";
    int fd = open(temps[made].c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
      failed = errno;
      break;
    }
    failed = writeAll(fd, texts[made]);
    // Flushed before any rename, so that a final name is not given to data still waiting to be
    // written.
    if (failed == 0 && fsync(fd) != 0) failed = errno;
    // The descriptor is closed even after a failed write, and the first error is the one kept.
    if (close(fd) != 0 && failed == 0) failed = errno;
  }
  // The failing rename is counted too, because the increment runs before the loop test. A failure
  // at index 2 leaves renamed at 3, so the clean-up removes finals 0 and 1 and temporaries 2 and
  // 3.
  size_t renamed = 0;
  for (; failed == 0 && renamed < 4; ++renamed)
    if (rename(temps[renamed].c_str(), finals[renamed].c_str()) != 0) failed = errno;
  if (failed == 0) return {};
  // Nothing half written stays on the stick: the temporaries go, and so do
  // files this copy had already renamed into place.
  for (size_t i = 0; i < 4; ++i) unlink(i + 1 < renamed ? finals[i].c_str() : temps[i].c_str());
  if (failed == ENOSPC || failed == EDQUOT) return "EXPORT: " + dir + " full";
  return "EXPORT: " + dir + " " + std::strerror(failed);
}

namespace {

// The four texts of a filed plan, each written to its station file (or
// taken into the open set).
PlanExports makeExports(const std::function<FiledPlan()>& filed) {
  PlanExports out;
  try {
    FiledPlan plan = filed();
    std::string cycle = stationDataCycle();
    const std::vector<RoutePoint> points = routePoints(plan);
    // All the texts exist before the first file is written, so a plan that cannot be converted
    // writes no station file.
    for (ExportFormat f : kExportFormats) out.texts[indexOf(f)] = exportText(points, f, cycle);
    for (ExportFormat f : kExportFormats) writeWholeFile(exportStationFile(f), out.texts[indexOf(f)]);
    out.stem = routeFileStem(plan);
  } catch (const RuntimeError& e) {
    out.failure = std::string("EXPORT: ") + e.what();
  }
  return out;
}

}  // namespace

std::string finishPlanExports(const PlanExports& exports) {
  if (!exports.failure.empty()) {
    // No device file may show another plan than the one just filed.
    for (ExportFormat f : kExportFormats) std::remove(realPath(exportStationFile(f)).c_str());
    return exports.failure;
  }
  const char* dir = std::getenv("WINGDESK_EXPORT_DIR");
  if (dir == nullptr || *dir == '\0') return {};
  return copyExports(dir, exports.stem, exports.texts);
}

std::string writePlanExports() { return finishPlanExports(makeExports(readFiledPlan)); }

PlanExports addPlanExports(std::string_view planOmni, std::string_view plan, const NavaidList& (*navaids)()) {
  // The lambda holds references, which is enough because makeExports calls it before returning.
  return makeExports([&] { return filedPlanOf(planOmni, plan, navaids); });
}

}  // namespace wd
