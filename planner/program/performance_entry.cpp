/*
 * Shows and changes the performance values in g_run.performance. Prompts and answers share the
 * box's single value row, so the box is drawn again once the questions are done. An empty answer
 * keeps the old value and moves on to the next question.
 */
#include "planner/program/performance_entry.h"

#include <optional>
#include <string>

#include "common/console.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "planner/log/fuel_burn.h"
#include "planner/program/menu_screen.h"
#include "planner/program/settings.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr int kRow = 3;
constexpr int kTextCol = 43;
constexpr int kAnswerCol = 68;
constexpr int kBoxInside = 38;

// Blanks columns 42 to 79, between the borders, so nothing of a longer earlier text remains.
void clearValueRow() { showAt(kRow, 42, std::string(kBoxInside, ' '), 11, 0); }

// The answer to a prompt as a number; nothing for an empty answer. A
// negative number asks again.
std::optional<double> ask(std::string_view prompt) {
  if (unattendedRequest()) return std::nullopt;  // nobody to answer: the value stays
  for (;;) {
    clearValueRow();
    showAt(kRow, kTextCol, prompt, 14, 0);
    color(15, 0);
    locate(kRow, kAnswerCol);
    cursor(true);
    std::string answer = trimRight(trimLeft(lineInput(5)));
    cursor(false);
    color(7, 0);
    if (answer.empty()) return std::nullopt;
    double v = val(answer);
    if (v >= 0) return v;
  }
}

void askAltitude(std::string_view prompt, std::string& text, int16_t& value) {
  std::optional<double> feet = ask(prompt);
  if (!feet) return;
  value = altitudeHundreds(*feet);
  // The text must agree with a capped value: 60000 feet with a value of 530 is shown as 53000, not
  // as typed.
  text = value == 530 && *feet * 0.01 > 530 ? "53000" : decimalForm(static_cast<float>(*feet));
}

}  // namespace

void drawPerformanceBox() {
  drawMenuFrame(Box{2, 4, 41, 41 + kBoxInside + 1});
  const AircraftPerformance& p = g_run.performance;
  std::string values = p.trueAirspeedText + "kts_" + p.initialAltitudeText + cp437("┌─┘") +
                       p.maximumAltitudeText + "'msl \xae" + printForm(p.fuelOnBoard) + "lbs";
  // Cut to 37 characters: from column 43 the text ends at column 79, just before the right border.
  showAt(kRow, kTextCol, left(values, kBoxInside - 1), 14, 0);
}

void performanceEntry() {
  AircraftPerformance& p = g_run.performance;
  drawPerformanceBox();
  for (;;) {
    std::optional<double> knots = ask("KTAS @ sl (Std):");
    if (!knots) break;
    // Asks again above 2000; 2000 itself is accepted. Neither the number nor its text has changed
    // yet.
    if (*knots > 2000) continue;
    p.trueAirspeed = cint(*knots);
    p.trueAirspeedText = decimalForm(static_cast<float>(*knots));
    break;
  }
  askAltitude("INITIAL FIX ALT (msl):", p.initialAltitudeText, p.initialAltitude);
  askAltitude("MAXIMUM ALT (msl):", p.maximumAltitudeText, p.maximumAltitude);
  if (fuelBurnDataExist()) {
    if (std::optional<double> pounds = ask("LBS FUEL ON BOARD:")) {
      p.fuelOnBoard = static_cast<float>(*pounds);
      // Must follow the store, so that the state is computed from the new fuel.
      recomputeFuelState();
    }
  }
  drawPerformanceBox();
}

}  // namespace wd
