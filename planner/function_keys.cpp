/*
 * Binds the planner's function keys in sets, gives each key its action and draws their labels. The
 * modes live in g_run as 1 or -1, while the current set, the flip action, the F6 label and the
 * bound keys are globals here. useKeySet replaces the set as a whole, and KeySetScope wraps it to
 * put the former set back. Toggles and label changes redraw the row only while a set is bound.
 */
#include "planner/function_keys.h"

#include <array>
#include <vector>

#include "common/console.h"
#include "common/errors.h"
#include "common/screen.h"
#include "common/station_path.h"
#include "navdb/alert_grid.h"
#include "planner/run_state.h"
#include "planner/stop.h"

namespace wd {
namespace {

constexpr int kLabelRow = 25;

KeySet g_keySet = KeySet::kNone;
std::function<void()> g_flip;
std::string g_flipLabel = " Flip ";
std::array<bool, 11> g_bound{};  // 1..10

void redrawIfBound() {
  if (g_keySet != KeySet::kNone) drawKeyLabels();
}

std::vector<int> keysOf(KeySet set) {
  switch (set) {
    case KeySet::kNone: return {};
    case KeySet::kTypedRoute: return {5, 6, 7, 8, 9, 10};
    case KeySet::kProcessing: return {5, 7, 10};
    case KeySet::kStopOnly: return {10};
  }
  return {};
}

std::function<void()> handlerOf(int key) {
  switch (key) {
    // g_flip is looked up when the key is pressed, so an empty action is simply skipped.
    case 5: return toggleWinds;
    case 6: return [] {
      if (g_flip) g_flip();
    };
    case 7: return toggleOptimise;
    case 8: return toggleAlerts;
    case 9: return toggleRouteMode;
    case 10: return [] { stopAction(); };
  }
  return {};
}

}  // namespace

void toggleWinds() {
  g_run.windsMode = static_cast<int16_t>(-g_run.windsMode);
  // The signs differ between the two modes: 1 means winds on but optimisation off, so this
  // assignment switches optimisation off.
  if (g_run.windsMode == 1) g_run.optimiseMode = 1;
  redrawIfBound();
}

void toggleOptimise() {
  g_run.optimiseMode = static_cast<int16_t>(-g_run.optimiseMode);
  if (g_run.optimiseMode == -1) g_run.windsMode = -1;
  redrawIfBound();
}

void toggleAlerts() {
  g_run.alertMode = static_cast<int16_t>(-g_run.alertMode);
  // The files are checked only when alerts go on; modeLabel then uses the stored answer until the
  // next toggle.
  g_run.alertFilesPresent = g_run.alertMode == -1 && alertFilesPresent();
  redrawIfBound();
}

void toggleRouteMode() {
  g_run.routeMode = static_cast<int16_t>(-g_run.routeMode);
  redrawIfBound();
}

// Each mode is preset to 1 so that its toggle ends at -1 whatever it held before. toggleOptimise
// also forces winds to -1, so winds must be preset again after it.
void initialToggles() {
  g_run.routeMode = 1;
  toggleRouteMode();
  g_run.alertMode = 1;
  toggleAlerts();
  g_run.optimiseMode = 1;
  toggleOptimise();
  g_run.windsMode = 1;
  toggleWinds();
}

bool alertFilesPresent() { return alertGridsUsable(); }

std::string modeLabel(int key) {
  switch (key) {
    case 5: return g_run.windsMode == 1 ? "\xae" "WINDS" : "\xaf" "winds";
    case 6: return g_flipLabel;
    case 7: return g_run.optimiseMode == 1 ? "NOPTMZ" : "optimz";
    case 8:
      if (g_run.alertMode == 1) return "\x19" "LoAlt";
      // The literal is split because the A of ALERT is a hex digit and would otherwise be read as
      // part of the escape.
      return g_run.alertFilesPresent ? "\xae" "ALERT" : "\x05" " N/A ";
    case 9: return g_run.routeMode == -1 ? "GREAT CIRCLE" : " RHOMBIC";
    case 10: return "\x10" "STOP ";
  }
  return {};
}

void useKeySet(KeySet set, std::function<void()> flip) {
  // Every key is released first, so a key of the old set that the new one lacks stops acting.
  for (int n = 1; n <= 10; ++n) {
    unbindKey(n);
    g_bound[static_cast<size_t>(n)] = false;
  }
  g_keySet = set;
  g_flip = std::move(flip);
  for (int n : keysOf(set)) {
    bindKey(n, handlerOf(n));
    armKey(n);
    g_bound[static_cast<size_t>(n)] = true;
  }
  drawKeyLabels();
}

KeySet currentKeySet() { return g_keySet; }

// The old set and flip action are copied before the body runs, since useKeySet overwrites both.
KeySetScope::KeySetScope(KeySet set, std::function<void()> flip) : previous(g_keySet), previousFlip(g_flip) {
  useKeySet(set, std::move(flip));
}

// This also runs when an exception such as PlanStop leaves the scope, so a stopped step still
// gives back the earlier keys.
KeySetScope::~KeySetScope() { useKeySet(previous, std::move(previousFlip)); }

void setFlipLabel(const std::string& cp437Label) {
  g_flipLabel = cp437Label;
  redrawIfBound();
}

void resetFunctionKeys() {
  g_keySet = KeySet::kNone;
  g_flip = nullptr;
  g_flipLabel = " Flip ";
  g_bound = {};
}

// The PC's key line: each bound key's number, then its label in reverse
// video. The row is blank while no key is bound.
void drawKeyLabels() {
  Screen& s = screen();
  const uint8_t normal = attribute(7, 0), reverse = attribute(0, 7);
  putText(s, kLabelRow, 1, std::string(kCols, ' '), normal);
  int col = 1;
  for (int n = 1; n <= 10; ++n) {
    if (!g_bound[static_cast<size_t>(n)]) continue;
    std::string number = "F" + std::to_string(n);
    std::string label = modeLabel(n);
    // Columns count from 1, so eight characters starting at column 73 of 80 just fit: 73 + 8 is
    // 81, or kCols + 1.
    if (col + static_cast<int>(number.size() + label.size()) > kCols + 1) break;
    putText(s, kLabelRow, col, number, normal);
    col += static_cast<int>(number.size());
    putText(s, kLabelRow, col, label, reverse);
    col += static_cast<int>(label.size()) + 1;
  }
  s.dirty = true;
}

}  // namespace wd
