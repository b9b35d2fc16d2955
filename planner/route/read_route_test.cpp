// The route form typed, read back and interpreted.
#include "planner/route/read_route.h"

#include <gtest/gtest.h>

#include "common/cp437.h"
#include "planner/route/editor_testing.h"

namespace wd {
namespace {

using testing::drawRouteForm;
using testing::runWithKeys;
using testing::typedWord;

// Result starts as kEscape, so a run that ends before readRoute returns cannot pass for kProcess.
struct Read {
  RunResult run;
  RouteRead result = RouteRead::kEscape;
  RouteEditor editor;
};

// Draws the form and reads it inside one console run, so the keys are consumed by readRoute
// itself. The editor is copied out with the screen for the checks.
Read runReadRoute(std::string keys, std::vector<std::string> words = {}, int rows = 16, bool interactive = true) {
  Read out;
  out.editor.interactive = interactive;
  out.run = runWithKeys(
      [&] {
        drawRouteForm(words, rows);
        out.result = readRoute(out.editor, rows);
      },
      std::move(keys));
  return out;
}

TEST(ReadRoute, TypedRouteBecomesItsWords) {
  Read r = runReadRoute("*CHICAGO{Enter}ORD     STAR{Enter}JOTTS{Enter}%KMDW{Enter}{Tab}4152000875400{Enter}"
                     "{Tab}{Tab}{Tab}025270ORD{End}");
  ASSERT_EQ(r.result, RouteRead::kProcess) << r.run.dump();
  // The row "ORD     STAR" splits: ORD stays a route word and STAR moves to the remark. The city
  // keeps trailing blanks, while the short fixes lose theirs.
  EXPECT_EQ(r.editor.words,
            (std::vector<std::string>{"*CHICAGO      ", "ORD", "JOTTS", "%KMDW", "415200 0875400", "025270ORD"}));
  EXPECT_EQ(r.editor.remark, "-[]STAR @ORD");
  ASSERT_EQ(r.editor.raw.size(), 16u);
  EXPECT_EQ(r.editor.raw[1], typedWord("ORD     STAR"));
  EXPECT_EQ(r.editor.raw[15], emptyRouteWord());
  EXPECT_EQ(r.editor.formRows, 0);  // the form is no longer being edited
  // The banner takes 18 columns from column 53, which leaves 10 blanks up to column 80.
  EXPECT_EQ(r.run.row(22).substr(52), " scratchpad «─↨─» " + std::string(10, ' '));
  EXPECT_EQ(r.run.attr(22, 53), attribute(0, 7));
}

TEST(ReadRoute, WordOfNoKnownLengthSendsThePilotBackToTheForm) {
  // Text from the longitude field is 17 characters after cleaning: the form
  // comes back, the pilot deletes the row and types a navaid.
  Read r = runReadRoute("{Tab}{Tab}0875400{End}{Del}ORD{End}");
  ASSERT_EQ(r.result, RouteRead::kProcess);
  EXPECT_EQ(r.editor.words, std::vector<std::string>{"ORD"});
  EXPECT_EQ(r.run.keysLeft, "");
}

// Typed text does not matter here: Esc returns before the form is read, and formRows is still
// reset.
TEST(ReadRoute, EscapeLeavesTheForm) {
  Read r = runReadRoute("ORD{Esc}");
  EXPECT_EQ(r.result, RouteRead::kEscape);
  EXPECT_EQ(r.editor.formRows, 0);
}

// No [End] is typed; Enter alone closes a form of two rows.
TEST(ReadRoute, TwoRowFormEndsWithTheSecondEnter) {
  Read r = runReadRoute("ORD{Enter}%KMDW{Enter}{Enter}", {}, 2);
  ASSERT_EQ(r.result, RouteRead::kProcess);
  EXPECT_EQ(r.editor.words, (std::vector<std::string>{"ORD", "%KMDW"}));
}

// With no keys and interactive off, the words come straight from the drawn form, and row 22 stays
// blank because the scratchpad banner belongs to editing.
TEST(ReadRoute, PresetFormIsReadWithoutEditing) {
  Read r = runReadRoute("", {typedWord("ORD"), typedWord("JOT")}, 16, false);
  ASSERT_EQ(r.result, RouteRead::kProcess) << r.run.dump();
  EXPECT_EQ(r.editor.words, (std::vector<std::string>{"ORD", "JOT"}));
  EXPECT_EQ(r.run.row(22), std::string(80, ' '));

  // Cleaning keeps the blanks up to the form's right edge, so 7 digits and 11 blanks make a word
  // of 18 characters, which fits no form. Words before the bad one are still delivered.
  Read bad = runReadRoute("", {typedWord("ORD"), typedWord("0875400", 16)}, 16, false);
  EXPECT_EQ(bad.result, RouteRead::kBadWord);
  EXPECT_EQ(bad.editor.badWord, "0875400" + std::string(11, ' '));
  EXPECT_EQ(bad.editor.words, std::vector<std::string>{"ORD"});
}

}  // namespace
}  // namespace wd
