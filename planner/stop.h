// The stop key (F10) and the recovery count.
#pragma once

namespace wd {

// Unwinds an abandoned action to the menu loop, which shows the menu again.
struct PlanStop {};

// Abandons the current action: clears the external request, ends a print-out
// in progress with a form feed, counts the stop and returns to the menu. The
// 19th stop of a run restarts the planner instead.
[[noreturn]] void stopAction();

// Stops and printer errors recovered in a run before the planner restarts.
inline constexpr int kStopsBeforeRestart = 18;

}  // namespace wd
