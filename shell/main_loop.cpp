#include "shell/main_loop.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/programs.h"
#include "common/station_files.h"
#include "common/station_state.h"
#include "navdb/navaid_list.h"
#include "shell/alarm.h"
#include "shell/load_program.h"
#include "shell/main_menu.h"
#include "shell/sign_in.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"
#include "shell/winds/winds_status.h"

namespace wd {
namespace {

bool helpHour(const std::string& zuluTime) {
  std::string h = left(zuluTime, 2);
  return h == "14" || h == "20" || h == " 2" || h == " 8";
}

struct StartFailure {
  std::string file;
  int error;
};

// One station file of the start. A failure is kept for the error box and
// the start goes on, so that one bad file costs only what it holds.
template <typename Read>
void readOnItsOwn(std::vector<StartFailure>& failures, std::string_view file, Read read) {
  try {
    read();
  } catch (const RuntimeError& e) {
    failures.push_back({std::string(file), e.number()});
  }
}

}  // namespace

void readStartState() {
  ShellState& s = shell();
  std::vector<StartFailure> failures;
  readOnItsOwn(failures, shownName(kOmniMag), [&] { s.navaidCount = static_cast<int16_t>(readNavaidCount()); });
  readOnItsOwn(failures, kLastRunFile, [&] {
    LastRun run = readLastRun();
    s.lastEndTime = run.endTime;
    s.lastStartTime = run.startTime;
    s.pilotName = run.pilotName;
    s.certificate = run.certificate;
    s.lastDate = run.date;
    s.lastRoute = run.route;
    s.tailNumber = run.tail;
    s.totalMinutes = totalMinutesText(run.endSeconds, run.startSeconds);
  });
  readOnItsOwn(failures, fuelBurnFileName(s.tailNumber), readFuelBurn);

  readOnItsOwn(failures, kZuluFile, [&] { s.zuluOffset = readZuluOffset(); });
  computeZuluTime();
  color(7, 0);
  s.statusMessage.clear();
  readOnItsOwn(failures, kSettingsFile, [&] {
    s.settings = readSettings();
    s.settingsLoaded = true;
  });
  readOnItsOwn(failures, kWindsFile, loadWindsStatus);

  // Each failure in its own box, named by its file.
  for (const StartFailure& f : failures) {
    s.activityTitle = f.file;
    handleError(f.error);
  }
  s.activityTitle.clear();
  s.errorText.clear();
  flushKeyboard();
}

void runHelpScreen(bool mustBeInstalled) {
  disarmKeys();
  // In the help hours nobody asked for it: a missing help screen is no help
  // screen, not a box that would hold the desk until someone comes.
  if (mustBeInstalled)
    runInstalled("HELPSCRN", true);
  else
    runAndWait("HELPSCRN");
  color(7, 0);
  drawBanner();
  armKeys();
}

void showIdleScreen() {
  ShellState& s = shell();
  color(7, 0);
  cls();
  armKeys();
  for (int half = 0; half < 2; ++half) {
    staleCheck();
    if (s.statusMessage.find(kStaleMessage) != std::string::npos) warble(6);
    for (int tick = 0; tick < 15; ++tick) {
      staleCheck();
      s.statusShown = s.statusMessage;
      statusTicksFor(3);
      cycleKeyBarColour();
      drawBanner();
      setKeyLabels();
    }
  }
}

void mainLoop() {
  for (bool first = true;; first = false) {
    if (!first && shell().alarmTime.empty() && helpHour(shell().zuluTime)) runHelpScreen(false);
    showIdleScreen();
    showMainMenu();
  }
}

constexpr double kErrorBoxSeconds = 600;
constexpr double kUnattendedBoxSeconds = 5;

void handleError(int errorNumber, std::string_view detail, bool attended) {
  ShellState& s = shell();
  s.errorText = s.activityTitle;
  s.alarmVendor.clear();
  s.alarmTime.clear();
  s.alarmNote.clear();
  // Nothing is armed any more, so nothing is announced; an alarm that has
  // just failed still says so.
  if (s.alarmLine != kAlarmFailedText) s.alarmLine.clear();
  switch (errorNumber) {
    case kFileNotFound: s.errorText = s.activityTitle + " not installed"; break;
    case kPathNotFound: s.errorText = s.activityTitle + " NOT LOADED"; break;
    case kBadRecordNumber: s.errorText = "WEATHER STATION NOT LOADED"; break;
    case kDiskNotReady: s.errorText = "Disk not ready"; break;
    case kDeviceTimeout:
    case kDeviceFault: s.errorText = " Turn Printer ON "; break;
    default: break;
  }
  // An unattended run has no activity title: the box names what failed.
  const std::string what = shownName(detail);
  const bool titled = errorNumber == kFileNotFound || errorNumber == kPathNotFound;
  if (!titled && !what.empty() && s.errorText.find(what) == std::string::npos)
    s.errorText += (s.errorText.empty() ? "" : " ") + what;
  if (s.errorText.empty() && errorNumber != 0) s.errorText = errorMessage(errorNumber);
  const std::string prompt = " \x11\x11\x11Press\x10\x10\x10 [Any key] ";
  const size_t room = 76 - prompt.size();
  std::string text = s.errorText.size() > room ? s.errorText.substr(0, room) : s.errorText;
  color(12, 0);
  drawBox(2, 78, 1, 16, 6000);
  cursor(false);
  locate(17, 3);
  color(17, 7);
  print(padRight(std::string(std::min<size_t>(12, room - text.size()), ' ') + text + prompt, 76));
  flushKeyboard();
  // An unattended desk must go back to its schedule: the box gives up as the
  // prompts do.
  if (attended)
    waitKey(kErrorBoxSeconds);
  else
    sleepSeconds(kUnattendedBoxSeconds);
  if (errorNumber == kOutOfMemory) replaceProgram("ZAROR");
  warble(6);
  s.activityTitle.clear();
  s.errorText.clear();
  flushKeyboard();
}

}  // namespace wd
