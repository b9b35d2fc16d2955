/*
 * Keeps the age and source of the stored winds in step between the table's header record, the
 * status text and the refresh due time in the shell state. Start-up rebuilds the text and due time
 * from the header, or scrubs when its source code is unknown. Status ticks compare the clock with
 * the due time, and a scrub writes a new header and sets the due time six hours on.
 */
#include "shell/winds/winds_status.h"

#include "common/console.h"
#include "common/numbers.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"
#include "shell/winds/winds_filing.h"
#include "winds/bulletin_valid.h"
#include "winds/capture_files.h"
#include "winds/winds_store.h"

namespace wd {
namespace {

// The due time is six hours after a day and hour; past 23 it runs into the
// next day, which may lie past the month's end.
void setDueFrom(double day, double hour) {
  ShellState& s = shell();
  s.refreshDueDay = static_cast<int>(roundHalfEven(day));
  s.refreshDueHour = static_cast<int>(roundHalfEven(hour + 6));
  // Hour 20 on the 31st gives 26, so the due time becomes hour 2 on day 32; refreshDue allows for
  // such a day.
  if (s.refreshDueHour > 23) {
    s.refreshDueHour -= 24;
    s.refreshDueDay += 1;
  }
}

}  // namespace

std::string windsSourceText(std::string_view code) {
  if (code == "S  ") return "Winds scrubbed";
  if (code == "R  ") return "Winds refreshed";
  if (code == "V  ") return "Vendor winds";
  if (code == "M  ") return "Manual winds";
  if (code == "D  ") return "DUAT winds";
  return {};
}

void loadWindsStatus() {
  ShellState& s = shell();
  WindsStore store;
  store.open();
  WindsSlot header = store.readRecord(1)[0];
  store.close();
  // The header's first nine bytes are read as a wind slot: in "20 10 V  " the direction is the
  // day, the speed the hour and the temperature the source code. The trailing blanks supply the
  // spacing of the status text.
  std::string text = windsSourceText(header.temperature);
  if (text.empty()) {
    color(7, 0);
    cls();
    scrubWinds();
    return;
  }
  s.windsStatusText = text + " on " + header.direction + "@ " + header.speed + "lcl";
  if (currentWindsNote().rfind(kExpiredWord, 0) == 0) s.windsStatusText += std::string(" ") + kExpiredWord;
  setDueFrom(val(header.direction), val(header.speed));
}

bool refreshDue(int day, int hour, int dueDay, int dueHour) {
  // Days are compared without months: a due day far ahead means the month
  // has turned.
  return day > dueDay || (day == dueDay && hour >= dueHour) || day < dueDay - 2;
}

void windsRefreshRule() {
  ShellState& s = shell();
  std::string z = left(s.zuluTime, 7);
  // Seven characters leave out the last digit of the seconds, so the match holds for ten seconds
  // and each tick within them scrubs again.
  if (z == " 0:00:0" || z == " 6:00:0" || z == "12:00:0" || z == "18:00:0") {
    scrubWinds();
    // scrubWinds leaves the keys disarmed, so they are armed again here.
    armKeys();
    return;
  }
  auto day = static_cast<int>(val(mid(dateText(), 4, 2)));
  auto hour = static_cast<int>(val(left(timeText(), 2)));
  if (refreshDue(day, hour, s.refreshDueDay, s.refreshDueHour)) {
    s.statusMessage = kRefreshMessage;
    s.needsScrub = true;
  }
}

void scrubWinds() {
  disarmKeys();
  sound(700, 5);
  computeZuluTime();
  for (const char* capture : {kWindsCapture, kWeatherCapture})
    rewriteCaptureScrubbed(capture, dateText(), timeText(), shell().zuluTime);
  sound(900, 2);
  color(30, 0);
  printAt(2, 3, padRight(" WIND SCRUB \xed\xc4\xd9 ", 75));
  color(7, 0);
  scrubWindsTable();
}

void setRefreshDue(std::string& dayText, std::string& hourText) {
  dayText = mid(dateText(), 4, 2);
  hourText = left(timeText(), 2);
  setDueFrom(val(dayText), val(hourText));
}

void scrubWindsTable() {
  ShellState& s = shell();
  std::string dd, hh;
  setRefreshDue(dd, hh);
  WindsStore store;
  store.open();
  store.blankAll(s.navaidCount, dd, hh);
  store.close();
  s.windsStatusText = "WINDS scrubbed on " + dd + " @ " + hh + " lcl";
  s.statusMessage.clear();
  sound(750, 5);
  s.needsScrub = false;
}

}  // namespace wd
