// F6: the route form in the reverse direction.
#include "planner/route/fliproute.h"

#include <gtest/gtest.h>

#include "common/keys.h"
#include "planner/route/editor_testing.h"

namespace wd {
namespace {

using testing::drawRouteForm;
using testing::formWord;
using testing::runWithKeys;
using testing::typedWord;

const std::vector<std::string> kRoute = {typedWord("ORD"), typedWord("JOT"), typedWord("%KMDW"),
                                         typedWord({{9, "415200"}, {16, "0875400"}}), typedWord("025270ORD", 25)};

TEST(FlipRoute, FiveWordRouteComesBackReversed) {
  RouteEditor editor;
  editor.formRows = 16;
  std::string labels;
  auto r = runWithKeys([&] {
    drawRouteForm(kRoute);
    locate(9, 60);
    flipRoute(editor);
    labels = flipLabel(editor);
  });
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(formWord(r, i), kRoute[static_cast<size_t>(5 - i)]) << "word " << i;
    EXPECT_EQ(r.attr(kRouteFormRow + i - 1, 46), attribute(14, 4));
  }
  for (int i = 6; i <= 16; ++i) EXPECT_EQ(formWord(r, i), emptyRouteWord());
  EXPECT_EQ(r.attr(kRouteFormRow + 5, 46), attribute(11, 4));  // empty rows are not drawn again
  EXPECT_EQ(r.screen.row, kRouteFormRow);
  EXPECT_EQ(r.screen.col, kRouteFormFirstCol);
  EXPECT_TRUE(editor.flipped);
  EXPECT_EQ(labels, " FLOP ");
}

TEST(FlipRoute, WithoutAFormOnlyTheLabelToggles) {
  RouteEditor editor;
  std::vector<std::string> labels;
  auto r = runWithKeys([&] {
    drawRouteForm(kRoute);
    labels.push_back(flipLabel(editor));
    flipRoute(editor);
    labels.push_back(flipLabel(editor));
    flipRoute(editor);
    labels.push_back(flipLabel(editor));
  });
  EXPECT_EQ(labels, (std::vector<std::string>{" Flip ", " FLOP ", " Flip "}));
  EXPECT_EQ(formWord(r, 1), kRoute[0]);
}

// F6 bound the way the planner binds it, pressed while the pilot edits.
TEST(FlipRoute, WhileEditingTheCursorGoesBackToTheFirstRow) {
  RouteEditor editor;
  RouteRead result{};
  auto r = runWithKeys(
      [&] {
        drawRouteForm(kRoute);
        bindKey(6, [&] { flipRoute(editor); });
        armKey(6);
        result = readRoute(editor, 16);
      },
      "{Down}{Down}{Tab}{wait 1}{F6}{Del}{End}");
  // The Del after F6 deletes the first row, where the flip left the cursor.
  // (F6 waits for the keys before it: an event does not queue behind typed
  // keys.)
  ASSERT_EQ(result, RouteRead::kProcess) << r.dump();
  EXPECT_EQ(editor.words, (std::vector<std::string>{"415200 0875400", "%KMDW", "JOT", "ORD"}));
  EXPECT_TRUE(editor.flipped);
}

}  // namespace
}  // namespace wd
