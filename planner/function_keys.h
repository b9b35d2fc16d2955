// The planner's function keys: the mode toggles F5, F7, F8, F9, the stop
// F10, the label line on row 25, and the sets of keys bound in each state.
#pragma once

#include <functional>
#include <string>

namespace wd {

// The toggles. Each flips its mode in the run state and redraws the labels.
void toggleWinds();      // F5; stored winds on also switches optimisation off
void toggleOptimise();   // F7; optimisation on also switches stored winds off
void toggleAlerts();     // F8; on: "«ALERT" when the alert files exist, else "♣ N/A "
void toggleRouteMode();  // F9; great circle / rhumb

// Start-up: every toggle run once from +1, giving great circle, alerts on,
// optimisation on and stored winds not used.
void initialToggles();

// True when an alert grid (ALERT\TOPO.DB or ALERT\TCA.DB) is usable: its
// header is a grid and its cells are all there.
bool alertFilesPresent();

// The label of a key for the current modes (CP437 bytes); "" for keys the
// planner does not use.
std::string modeLabel(int key);

// The states that bind keys:
//   kNone        the menu, the error screens
//   kTypedRoute  the typed-route screen: F5-F10 (F6 flips the route)
//   kProcessing  a plan being processed, typed airways expanded: F5, F7, F10
//   kStopOnly    printing, the automatic routing choice: F10
enum class KeySet { kNone, kTypedRoute, kProcessing, kStopOnly };

// Unbinds every key, then binds and arms the keys of the set and shows their
// labels; with no key bound the label line is hidden. `flip` is the F6
// action of the typed-route screen; without it F6 does nothing.
void useKeySet(KeySet set, std::function<void()> flip = {});
KeySet currentKeySet();

// Binds a set for the length of a step and restores the one before.
struct KeySetScope {
  explicit KeySetScope(KeySet set, std::function<void()> flip = {});
  ~KeySetScope();
  KeySetScope(const KeySetScope&) = delete;
  KeySetScope& operator=(const KeySetScope&) = delete;

  KeySet previous;
  std::function<void()> previousFlip;
};

// The F6 label, " Flip " or " FLOP " after a flip; redrawn when F6 is bound.
void setFlipLabel(const std::string& cp437Label);

// Program entry: no key bound, the F6 label back to " Flip ".
void resetFunctionKeys();

// Redraws the label line on row 25 (after a CLS while keys are bound).
void drawKeyLabels();

}  // namespace wd
