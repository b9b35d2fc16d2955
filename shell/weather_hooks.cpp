#include "shell/weather_hooks.h"

#include "shell/dial/directory_screen.h"
#include "shell/winds/winds_filing.h"
#include "shell/main_menu.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"

namespace wd {

void weatherPreamble() {
  ShellState& s = shell();
  s.statusMessage.clear();
  disarmKeys();
  // The identifier list is read afresh when needed: the database may have
  // been reloaded since.
  s.navaids = {};
  s.navaidsLoaded = false;
  s.servedAlarmVendor = "\xfe";
  s.windsFromEntry = false;
  computeZuluTime();
}

bool windsAloftActivity(std::string_view preselectedEntry) {
  ShellState& s = shell();
  weatherPreamble();
  s.dialMode = "0";
  if (!preselectedEntry.empty()) {
    s.servedAlarmVendor = std::string(preselectedEntry);
    s.alarmVendor.clear();
  }
  runDirectory({}, std::string(preselectedEntry));
  fileWinds();
  // The filing says so on the status line when the capture held nothing.
  bool filed = s.windsFetched && s.statusMessage != kWindsNotReceived;
  endActivity();
  return filed;
}

}  // namespace wd
