#include "planner/messages.h"

#include "common/console.h"
#include "common/numbers.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr std::string_view kStrikeAnyKey = "STRIKE ANY KEY";
constexpr int kPromptCol = 66;

}  // namespace

void setStatusMessage(std::string text) { g_run.statusMessage = std::move(text); }

void showMessageLine(std::string_view text) {
  // Whatever row 1 held (the editor's key help) must not read on after it.
  color(7, 0);
  printAt(1, 1, std::string(79, ' '));
  color(0, 7);
  printAt(1, 1, left(text, 79));
  color(7, 0);
}

void strikeAnyKey() {
  if (unattendedRequest()) return;  // nobody to strike it
  flushKeyboard();
  color(16, 7);
  printAt(1, kPromptCol, kStrikeAnyKey);
  color(7, 0);
  beep();
  waitKey();
  printAt(1, kPromptCol, std::string(kStrikeAnyKey.size(), ' '));
}

void showMessageAndWait(std::string_view text) {
  showMessageLine(text);
  strikeAnyKey();
}

}  // namespace wd
