/*
 * Turns a finished run into two records: the last-run record and one line appended to the account
 * file. Both draw on the shared run state, so a plan must have been recorded there first. Free
 * texts pass through the field cleaner before they are stored. The logged flag makes a repeated
 * call do nothing until another plan is recorded.
 */
#include "planner/usage_log.h"

#include "common/console.h"
#include "common/numbers.h"
#include "common/station_state.h"
#include "common/text_file.h"
#include "planner/run_state.h"

namespace wd {

int minutesUsed(float startSeconds, float nowSeconds) {
  double now = nowSeconds;
  // A clock that reads less than at the start has passed midnight. From 86000 to 400 the end
  // becomes 86800, the difference 800, and 800 / 60 gives 13, plus 1 is 14. At most one day is
  // added.
  if (now < startSeconds) now += 86400;
  return intDiv(roundHalfEven(now - startSeconds), 60) + 1;
}

std::string recordText(std::string_view text) {
  std::string out(text);
  // Replaced one for one, so the length stays. 0x1A is the DOS end-of-file mark, which a text
  // reader may take for the end of the file.
  for (char& c : out)
    if (c == ',' || c == '\r' || c == '\n' || c == '\x1a') c = ' ';
  return out;
}

void writeUsageLog() {
  if (!g_run.planComputed || g_run.usageLogged) return;
  cls();
  sound(200, 2);

  const StationSettings& settings = g_run.settings;
  const SignIn& pilot = g_run.signIn;
  float nowSeconds = timer();
  std::string date = dateText();
  std::string route = recordText(planRouteText(g_run.lastPlan));

  LastRun last;
  last.endSeconds = nowSeconds;
  last.startSeconds = g_run.startSeconds;
  last.endTime = timeText();
  last.startTime = g_run.startTime;
  last.pilotName = recordText(pilot.name);
  last.certificate = recordText(pilot.certificate);
  last.date = date;
  last.navDataDate = recordText(settings.text[1]);
  last.settingsTime = recordText(settings.text[2]);
  last.route = route;
  last.tail = recordText(pilot.tail);
  last.settingsText6 = recordText(settings.text[5]);
  last.settingsText7 = recordText(settings.text[6]);
  writeLastRun(last);

  const std::string fields[] = {
      last.pilotName, last.certificate, date, last.navDataDate, last.settingsTime, last.settingsText6,
      numberText(static_cast<float>(minutesUsed(g_run.startSeconds, nowSeconds))), g_run.startTime,
      recordText(g_run.commandLine), last.settingsText7, route, last.tail};
  TextOutput account(kAccountFile, TextOutput::Mode::kAppend);
  for (size_t i = 0; i < std::size(fields); ++i) {
    if (i > 0) account.print(",");
    account.print(fields[i]);
  }
  account.endLine();
  account.close();
  // Set after both writes, so one that throws leaves the run still to be logged.
  g_run.usageLogged = true;
}

}  // namespace wd
