// The PONDO stand-in: the aircraft's figures in, its fuel-burn record out,
// in the layout the planner's fuel code and the shell's LAST box read.
#include <cstdlib>
#include <vector>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"
#include "standins/standin.h"

namespace wd {
namespace {

bool tailNumberAllowed(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

bool isNumber(const std::string& text) {
  std::string t = trimLeft(trimRight(text));
  if (t.empty()) return false;
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return end && *end == '\0';
}

struct Question {
  const char* label;
  std::string value;  // the default, then the answer
  bool number;
};

// Asks each question on its own row; Enter keeps the value shown. A text
// must not hold a comma or a quote (it is a field of a comma-separated
// record), a number must be one.
void ask(std::vector<Question>& questions) {
  int row = 9;
  for (Question& q : questions) {
    for (;;) {
      color(15, 1);
      printAt(row, 5, padRight(std::string(q.label) + " [" + q.value + "] ", 44));
      print(std::string(28, ' '));
      locate(row, 49);
      cursor(true);
      std::string reply = lineInput(28);
      cursor(false);
      if (reply.empty()) break;
      bool ok = q.number ? isNumber(reply)
                         : reply.find(',') == std::string::npos && reply.find('"') == std::string::npos;
      if (ok) {
        q.value = q.number ? trimLeft(trimRight(reply)) : reply;
        break;
      }
      beep();
    }
    ++row;
  }
}

float number(const Question& q) { return static_cast<float>(val(q.value)); }

}  // namespace

int pondoMain(const std::string& commandTail) {
  const StandIn& me = *findStandIn("PONDO");
  std::string argument = upper(trimLeft(trimRight(commandTail)));
  std::string tail = left(argument, 8);
  drawStandInScreen(me, commandTail);
  if (!tailNumberAllowed(argument)) {
    color(14, 1);
    printAt(11, 5, "A tail number of letters, digits and \"-\" is needed; nothing was written.");
    printAt(20, 5, "Press any key to return.");
    waitKey();
    return 1;
  }
  printAt(8, 5, padRight("Aircraft " + tail + ": its figures for the planner; Enter keeps [the value].", 72));
  std::vector<Question> q = {
      {"Make", "CESSNA", false},
      {"Model", "SKYHAWK", false},
      {"Type designator", "C172", false},
      {"Equipment suffix", "/U", false},
      {"Weight without fuel, lb", "1900", true},
      {"Taxi burn, lb", "7", true},
      {"Fuel on board, lb", "318", true},
      {"Climb burn, lb/h", "60", true},
      {"Cruise burn, lb/h", "50", true},
      {"Climb time per deg C above standard", "0", true},
      {"Climb time slope per lb of weight", "0", true},
      {"Climb time constant", "0", true},
  };
  ask(q);

  // Fields 9 to 11: the planner takes the climb burn as 9 less 10 and the
  // cruise burn as 11 less 9.
  float climb = number(q[7]), cruise = number(q[8]);
  std::vector<std::string> fields = {tail, q[1].value, q[0].value, q[2].value, q[3].value};
  std::vector<float> numbers = {number(q[4]), static_cast<float>(cint(number(q[5]))),
                                number(q[6]), climb, 0, climb + cruise, number(q[9]),
                                0, 0, 0, 0, 0, 0, number(q[10]), number(q[11])};
  std::string record;
  for (const std::string& f : fields) record += f + ",";
  for (size_t i = 0; i < numbers.size(); ++i) record += (i ? "," : "") + printForm(numbers[i]);
  // A record of 75 bytes or less counts as none; short answers are padded.
  if (record.size() < 76) record += std::string(76 - record.size(), ' ');
  TextOutput out(tail + kFuelBurnExtension);
  out.printLine(record);
  out.close();

  color(14, 1);
  printAt(21, 5, padRight("Written " + tail + kFuelBurnExtension + ". Press any key to return.", 72));
  flushKeyboard();
  waitKey();
  return 0;
}

}  // namespace wd
