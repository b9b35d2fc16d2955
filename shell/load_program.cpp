#include "shell/load_program.h"

#include "common/console.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"
#include "shell/main_menu.h"
#include "shell/state/row1_prompt.h"
#include "shell/sign_in.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"

namespace wd {

std::string fuelBurnFileName(const std::string& tailNumber) {
  std::string stem = left(tailNumber, 8);
  return tailNumberAllowed(stem) ? stem + kFuelBurnExtension : std::string();
}

void runLoadProgram() {
  ShellState& s = shell();
  clearRow24();
  disarmKeys();
  drawLastBox(14, 6);
  color(14, 4);
  // The tail number goes on PONDO's command line and names its file, so a
  // reply that could not name one is refused. An empty reply keeps the
  // current one; when that cannot name a file either, or nobody answers,
  // F7 is left without running PONDO.
  std::optional<std::string> reply = askOnRow1("A/C TAIL No.(\xe1lank=no change) :", [](std::string_view r) {
    return r.empty() || tailNumberAllowed(r);
  });
  if (reply && !reply->empty()) s.tailNumber = upper(left(*reply, 8));
  if (reply && !fuelBurnFileName(s.tailNumber).empty()) runInstalled("PONDO " + s.tailNumber, true);
  armKeys();
}

void readFuelBurn() {
  ShellState& s = shell();
  if (!s.fuelBurnPending) return;
  s.fuelBurnPending = false;
  std::string name = fuelBurnFileName(s.tailNumber);
  if (name.empty()) {
    s.aircraftType = kNoFuelBurnText;
    return;
  }
  TextOutput(name, TextOutput::Mode::kAppend).close();  // creates an empty one
  if (fileLength(name) <= 75) {
    s.aircraftType = kNoFuelBurnText;
    return;
  }
  // A file that cannot be read leaves no type text rather than a made-up one.
  TextInput in(name);
  std::string f[5];
  for (std::string& field : f) field = in.readField();
  s.aircraftType = f[2] + " " + f[1] + " " + f[3] + f[4];
}

}  // namespace wd
