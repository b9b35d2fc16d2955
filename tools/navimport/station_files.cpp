/*
 * Prepares a station directory's settings files and reads the machine's clock and time zone for
 * them. writeStationFiles checks the caller's fields, rewrites the settings record, then creates
 * each of the other files when it is missing. Those files get their values from the setup or from
 * fixed defaults, and the GUEST sign-in feeds both the ID file and the last-run record.
 */
#include "tools/navimport/station_files.h"
#include "common/station_files.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "common/numbers.h"
#include "common/station_path.h"
#include "common/station_state.h"
#include "common/text_file.h"

namespace wd::navimport {
namespace {

constexpr const char* kDefaultName = "WINGDESK STATION";

// A small single's cruise until the pilot changes it at menu G.
constexpr const char* kTrueAirspeed = "120";
constexpr const char* kInitialAltitude = "3000";
constexpr const char* kMaximumAltitude = "12000";

void writeFaaForm() {
  TextOutput out(kFaaForm);
  // route, pilot, certificate, tail, departure, destination, two cities,
  // highest altitude, time enroute, speed, remark, initial altitude, field
  // 14, maximum altitude, the end marker.
  const std::string fields[16] = {
      "",    "", "", "", "", "", "", "", printForm(0), "", kTrueAirspeed, "", kInitialAltitude, "", kMaximumAltitude,
      "\x9f"};
  for (int i = 0; i < 16; ++i) {
    if (i) out.print(",");
    out.print(fields[i]);
  }
  out.endLine();
  out.close();
}

// Parts that sscanf can't read stay 0; "01:02:03" gives 3600 + 120 + 3 = 3723.
double secondsOf(const std::string& hhmmss) {
  int h = 0, m = 0, s = 0;
  std::sscanf(hhmmss.c_str(), "%d:%d:%d", &h, &m, &s);
  return h * 3600.0 + m * 60.0 + s;
}

}  // namespace

void localNow(std::string& date, std::string& time) {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char d[16], h[16];
  std::strftime(d, sizeof d, "%m-%d-%Y", &tm);
  std::strftime(h, sizeof h, "%H:%M:%S", &tm);
  date = d;
  time = h;
}

int machineZuluOffset() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm_gmtoff counts seconds east of UTC, so the sign flips: -21600 gives 6. A half hour rounds
  // away from zero, so +19800 gives -6.
  return static_cast<int>(std::lround(-static_cast<double>(tm.tm_gmtoff) / 3600));
}

void writeStationFiles(const StationSetup& setup) {
  // Both checks run before the first write, so a refused field leaves the station's files as they
  // were.
  if (!setup.name.empty()) checkRecordField(setup.name);
  checkRecordField(setup.navDate);

  StationSettings settings;
  if (fileExists(kSettingsFile)) {
    settings = readSettings();
  } else {
    // Set first, so that a name from the setup, applied below, replaces it.
    setSettingsField(settings, 4, kDefaultName);
  }
  setSettingsField(settings, 1, setup.navDate);
  if (!setup.name.empty()) setSettingsField(settings, 4, setup.name);
  writeSettings(settings, setup.date, setup.time);

  if (!fileExists(kZuluFile)) writeZuluOffset(static_cast<int16_t>(setup.zulu));
  if (!fileExists(kFaaForm)) writeFaaForm();
  SignIn guest{"GUEST", "NONE", "NONE"};
  if (!fileExists(kIdFile)) writeIdFile(guest);
  if (!fileExists(kLastRunFile)) {
    LastRun run;
    run.endSeconds = run.startSeconds = static_cast<float>(secondsOf(setup.time));
    run.endTime = run.startTime = setup.time;
    run.pilotName = guest.name;
    run.certificate = guest.certificate;
    run.date = setup.date;
    run.navDataDate = setup.navDate;
    run.settingsTime = setup.time;
    run.route = "NONE";
    run.tail = guest.tail;
    writeLastRun(run);
  }
}

}  // namespace wd::navimport
