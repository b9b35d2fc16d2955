/*
 * Carries an enroute briefing from the flight plan to the finished capture. The plan is listed on
 * screen while its identifiers go to the route file, then the directory runs in weather mode and
 * may place the call. Afterwards the capture is closed with the route and the call's details, but
 * only if it holds something. The route text returned by the first step is passed to both later
 * ones.
 */
#include <string>

#include "common/console.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"
#include "shell/dial/directory_screen.h"
#include "shell/main_menu.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"
#include "shell/weather_hooks.h"
#include "winds/capture_files.h"

namespace wd {
namespace {

constexpr double kRouteListingSeconds = 15;

bool captureHoldsSomething() { return fileExists(kWeatherCapture) && fileLength(kWeatherCapture) > 0; }

// Appending makes the file non-empty, so captureHoldsSomething must be asked before this runs. The
// time is computed first because the block written here and the caller's status message both use
// it.
void closeCapture(const std::string& routeText) {
  ShellState& s = shell();
  computeZuluTime();
  TextOutput out(kWeatherCapture, TextOutput::Mode::kAppend);
  out.printLine(".");
  out.printLine(std::string(79, '='));
  out.printLine("Above weather for route:\x8f" + routeText + "\x92");
  appendDisconnectBlock(out, dateText(), timeText(), s.zuluTime, s.calledEntryName);
  out.close();
}

}  // namespace

std::string showPlanAndWriteRoute() {
  ShellState& s = shell();
  TextInput plan(kPlanOmniFile);
  std::string route = plan.eof() ? std::string() : plan.readField();
  color(10, 0);
  drawBox(22, 56, 9, 4, 50);
  TextOutput zulu(kRouteWeatherFile);
  // These three lines are the header that routeIdentifiers skips; one more or less would shift the
  // identifiers it reads.
  zulu.printLine(s.zuluTime);
  zulu.printNumber(1).endLine();
  zulu.printLine(route);
  int n = 0;
  while (!plan.eof()) {
    std::string line = plan.readField();
    if (line.empty() || line[0] != '.') continue;
    ++n;
    std::string ident = mid(line, 2, 3);
    int row = 5 + (n - 1) % 9;
    int col = ((n - 1) / 9) % 2 ? 50 : 27;
    printAt(row, col, right(" " + std::to_string(n), 2) + ") " + ident + " " + mid(line, 66, 13));
    // The kind decides what reaches the route file: an airport is written with the four characters
    // from position 67 instead of the three from position 2. Waypoints and names starting with #
    // are listed on screen but not written, though they still count in n.
    std::string kind = mid(line, 15, 3);
    if (kind == "apt")
      ident = mid(line, 67, 4);
    else if (kind == "way" || mid(line, 2, 1) == "#")
      continue;
    zulu.printLine(trimRight(ident));
  }
  zulu.close();
  return route;
}

bool enrouteWeatherActivity(std::string_view preselectedEntry) {
  ShellState& s = shell();
  weatherPreamble();
  s.activityTitle = framedTitle(" ENROUTE  PLAN ");
  drawMenuFrame();
  clearRow24();
  std::string route = showPlanAndWriteRoute();
  s.activityTitle.clear();
  // Must be set before the directory runs: mode "1" makes a call write the request list and clear
  // the old weather capture.
  s.dialMode = "1";
  // The pilot reads the route before the directory covers it; a key goes on
  // at once, and is the directory's first.
  std::string typed = preselectedEntry.empty() ? waitKey(kRouteListingSeconds) : std::string();
  runDirectory(route, std::string(preselectedEntry), typed);
  color(2, 0);
  cls();
  drawBanner();
  bool filed = false;
  if (s.windsFetched) {
    // A call that brought nothing is not announced as a briefing.
    filed = captureHoldsSomething();
    if (filed) {
      closeCapture(route);
      s.statusMessage = "Enroute Weather @" + s.zuluTime;
    } else {
      s.statusMessage = kWeatherNotReceived;
    }
  }
  // Opened without append and closed with nothing written, so the requests of this call do not
  // stay behind.
  TextOutput(kWeatherRequestFile).close();
  endActivity();
  return filed;
}

}  // namespace wd
