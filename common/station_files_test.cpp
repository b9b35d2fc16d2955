/*
 * Tests isStationFile from both sides: names the station keeps must be recognised as spelled and
 * in lower case, and near misses must be turned down. The accepted names come from the header's
 * constants plus literals for directories and for names built from a stem or an extension.
 */
#include "common/station_files.h"

#include <gtest/gtest.h>

#include <string>

#include "common/numbers.h"

namespace wd {
namespace {

// Only A to Z change, by adding 32 ('T', 84, becomes 't', 116); digits, dots and '#' stay.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return s;
}

TEST(StationFiles, EveryFileTheStationKeepsIsOneOfItsOwn) {
  // The list is kept by hand, so a constant added to the header is tested only once it is entered
  // here.
  const char* const own[] = {
      kIdFile, kSettingsFile, kLastRunFile, kAccountFile, kZuluFile, kAlarmHandOffFile, kPasteFile, kDialFile,
      kWeatherRequestFile, kRouteWeatherFile, kGraphFile, kPlanFile, kFuelFile, kPlanListFile, kPlanOmniFile,
      kRouteImageFile, kCrossTalk, kFaaForm, kFaaFormWinds, kAirportsFile, kNameDmeFile, kWindsFile,
      kWindsCapture, kWeatherCapture, kDirectoryFile, kWindsSiteList, kWindsSiteRecords, kWindsSubstitutes,
      kPreferredIndex, kPreferredRoutes, kOldPreferredIndex, kOldPreferredRoutes, kInfluenceFile, kAlternatesFile,
      kCodeTable2, kDistanceCodeTable, kCodeTable4, kPrinterOutFile, kPrinterLogFile, kAirwayKeyList,
      // the database directories and families of files named by a stem or an extension
      "OMNI", "AIRPORT", "XSCTN", "ALERT", "VICTORX.V", "COMBO.RAF", "T12.J", "VROUTE.V", "JROUTE.V", "N123AB.FB",
      "PONDO.EXE", "X.CDE", "FBOW3.DAT"};
  for (const char* name : own) {
    EXPECT_TRUE(isStationFile(name)) << name;
    EXPECT_TRUE(isStationFile(lower(name))) << name;
  }
}

TEST(StationFiles, OtherNamesAreNot) {
  // Each name just misses: "OMNIS" is one letter too long, "NAMEDM" one short, and ".FB" has
  // nothing before its extension.
  for (const char* name : {"PLAN.PRN", "LOG1", "TRIP_1.TXT", "PLANX", "NAMEDM", "OMNIS", "FB", ".FB", "VICTOR", ""})
    EXPECT_FALSE(isStationFile(name)) << name;
}

}  // namespace
}  // namespace wd
