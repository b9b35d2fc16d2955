// The names of every file and directory the station keeps. Each name is
// spelled here once; programs, tools and tests use these constants.
#pragma once

#include <string>
#include <string_view>

namespace wd {

// The design's name of the station directory.
inline constexpr std::string_view kStationDir = "\\WINGDESK.DIR\\";
// A file of the station directory by its design path: "\WINGDESK.DIR\" + name.
std::string stationFile(std::string_view name);
// A design path as a screen names it: without the station directory.
std::string shownName(std::string_view designPath);

// ---- Station state (the shell and the planner).
inline constexpr const char* kIdFile = "ID.ING";
inline constexpr const char* kSettingsFile = "VARIABLE.ING";
inline constexpr const char* kLastRunFile = "TIME.ING";
inline constexpr const char* kAccountFile = "ACCOUNT.ING";
inline constexpr const char* kZuluFile = "ZULU.BAS";
inline constexpr const char* kAlarmHandOffFile = "SUCCESS";
inline constexpr const char* kFuelBurnExtension = ".FB";

// ---- Hand-over files between programs.
inline constexpr const char* kPasteFile = "PASTE";
inline constexpr const char* kDialFile = "DIAL";
inline constexpr const char* kWeatherRequestFile = "WEATHER";
inline constexpr const char* kRouteWeatherFile = "ZULU.DAT";
inline constexpr const char* kGraphFile = "TRESULTS.GRF";

// ---- The planner's plan files and forms.
inline constexpr const char* kPlanFile = "PLAN";
inline constexpr const char* kFuelFile = "FUEL";
inline constexpr const char* kPlanListFile = "PLANLIST";
inline constexpr const char* kPlanOmniFile = "PLANOMNI";
inline constexpr const char* kRouteImageFile = "RIMAGE";
inline constexpr const char* kCrossTalk = "XTALK";
inline constexpr const char* kFaaForm = "FAAFORM";
inline constexpr const char* kFaaFormWinds = "FAAFORMW";
inline constexpr const char* kAirportsFile = "AIRPORTS";
inline constexpr const char* kNameDmeFile = "NAMEDME";
// The last plan for the pilot's own devices, and its chart.
inline constexpr const char* kPlanGpxFile = "PLAN.GPX";
inline constexpr const char* kPlanKmlFile = "PLAN.KML";
inline constexpr const char* kPlanFplFile = "PLAN.FPL";
inline constexpr const char* kPlanFmsFile = "PLAN.FMS";
inline constexpr const char* kChartPngFile = "CHART.PNG";
inline constexpr const char* kChartPdfFile = "CHART.PDF";
inline constexpr const char* kChartSvgFile = "CHART.SVG";
// The state boundaries the chart is drawn over, compiled by the importer.
inline constexpr const char* kStateBoundaries = "STATES.DB";

// ---- Winds and weather.
inline constexpr const char* kWindsFile = "WINDSALO";
inline constexpr const char* kWindsCapture = "FBOW1.DAT";    // a winds call's capture
inline constexpr const char* kWeatherCapture = "FBOW2.DAT";  // a weather call's capture
inline constexpr const char* kDirectoryFile = "FBOWEATH.DAT";
inline constexpr const char* kWindsSiteList = "W.V";
inline constexpr const char* kWindsSiteRecords = "W.RAF";
inline constexpr const char* kWindsSubstitutes = "SUBST.EXE";
// The dialing directory's area lists ("USAREA" n ".DAT") and the areas
// chosen of them ("USAFCST" n ".CMD"), per directory entry n.
inline constexpr const char* kDomesticAreaStem = "USAREA";
inline constexpr const char* kForeignAreaStem = "FRNAREA";
inline constexpr const char* kDomesticChoiceStem = "USAFCST";
inline constexpr const char* kForeignChoiceStem = "FRGFCST";
inline constexpr const char* kAreaListExtension = ".DAT";
inline constexpr const char* kAreaChoiceExtension = ".CMD";
// Where the stand-ins of the terminal programs take each entry's capture
// from: a text file of the station or an http(s) address.
inline constexpr const char* kVendorSourcesFile = "WXSOURCE.CFG";
// Why a stand-in of a terminal program captured nothing, one line a call.
inline constexpr const char* kCallLogFile = "WXCALL.LOG";
// The bulletin board number shown when an entry cannot be updated.
inline constexpr const char* kBulletinBoardFile = "WXBBS.CFG";

// ---- Routing.
inline constexpr const char* kPreferredIndex = "PREFNAVX.V";
inline constexpr const char* kPreferredRoutes = "PREFNAVX.RTE";
inline constexpr const char* kOldPreferredIndex = "PREFNAV.V";
inline constexpr const char* kOldPreferredRoutes = "PREFNAV.RTE";
inline constexpr const char* kInfluenceFile = "INFLUENC";
inline constexpr const char* kAlternatesFile = "POSSIBLE";

// ---- Code tables.
inline constexpr const char* kCodeTable2 = "TLU2.CDE";
inline constexpr const char* kDistanceCodeTable = "DISTANCE.CDE";
inline constexpr const char* kCodeTable4 = "TLU4.CDE";

// ---- The printer's default destination, and what a printer command said.
inline constexpr const char* kPrinterOutFile = "PRINTER.OUT";
inline constexpr const char* kPrinterLogFile = "PRINTER.LOG";
// The printer log's one older copy, once it outgrew its bound.
inline constexpr const char* kPrinterOldLogFile = "PRINTER.OLD";

// ---- The journal of the last set of files written together (the plan
// files): while its renames are under way, and after.
inline constexpr const char* kFileSetPending = "WRITESET.NEW";
inline constexpr const char* kFileSetDone = "WRITESET";

// ---- The navigation database.
inline constexpr const char* kOmniDir = "\\WINGDESK.DIR\\OMNI";
inline constexpr const char* kOmniList = "\\WINGDESK.DIR\\OMNI\\OMNI.V";
inline constexpr const char* kOmniRaf = "\\WINGDESK.DIR\\OMNI\\OMNI.RAF";
inline constexpr const char* kOmniMag = "\\WINGDESK.DIR\\OMNI\\OMNI.MAG";

inline constexpr const char* kAirportDir = "\\WINGDESK.DIR\\AIRPORT";
inline constexpr const char* kAirportIds = "\\WINGDESK.DIR\\AIRPORT\\AIRPORT.ID";
inline constexpr const char* kAirportPositions = "\\WINGDESK.DIR\\AIRPORT\\AIRPORT.RRR";
inline constexpr const char* kAirportElevations = "\\WINGDESK.DIR\\AIRPORT\\AIRPORT.EEE";
inline constexpr const char* kAirportNames = "\\WINGDESK.DIR\\AIRPORT\\AIRPORT.SSS";

inline constexpr const char* kXsctnDir = "\\WINGDESK.DIR\\XSCTN";
inline constexpr const char* kXsctnIndex = "\\WINGDESK.DIR\\XSCTN\\XSCTN.V";
inline constexpr const char* kXsctnData = "\\WINGDESK.DIR\\XSCTN\\XSCTN.RAF";

inline constexpr const char* kAlertDir = "\\WINGDESK.DIR\\ALERT";
inline constexpr const char* kTerrainGrid = "\\WINGDESK.DIR\\ALERT\\TOPO.DB";
inline constexpr const char* kAirspaceGrid = "\\WINGDESK.DIR\\ALERT\\TCA.DB";

// The airway files sit in the station directory itself; the airway list,
// stream and key files share a stem with a per-file extension.
inline constexpr const char* kAirwayKeyList = "VICTORX.###";
inline constexpr const char* kAirwayStem = "VICTORX.";
inline constexpr const char* kComboStem = "COMBO.";
// The router's row, column, matrix and offset files: one per airway type.
inline constexpr const char* kRouterRowsStem = "T1.";
inline constexpr const char* kRouterColumnsStem = "T2.";
inline constexpr const char* kRouterMatrixStem = "T12.";
inline constexpr const char* kVictorRouteStem = "VROUTE.";
inline constexpr const char* kJetRouteStem = "JROUTE.";

// True when a plain name in the station directory is one of the station's
// own files (any letter case), so that nothing may overwrite it as if it were
// a print-out or a scratch file.
bool isStationFile(std::string_view name);

}  // namespace wd
