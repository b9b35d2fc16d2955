/*
 * Runs the route form in passes of edit, read and interpret until no word is rejected or the pilot
 * escapes. The screen itself carries the text: editBox changes it, readBox copies it, and
 * interpretRouteWords turns the cleaned rows into the editor's words and remark. A preset form
 * gets a single pass without editing.
 */
#include "planner/route/read_route.h"

#include "common/console.h"
#include "common/cp437.h"
#include "common/errors.h"
#include "common/keys.h"
#include "common/screen.h"
#include "planner/route/editbox.h"
#include "planner/route/readbox.h"
#include "planner/route/route_word.h"

namespace wd {

RouteRead readRoute(RouteEditor& editor, int rows) {
  if (rows < 1 || rows > kMaxRouteWords) raise(kIllegalFunctionCall, "READROUTE");
  const Box form = routeFormBox(rows);
  // The destructor clears formRows on every way out, a raised error included.
  struct FormActive {
    RouteEditor& e;
    ~FormActive() { e.formRows = 0; }
  } active{editor};
  editor.formRows = rows;

  for (;;) {
    if (editor.interactive) {
      putText(screen(), 22, 53, cp437(" scratchpad «─↨─» "), attribute(0, 7));
      std::vector<std::string> shifted;
      if (editBox(form, shifted, emptyRouteWord()) == std::string(1, kEsc))
        return RouteRead::kEscape;
    }
    std::vector<std::string> clean;
    readBox(form, editor.raw, clean);
    RouteWords read = interpretRouteWords(clean);
    editor.words = std::move(read.words);
    editor.remark = std::move(read.remark);
    // read.badWord counts from 1, with 0 for none, hence the - 1 into clean.
    editor.badWord = read.badWord > 0 ? clean[static_cast<size_t>(read.badWord - 1)] : std::string();
    if (read.badWord == 0) return RouteRead::kProcess;
    if (!editor.interactive) return RouteRead::kBadWord;
    // Otherwise the pilot corrects the form.
  }
}

}  // namespace wd
