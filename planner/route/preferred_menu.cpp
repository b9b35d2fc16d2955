/*
 * Asks for a departure and a destination, recalls the route stored for that pair and opens it in
 * the typed-route editor. The other half stores an edited route under the same kind of key, made
 * by poolKey from the first and last words, so the two must go on building it alike.
 */
#include "planner/route/preferred_menu.h"

#include <string>
#include <vector>

#include "common/console.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "common/screen.h"
#include "planner/function_keys.h"
#include "planner/messages.h"
#include "planner/route/fliproute.h"
#include "planner/route/preferred_routes.h"
#include "planner/route/process_route.h"
#include "planner/route/route_screens.h"
#include "planner/route/route_word.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr int kPairRows = 2;
const char kNotPreferred[] = " NOT PREFRD RTE ";

// A pair handed over in PASTE is used up by this menu whatever comes of it,
// so that the next menu choice does not plan it unseen. (A command-line
// request ends with the menu choice that served it.)
struct PasteUsedUp {
  // Runs on every way out of the menu, early returns included. The pair survives only if the plan
  // was first computed while the menu was open.
  ~PasteUsedUp() {
    if (g_run.fromPaste && (planBefore || !g_run.planComputed)) switchToInteractive();
  }
  // Taken when the object is made, so it has to be created before anything in the menu can compute
  // a plan.
  bool planBefore = g_run.planComputed;
};

void drawPairScreen(const std::vector<std::string>& rows) {
  drawTwoFixScreen(rows);
  putText(screen(), 8, 46, cp437("Waypt┌─*City---└──or──►│DmeRadVor"), attribute(11, 4));
  putText(screen(), 5, 6, "city example = *CHICAGO", attribute(7, 0));
}

}  // namespace

void preferredRoutesMenu(Plan& plan) {
  PasteUsedUp used;
  RouteEditor editor;
  editor.interactive = interactiveMode();
  auto flip = [&editor] {
    flipRoute(editor);
    setFlipLabel(flipLabel(editor));
  };
  setFlipLabel(flipLabel(editor));
  useKeySet(KeySet::kTypedRoute, flip);
  drawPairScreen({routeWordWithText(g_run.departureText), routeWordWithText(g_run.destinationText)});
  RouteRead read = readRoute(editor, kPairRows);
  // The flip key's handler refers to the local editor, so the key set is put away before any of
  // the returns below.
  useKeySet(KeySet::kNone);
  if (read == RouteRead::kEscape) return;
  if (read == RouteRead::kBadWord) return setStatusMessage(editor.badWord + " ???");
  if (editor.words.size() < kPairRows) return;

  const std::string& origin = editor.words.front();
  const std::string& destination = editor.words.back();
  // Kept even when no route is found, so the form comes up filled with this pair next time.
  g_run.departureText = trimRight(origin);
  g_run.destinationText = trimRight(destination);
  std::optional<PoolRoute> route = recallPool(poolKey(origin, destination));
  if (!route) return setStatusMessage(kNotPreferred);

  std::vector<std::string> rows = route->words;
  // The editor gets a full form: the stored words first, then empty rows up to kMaxRouteWords.
  rows.resize(kMaxRouteWords, emptyRouteWord());
  editTypedRoute(plan, rows, true);
}

void keepInPool(const RouteEditor& editor) {
  // Needs at least one word between the two ends and a route that is not flipped. The check on raw
  // guards the copy below, which takes as many rows from raw as there are words.
  if (editor.words.size() <= 2 || editor.flipped || editor.raw.size() < editor.words.size()) return;
  const std::string& origin = editor.words.front();
  const std::string& destination = editor.words.back();
  Screen& s = screen();
  putText(s, 2, 50, cp437("╛Recall as─┐∙∙via∙◄J►╘"), attribute(15, 1));
  putText(s, 3, 50, cp437("st=               ┘de="), attribute(27, 1));
  putText(s, 3, 53, left(origin, kPoolKeyWidth), attribute(27, 1));
  // From column 72 to the right edge there are kCols - 71 cells; a longer name is cut there.
  putText(s, 3, 72, left(destination, kCols - 71), attribute(27, 1));
  std::vector<std::string> rows(editor.raw.begin(), editor.raw.begin() + static_cast<long>(editor.words.size()));
  if (!savePool(poolKey(origin, destination), rows)) setStatusMessage("PREFERRED FILE FULL!");
}

}  // namespace wd
