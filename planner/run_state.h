// The planner's run state: one record that lives for the whole run of
// VIVAVEVO, reset at program entry.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/station_state.h"

namespace wd {

class Printer;

// Defaults from FAAFORM, changed by menu G. Altitude values are hundreds of
// feet; their texts are feet.
struct AircraftPerformance {
  std::string trueAirspeedText;
  int16_t trueAirspeed = 0;  // knots at sea level, standard atmosphere
  std::string initialAltitudeText;
  int16_t initialAltitude = 0;
  std::string field14Text;  // kept for the flight-plan form
  std::string maximumAltitudeText;
  int16_t maximumAltitude = 0;
  float fuelOnBoard = 0;  // pounds
};

// What the menu and the usage log show of the last computed plan. The log
// code fills it through recordComputedPlan when it has written a log.
struct LastPlan {
  std::string routeLine;      // the fixes joined by "-"
  std::string headingRemark;  // row 1 of the menu
  std::string tripSummary;    // row 23 of the menu
  std::string departureText;  // city texts of the plan
  std::string destinationText;
};

// The menu items, 1 for A .. 19 for S.
enum MenuItemNumber : int {
  kMenuNone = 0,
  kMenuA = 1, kMenuB, kMenuC, kMenuD, kMenuE, kMenuF, kMenuG, kMenuH, kMenuI, kMenuJ,
  kMenuK, kMenuL, kMenuM, kMenuN, kMenuO, kMenuP, kMenuQ, kMenuR, kMenuS,
};

struct PlannerRun {
  std::string commandLine;  // as received
  std::string printerDevice = "LPT1:";
  std::string refusedPrintTarget;  // command-line word 2 that may not be printed to
  std::string modeKey;  // pre-typed menu key; "J" after a PASTE hand-over
  std::string departureText, destinationText;
  std::string word5 = "D";
  std::string word6;
  std::array<std::string, 2> extraWords;  // words 7 and 8
  bool externalRequest = false;  // both texts were handed in; cleared = interactive
  bool fromPaste = false;
  int16_t stopCount = 0;
  bool planComputed = false;  // gates the usage log
  bool usageLogged = false;   // a run is logged once
  std::string statusMessage;  // shown on row 1 at the next menu display
  // What makes the last plan one a request must not report as a success
  // (a leg flown direct where no airway joins), empty when nothing does.
  std::string planFault;
  float startSeconds = 0;
  std::string startTime;

  // The mode toggles, each +1 or -1 (see function_keys.h).
  int16_t routeMode = 1;     // -1 great circle, +1 rhumb
  int16_t alertMode = 1;     // -1 alerts on, +1 off
  int16_t optimiseMode = 1;  // -1 altitude optimisation on, +1 off
  int16_t windsMode = 1;     // +1 stored winds used, -1 not
  bool alertFilesPresent = false;

  AircraftPerformance performance;
  int16_t maxWaypoints = 20;
  int menuChoice = kMenuNone;  // the item being run
  bool menuShown = false;      // start-up is over

  SignIn signIn;
  StationSettings settings;
  int navaidCount = 0;  // sizes the navaid identifier list
  LastPlan lastPlan;

  // The print-out in progress, for the stop's form feed (ActivePrintout).
  Printer* printer = nullptr;
};

extern PlannerRun g_run;

// Program entry: a fresh run state.
void resetPlannerRun();

// A run with preset answers is not interactive; several steps switch it to
// interactive mode when the pilot must answer.
inline bool interactiveMode() { return !g_run.externalRequest; }
inline void switchToInteractive() { g_run.externalRequest = false; }

// A request from the command line runs with nobody at the keyboard: no step
// waits for a key, every prompt takes its default answer, and a request that
// cannot be planned ends the program with a failure.
inline bool unattendedRequest() { return g_run.externalRequest && !g_run.fromPaste; }

// Called when a navigation log has been written: the plan is shown at the
// menu and the run will be logged.
void recordComputedPlan(const LastPlan& plan);

// Marks a print-out in progress for the stop key's form feed; declare it
// after the Printer so that it is cleared before the Printer goes.
struct ActivePrintout {
  explicit ActivePrintout(Printer& printer) { g_run.printer = &printer; }
  ~ActivePrintout() { g_run.printer = nullptr; }
  ActivePrintout(const ActivePrintout&) = delete;
  ActivePrintout& operator=(const ActivePrintout&) = delete;
};

// The plan route text of the usage log: "DEP to DEST", or the first 35
// characters of the route line when the plan has no departure text.
std::string planRouteText(const LastPlan& plan);

}  // namespace wd
