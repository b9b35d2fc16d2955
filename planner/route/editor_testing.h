// Test support for the route editor: route words built from typed text, the
// route form drawn as the route screen shows it, and a headless run of a body.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/console_harness.h"
#include "common/screen.h"
#include "planner/route/read_route.h"
#include "planner/route/route_word.h"

namespace wd::testing {

// The empty word with text typed from word column col (1-33), separators
// skipped as the editor skips them.
inline std::string typedWord(std::string_view text, int col = 1) {
  std::string w = emptyRouteWord();
  auto at = static_cast<size_t>(col - 1);
  for (char ch : text) {
    while (at < w.size() && static_cast<unsigned char>(w[at]) == kFieldSeparator) ++at;
    if (at >= w.size()) break;
    w[at++] = ch;
  }
  return w;
}

// Several fields of one word: {{col, text}, ...}.
inline std::string typedWord(std::initializer_list<std::pair<int, std::string_view>> fields) {
  std::string w = emptyRouteWord();
  for (const auto& [col, text] : fields) {
    std::string one = typedWord(text, col);
    for (size_t i = 0; i < w.size(); ++i)
      if (one[i] != emptyRouteWord()[i]) w[i] = one[i];
  }
  return w;
}

// The route form of `rows` rows with its line numbers, the words first and
// empty words after them.
inline void drawRouteForm(const std::vector<std::string>& words, int rows = kMaxRouteWords) {
  cls();
  for (int i = 0; i < rows; ++i) {
    std::string number = (i + 1 < 10 ? " " : "") + std::to_string(i + 1) + ".-";
    putText(screen(), kRouteFormRow + i, 42, number, attribute(11, 4));
    const std::string& w = static_cast<size_t>(i) < words.size() ? words[static_cast<size_t>(i)] : emptyRouteWord();
    putText(screen(), kRouteFormRow + i, kRouteFormFirstCol, w, attribute(11, 4));
  }
}

// Runs fn on the headless console with the key script.
inline RunResult runWithKeys(const std::function<void()>& fn, std::string keys = {}) {
  TestStation station;
  ConsoleRun run;
  run.keys = std::move(keys);
  return runBody(fn, station, std::move(run));
}

// The route word shown on form row i (1-based) of a finished run.
inline std::string formWord(const RunResult& r, int i) {
  return r.rowBytes(kRouteFormRow + i - 1).substr(kRouteFormFirstCol - 1, kRouteWordLength);
}

}  // namespace wd::testing
