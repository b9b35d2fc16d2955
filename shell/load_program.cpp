#include "shell/load_program.h"

#include "common/console.h"
#include "common/numbers.h"
#include "common/programs.h"
#include "common/station_path.h"
#include "common/text_file.h"
#include "shell/main_menu.h"
#include "shell/sign_in.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"

namespace wd {

std::string fuelBurnFileName(const std::string& tailNumber) {
  std::string stem = left(tailNumber, 8);
  return tailNumberAllowed(stem) ? stem + ".FB" : std::string();
}

void runLoadProgram() {
  ShellState& s = shell();
  clearRow24();
  disarmKeys();
  drawLastBox(14, 6);
  color(14, 4);
  // The tail number goes on PONDO's command line and names its file, so a
  // reply that could not name one is refused, and so is keeping a current
  // tail number that cannot.
  for (;;) {
    clearRow(1);
    print("A/C TAIL No.(\xe1lank=no change) :");
    cursor(true);
    std::string reply = lineInput(static_cast<size_t>(80 - cursorCol()));
    cursor(false);
    if (!reply.empty() && tailNumberAllowed(reply)) {
      s.tailNumber = upper(left(reply, 8));
      break;
    }
    if (reply.empty() && !fuelBurnFileName(s.tailNumber).empty()) break;
    beep();
  }
  runAndWait("PONDO " + s.tailNumber);
  armKeys();
}

void readFuelBurn() {
  ShellState& s = shell();
  if (!s.fuelBurnPending) return;
  s.fuelBurnPending = false;
  s.aircraftType = kNoFuelBurnText;
  std::string name = fuelBurnFileName(s.tailNumber);
  if (name.empty()) return;
  TextOutput(name, TextOutput::Mode::kAppend).close();  // creates an empty one
  if (fileLength(name) <= 75) return;
  TextInput in(name);
  std::string f[5];
  for (std::string& field : f) field = in.readField();
  s.aircraftType = f[2] + " " + f[1] + " " + f[3] + f[4];
}

}  // namespace wd
