#include "standins/standin.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/frame.h"
#include "common/numbers.h"
#include "common/programs.h"
#include "common/station_state.h"

namespace wd {
namespace {

// Names must be in capitals here, because findStandIn raises only the name it is given.
constexpr StandIn kStandIns[] = {
    {"NAVTLU", "the navaid search program", "F1 SEARCH at the shell", false, 0},
    {"IXSCTN", "the locator program", "F5 LOCATE at the shell (or ZAROR 5)", false, 0},
    // The shell runs it unattended: it must hand the desk back by itself.
    {"HELPSCRN", "the help screen of the help hours", "the shell during the help hours (or ZAROR 1)", false,
     60},
    {"WB", "the weight-and-balance program", "F2 W&B at the shell, after the sign-in", true, 0},
    {"Q", "the station's audit program", "F8 AUDIT at the shell", true, 0},
    {"AIRPORT", "the airport and billboard directory", "F6 AIRPRT at the shell", true, 0},
    {"PONDO", "the weight-and-load program", "F7 PONDO at the shell", false, 0},
    {"S", "the additional automatic routes program", "menu I and the Additional choice of the planner", false, 0},
};

// Pads to columns 5 to 76, so a short text also wipes a longer one left in the row.
void line(int row, const std::string& text) { printAt(row, 5, padRight(text, 72)); }

}  // namespace

// The pointer leads into the static table: it stays valid, and one name gives the same pointer in
// either case.
const StandIn* findStandIn(std::string_view name) {
  for (const StandIn& s : kStandIns)
    if (upper(name) == s.name) return &s;
  return nullptr;
}

void drawStandInScreen(const StandIn& s, const std::string& commandTail) {
  color(15, 1);
  cls();
  cursor(false);
  drawFrame(Box{2, 22, 3, 78});
  color(14, 1);
  line(3, std::string(s.name) + "  -  stand-in");
  color(15, 1);
  line(5, std::string("This program stands in for ") + s.standsFor + ",");
  line(6, "which is not part of this station. The station starts it from");
  line(7, std::string(s.startedBy) + ".");
  line(9, "Command line: " + std::string(s.name) + (commandTail.empty() ? "" : " " + commandTail));
}

int runStandIn(const StandIn& s, const std::string& commandTail) {
  if (std::string_view(s.name) == "PONDO") return pondoMain(commandTail);
  if (std::string_view(s.name) == "S") return alternateRoutesMain(commandTail);
  drawStandInScreen(s, commandTail);
  if (std::string_view(s.name) == "WB") {
    // The shell signs the pilot in before it hands over.
    try {
      // A RuntimeError here changes only the text of row 11; WB still waits for its key and goes
      // on to ZAROR.
      SignIn id = readIdFile();
      line(11, "Signed in: " + id.name + " / " + id.certificate + " / " + id.tail);
    } catch (const RuntimeError&) {
      line(11, "No sign-in record (ID.ING) in the station directory.");
    }
  }
  color(14, 1);
  if (s.returnsAfter > 0)
    line(20, "Press any key to return; it returns by itself after a minute.");
  else
    line(20, s.replacesShell ? "Press any key to go back to the station shell." : "Press any key to return.");
  // Drops keys typed earlier, which would otherwise end the wait before the screen could be read.
  flushKeyboard();
  // HELPSCRN waits at most 60 seconds; a returnsAfter of 0 becomes -1, a wait without limit.
  waitKey(s.returnsAfter > 0 ? s.returnsAfter : -1);
  if (s.replacesShell) replaceProgram("ZAROR");
  return 0;
}

}  // namespace wd
