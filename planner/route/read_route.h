// The route form: the planner's typed route, one word per row from row 6,
// columns 46-78, edited in place and read back when the pilot presses [End].
#pragma once

#include <string>
#include <vector>

#include "common/box.h"

namespace wd {

constexpr int kRouteFormRow = 6;
constexpr int kRouteFormFirstCol = 46;
constexpr int kRouteFormLastCol = 78;

// The form's first `rows` rows.
inline Box routeFormBox(int rows) {
  return {kRouteFormRow, kRouteFormRow + rows - 1, kRouteFormFirstCol, kRouteFormLastCol};
}

// The editor's state for one run of the planner.
struct RouteEditor {
  bool interactive = true;         // false: preset answers, the form is read without editing
  int formRows = 0;                // rows of the route form on the screen while it is edited
  std::vector<std::string> raw;    // the form's rows as last read, 33 bytes each
  std::vector<std::string> words;  // the route words, in flight order; their count is words.size()
  std::string remark;              // departure/arrival procedures: "-[]STAR @ORD" ...
  std::string badWord;             // the word that fitted no form (a preset form that cannot be edited)
  bool flipped = false;            // reversed by F6; a reversed route is not kept in the pool
};

enum class RouteRead {
  kProcess,  // [End], or the second Enter of a two-row form
  kEscape,   // back to the FLIGHT PLAN MENU
  kBadWord,  // preset form only: a word of no known length (editor.badWord)
};

// Edits the form's rows 6..6 + rows - 1 (interactive mode) until every word
// has a known form, then reads it into the editor's raw and words.
RouteRead readRoute(RouteEditor& editor, int rows);

}  // namespace wd
