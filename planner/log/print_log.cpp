/*
 * Merges two stored files into one print-out: PLAN is read line by line, and a line that starts
 * with the condensed-on code takes the next field of FUEL and is rearranged around it, while other
 * lines pass unchanged. The files stay in step only by this count, so one field must be read for
 * each such line, known fuel or not. The last figure is carried along to mark repeats.
 */
#include "planner/log/print_log.h"

#include <cmath>

#include "common/console.h"
#include "common/numbers.h"
#include "common/printer.h"
#include "common/station_files.h"
#include "common/text_file.h"
#include "planner/function_keys.h"
#include "planner/log/fix_line.h"
#include "planner/run_state.h"

namespace wd {

std::string fuelColumn(float fuel, float& lastFuel) {
  // The integer part as the trip summary and the warning take it: below
  // zero the column must not show more fuel than they do.
  std::string text =
      fuel == lastFuel ? std::string(6, '_') : numberField(static_cast<long>(std::floor(fuel)), 6);
  // Kept unrounded: 85.6 followed by 85.2 is no repeat and prints 85 twice.
  lastFuel = fuel;
  return text;
}

std::string printedFixLine(const std::string& line, const std::string& fuelText) {
  long shift = line.size() >= 26 && line[25] == kMarkDoubleOff ? 0 : 7;
  // The pieces cover each character once, for a navaid 1-34, 81-86, 35-65, 66-80 and 87 on, so
  // nothing is lost in the move.
  return mid(line, 1, 34 + shift) + mid(line, 81 + shift, 6) + mid(line, 35 + shift, 31) + "___|" +
         mid(line, 66 + shift, 15) + fuelText + "|" + mid(line, 87 + shift);
}

void printStoredLog() {
  Printer printer(g_run.printerDevice);
  ActivePrintout printing(printer);
  KeySetScope keys(KeySet::kStopOnly);
  color(11, 0);
  printAt(1, 1, "[PRINTING]");
  color(7, 0);
  TextInput fuel(kFuelFile);
  TextInput plan(kPlanFile);
  float lastFuel = 0;
  while (!plan.eof()) {
    pollEvents();  // F10 stops the print-out

    std::string line = plan.readLine();
    if (!line.empty() && line[0] == kCondensedOn) {
      // No fuel is known after a leg that could not be flown.
      std::string stored = fuel.readField();
      // A blank field leaves lastFuel alone, so the next figure is compared with the last known
      // one.
      std::string column =
          trimRight(stored).empty() ? std::string(6, ' ') : fuelColumn(static_cast<float>(val(stored)), lastFuel);
      line = printedFixLine(line, column);
    }
    printer.writeLine(line);
  }
  printer.writeLine("SYMBOLS:");
  printer.writeLine("\x8f*=MOCA +=MCA ^=MAA #=MRA   Altitude Restricts MEA/MOCA...= msl x 100' to next wp");
  printer.writeLine("\x8f+=TWEB/HIWAS #=DME Xsctn  SEG= nm to next waypoint   VR = Min Vert Rte req x 10fpm");
  // The literal is split after \x8f because the a of avg would be read as another hex digit.
  printer.writeLine(
      "\x8f" "avg = Avg GSPD last leg with climb/descent    `x'= Req flight path angle > 9.35 deg or 1000ft/nm   "
      "`y'= MEA alert");
  printer.write(std::string(1, kCondensedOff));
  printer.writeLine(std::string(79, '-'));
  printer.write(std::string(1, kDoubleWidthOn) + "CHK WEATHER CHARTS MANUALS AFDS...W&B!" + kFormFeed);
  printer.close();
}

}  // namespace wd
