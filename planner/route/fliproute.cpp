/*
 * Turns the route round on the form itself: the words are read back from the screen, swapped end
 * for end and drawn again, and only the flip state is kept in the editor.
 */
#include "planner/route/fliproute.h"

#include <utility>
#include <vector>

#include "common/console.h"
#include "common/screen.h"
#include "planner/route/readbox.h"

namespace wd {

void flipRoute(RouteEditor& editor) {
  if (editor.formRows > 0) {
    std::vector<std::string> raw, clean;
    readBox(routeFormBox(editor.formRows), raw, clean);
    size_t n = 0;  // up to the last word with anything in it
    for (size_t i = 0; i < clean.size(); ++i)
      if (!clean[i].empty()) n = i + 1;
    // Of five words, 1 and 5 and then 2 and 4 change places; the third stays.
    for (size_t i = 0; i < n / 2; ++i) std::swap(raw[i], raw[n - 1 - i]);
    for (size_t i = 0; i < n; ++i)
      putText(screen(), kRouteFormRow + static_cast<int>(i), kRouteFormFirstCol, raw[i], attribute(14, 4));
    locate(kRouteFormRow, kRouteFormFirstCol);
  }
  editor.flipped = !editor.flipped;
}

std::string flipLabel(const RouteEditor& editor) { return editor.flipped ? " FLOP " : " Flip "; }

}  // namespace wd
