// The shell's one global state record. Everything the shell knows between
// two screens lives here; only the station files outlive a run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/station_state.h"
#include "navdb/navaid_list.h"

namespace wd {

struct ShellState {
  std::string commandTail;      // upper case, leading blanks skipped

  // Status rows and the error box.
  std::string activityTitle;    // framed title of the running activity
  std::string errorText;
  std::string statusMessage;
  std::string statusShown;      // the copy animated on row 1
  std::string windsStatusText;
  std::string zuluTime;         // "hh:mm:ssz", hours blank-padded
  int16_t zuluOffset = 0;

  // The alarm of the "10" command tail.
  std::string alarmTime;        // up to 5 characters; empty = no alarm
  std::string alarmVendor;      // the directory entry digit
  std::string alarmNote;
  std::string alarmLine;        // empty = no ALARM line

  // The key bar on row 25.
  std::array<std::string, 10> keyLabels;
  bool keyBarShown = false;
  int keyBarColour = 0;         // cycles 1..15
  bool signInCancelled = false;

  // Winds status and refresh.
  int16_t navaidCount = 0;
  int refreshDueDay = 0;        // may run past the month's last day
  int refreshDueHour = 0;
  bool needsScrub = false;

  // The last winds call of the directory, which the filing reads.
  bool windsFetched = false;
  bool windsFromEntry = false;      // a DUAT entry or the manual-entry program
  int lastEntry = 0;
  std::string servedAlarmVendor = "\xfe";  // CP437 254: no alarm served
  std::string calledEntryName;      // 16 characters, for the capture's end block

  // The navaid identifier list, loaded once and released by the directory.
  NavaidList navaids;
  bool navaidsLoaded = false;

  // The dialing directory's call: "0" winds, "1" a weather briefing.
  std::string dialMode = "0";
  bool dialCompleted = false;

  // Sign-in and the last flight of the LAST box.
  std::string pilotName;
  std::string certificate;
  std::string tailNumber;
  std::string lastRoute;
  std::string lastDate;
  std::string lastStartTime;
  std::string lastEndTime;
  std::string totalMinutes;     // decimal with a leading blank
  std::string aircraftType;     // from the load program's .FB file
  bool fuelBurnPending = false;

  // The station settings as read, rewritten before the planner starts.
  StationSettings settings;
  bool settingsLoaded = false;
};

ShellState& shell();
void resetShellState();

// The navaid identifier list, read on first use after the directory
// released it.
const NavaidList& loadedNavaids();

// CP437 16, the text, CP437 17: how an activity's title is framed.
std::string framedTitle(std::string_view text);

}  // namespace wd
