/*
 * Converts between plain names and design paths, and decides whether a name belongs to the
 * station. That decision tries exact names, then the database directories, then stems and
 * extensions, and stops at the first match.
 */
#include "common/station_files.h"

#include <string>

#include "common/numbers.h"

namespace wd {

std::string stationFile(std::string_view name) { return std::string(kStationDir) + std::string(name); }

std::string shownName(std::string_view designPath) {
  // The prefix must match exactly, letter case included; other paths come back unchanged.
  if (designPath.substr(0, kStationDir.size()) == kStationDir) designPath.remove_prefix(kStationDir.size());
  return std::string(designPath);
}

bool isStationFile(std::string_view name) {
  static const char* const kNames[] = {
      kIdFile, kSettingsFile, kLastRunFile, kAccountFile, kZuluFile, kAlarmHandOffFile,
      kPasteFile, kDialFile, kWeatherRequestFile, kRouteWeatherFile, kGraphFile,
      kPlanFile, kFuelFile, kPlanListFile, kPlanOmniFile, kRouteImageFile, kCrossTalk,
      kFaaForm, kFaaFormWinds, kAirportsFile, kNameDmeFile, kPlanGpxFile, kPlanKmlFile, kPlanFplFile,
      kPlanFmsFile, kChartPngFile, kChartPdfFile, kChartSvgFile, kStateBoundaries,
      kWindsFile, kWindsCapture, kWeatherCapture, kDirectoryFile, kWindsSiteList,
      kWindsSiteRecords, kWindsSubstitutes, kVendorSourcesFile, kCallLogFile, kBulletinBoardFile,
      kPreferredIndex, kPreferredRoutes, kOldPreferredIndex, kOldPreferredRoutes, kInfluenceFile,
      kAlternatesFile, kCodeTable2, kDistanceCodeTable, kCodeTable4, kPrinterOutFile, kPrinterLogFile,
      kPrinterOldLogFile, kFileSetPending, kFileSetDone};
  // The database directories, by the last part of their design paths.
  static const char* const kDirs[] = {kOmniDir, kAirportDir, kXsctnDir, kAlertDir};
  // Families of files: the airway and router files, and anything with the
  // extensions the station's own files carry.
  static const char* const kStems[] = {kAirwayStem, kComboStem, kRouterRowsStem, kRouterColumnsStem,
                                       kRouterMatrixStem, kVictorRouteStem, kJetRouteStem};
  // Extensions also cover numbered files that have no entry above, such as USAREA1.DAT. A new
  // station file needs an entry in the name table unless a stem or an extension catches it.
  static const char* const kExtensions[] = {".ING", kFuelBurnExtension, ".CDE", ".EXE", ".BAS", ".DAT", ".CMD"};
  // The tables are in capitals, so the name is raised to match them.
  std::string n = upper(name);
  for (const char* k : kNames)
    if (n == k) return true;
  // Only the part after the last backslash is compared: OMNI for the omni directory.
  for (std::string_view k : kDirs)
    if (n == k.substr(k.rfind('\\') + 1)) return true;
  // A search limited to position 0 is a prefix test, so T1.X matches but AT1.X does not.
  for (std::string_view k : kStems)
    if (n.rfind(k, 0) == 0) return true;
  // The name must be longer than the extension, so a bare ".DAT" does not count.
  for (std::string_view k : kExtensions)
    if (n.size() > k.size() && n.compare(n.size() - k.size(), k.size(), k) == 0) return true;
  return false;
}

}  // namespace wd
