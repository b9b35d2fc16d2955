#include "planner/route/find_xsctn.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/console.h"
#include "common/cp437.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/screen.h"
#include "navdb/sphere.h"
#include "planner/messages.h"
#include "navdb/namedme.h"
#include "navdb/run_navaid_list.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr int kPromptRow = 5;
constexpr int kPromptCol = 20;
constexpr size_t kAnswerLength = 9;
constexpr size_t kMessageWidth = 79;  // row 1 up to the last column but one

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digits, then blanks only (a file's distance reads "25 "); at least one digit.
bool isNumberText(std::string_view text) {
  size_t digits = 0;
  while (digits < text.size() && isDigit(text[digits])) ++digits;
  return digits > 0 && text.find_first_not_of(' ', digits) == std::string_view::npos;
}

// RRRVVVDDD with a numeric radial and distance; anything else is asked again.
bool wellFormedAnswer(std::string_view answer) {
  return answer.size() == kAnswerLength && isNumberText(answer.substr(0, 3)) && isNumberText(answer.substr(6, 3));
}

// The fix cannot be used: the pilot is told and asked again; a request with
// nobody to ask gives up the plan with the message.
void notAvailable(std::string_view subject, bool toForm) {
  std::string message = std::string(subject) + " not available!";
  if (unattendedRequest()) abandonPlan(message, toForm);
  showMessageLine(padRight(message, kMessageWidth));
  switchToInteractive();
  strikeAnyKey();
}

void checkElement(int i) {
  if (i < 1 || i > kPlanSlots) raise(kSubscriptOutOfRange, "route element");
}

// The rows the define prompt covers, to put back once it is answered (a
// stop or an abandoned plan goes to the menu, which draws its own screen).
struct SavedRows {
  explicit SavedRows(std::array<int, 3> which) : rows(which) {
    for (size_t r = 0; r < rows.size(); ++r)
      for (int c = 1; c <= kCols; ++c) cells[r][static_cast<size_t>(c - 1)] = screen().at(rows[r], c);
  }
  void restore() const {
    for (size_t r = 0; r < rows.size(); ++r)
      for (int c = 1; c <= kCols; ++c) screen().at(rows[r], c) = cells[r][static_cast<size_t>(c - 1)];
    screen().dirty = true;
  }

  std::array<int, 3> rows;
  std::array<std::array<Cell, kCols>, 3> cells;
};

// The pilot's RadVorDme for a name not on file; empty when none is given,
// and in a command-line request, which nobody answers.
std::string askDefinition(const std::string& name) {
  if (unattendedRequest()) return {};
  SavedRows saved({1, kPromptRow, kPromptRow + 1});
  switchToInteractive();
  showMessageLine(padRight(cp437("►Enter Fix or modify Plan."), kMessageWidth));
  // The entry field sits under the header, its label to the left of it.
  const std::string label = "Define " + name + ":  ";
  const int fieldCol = kPromptCol;
  struct HideCursor {
    ~HideCursor() { cursor(false); }
  } hide;
  for (;;) {
    color(14, 0);
    printAt(kPromptRow, kPromptCol, "RadVorDme");
    printAt(kPromptRow + 1, fieldCol - static_cast<int>(label.size()), label + cp437("▒▒▒▓▓▓░░░"));
    color(15, 0);
    locate(kPromptRow + 1, fieldCol);
    cursor(true, 0, 7);
    std::string answer = upper(lineInput(kAnswerLength));
    color(7, 0);
    if (answer.empty() || wellFormedAnswer(answer)) {
      saved.restore();
      return answer;
    }
  }
}

std::string twoDigits(int i) { return padLeft(std::to_string(i), 2); }
std::string elementNumber(int i) { return std::to_string(10000 + i); }

// Frequency code and digit (4), "DMEfix", the position, the OMNI.MAG record
// (5), NNNNN, the elevation (4) and the distance text (3).
std::string dmeTail(const FixValues& fix, const PlacedNavaid& nav, int i) {
  return padRight(mid(nav.data.navaidText, 4, 4), 4) + "DMEfix" + padRight(fix.positionText, 13) +
         padLeft(std::to_string(nav.find.magRecord), 5) + elementNumber(i) + padRight(mid(nav.data.stationText, 3, 4), 4) +
         padRight(fix.dmeText, 3);
}

}  // namespace

void abandonPlan(std::string message, bool toForm) {
  setStatusMessage(std::move(message));
  throw PlanAbandoned{toForm};
}

std::string definedFixText(std::string_view answer) { return std::string(7, ' ') + padRight(answer, 9); }

std::string dmeEntryFixText(std::string_view entry) {
  std::string e = padRight(entry, 9);
  return std::string(7, ' ') + e.substr(3, 3) + e.substr(6, 3) + e.substr(0, 3);
}

bool usableFix(const FixValues& fix) {
  if (!fix.isDme()) return true;
  return fix.valid && isNumberText(fix.radialText) && isNumberText(fix.dmeText);
}

FixValues findXsctn(const Plan& plan, std::string_view typedName) {
  std::string name = padRight(typedName, 5);
  XsctnMatch match = scanXsctn(name);
  if (match.indexRecord > 0) {
    sound(static_cast<int>(std::min<long>(match.indexRecord + 100, 32767)), 1);
    FixValues fix = decodeFixText(name, match.fixText);
    if (usableFix(fix)) return fix;
    notAvailable(name, false);
  }
  if (plan.automaticRouting) abandonPlan("Unable to locate " + name);
  for (;;) {
    std::string answer = askDefinition(name);
    if (answer.empty()) abandonPlan("Unable to locate " + name);
    FixValues fix = decodeFixText(name, definedFixText(answer));
    if (usableFix(fix)) return fix;
    notAvailable(name, false);
  }
}

PlacedNavaid placeDme(Plan& plan, int i, FixValues& fix) {
  checkElement(i);
  const NavaidList& list = runNavaidList();
  PlacedNavaid nav;
  nav.find = findNavaid(list, fix.navaid);
  if (!nav.find.found) abandonPlan(fix.navaid + " missing");
  nav.data = readNavaid(list, nav.find);

  float lat = nav.data.latitude, lon = nav.data.longitude;
  int trueRadial = fix.radial;
  applyVar(nav.data.stationText, trueRadial, +1);
  destPoint(lon, lat, fix.dmeMetres, static_cast<float>(trueRadial));
  fix.radial = trueRadial;
  fix.position = {lat, lon};
  fix.positionText = latLonText(lon, lat);
  plan.latitude[static_cast<size_t>(i)] = lat;
  plan.longitude[static_cast<size_t>(i)] = lon;
  return nav;
}

void resolveIntersection(Plan& plan, int i) {
  checkElement(i);
  const auto at = static_cast<size_t>(i);
  const std::string typed = plan.entry[at];
  FixValues fix = findXsctn(plan, typed);
  plan.asEntered[at] = typed;
  if (fix.isDme()) {
    PlacedNavaid nav = placeDme(plan, i, fix);
    plan.variation[at] = variationText(nav.data.station);
    plan.entry[at] = "<" + fix.radialText + padRight(fix.navaid, 3) + dmeTail(fix, nav, i);
    addNameDme(plan.nameDmeStarted, fix, nav.data);
    return;
  }
  plan.latitude[at] = fix.position.latitude;
  plan.longitude[at] = fix.position.longitude;
  plan.entry[at] = "<" + fix.name + "   #" + twoDigits(i) + "...xlatlon" + fix.positionText + elementNumber(i);
}

void resolveDmeEntry(Plan& plan, int i) {
  checkElement(i);
  const auto at = static_cast<size_t>(i);
  const std::string typed = plan.entry[at];
  FixValues fix = decodeFixText("-dme-", dmeEntryFixText(typed));
  if (!fix.isDme() || !usableFix(fix)) {
    notAvailable(typed, true);
    throw PlanAbandoned{true};  // the pilot corrects the line on the form
  }
  PlacedNavaid nav = placeDme(plan, i, fix);
  plan.asEntered[at] = typed;
  plan.variation[at] = variationText(nav.data.station);
  plan.entry[at] = "<-dme-" + fix.radialText + padRight(fix.navaid, 3) + dmeTail(fix, nav, i);
  plan.currentNavaid = {padRight(nav.data.station.state, 2), padRight(nav.data.station.name, 10),
                        static_cast<int16_t>(nav.data.station.elevation), fix.dmeText, fix.dmeMetres};
  plan.dmeEntries = true;
  addNameDme(plan.nameDmeStarted, fix, nav.data);
}

}  // namespace wd
