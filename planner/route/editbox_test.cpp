// The rectangle editor driven by key scripts on the route form.
#include "planner/route/editbox.h"

#include <gtest/gtest.h>

#include "common/cp437.h"
#include "common/keys.h"
#include "planner/route/editor_testing.h"
#include "planner/route/readbox.h"

namespace wd {
namespace {

using testing::drawRouteForm;
using testing::formWord;
using testing::runWithKeys;
using testing::typedWord;

// Repeats a whole key token such as {Down}, not a character; n of 0 gives an empty script.
std::string repeat(std::string_view key, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += key;
  return out;
}

// The leading zero keeps N01 to N16 three characters long and all different, so a lost or
// misplaced row shows up. A list of 15 also serves as the expected form of 16 rows, since
// FormAndCursor takes the rows past the end of a list as empty.
std::vector<std::string> numberedWords(int n) {
  std::vector<std::string> w;
  for (int i = 1; i <= n; ++i) w.push_back(typedWord((i < 10 ? "N0" : "N") + std::to_string(i)));
  return w;
}

// key is set only when editBox returns, so it stays empty if the run ended any other way; check
// run.end before trusting it.
struct Edit {
  RunResult run;
  std::string key;  // the key that ended the editor
};

// The route form of `rows` rows holding `words`, edited with `keys`.
Edit editRouteForm(int rows, std::vector<std::string> words, std::string keys) {
  Edit e;
  // The body writes e.key by reference while the run is in progress; e.run is assigned once the
  // run is over and holds the final screen, the tones and the keys left.
  e.run = runWithKeys(
      [&] {
        drawRouteForm(words, rows);
        std::vector<std::string> shifted;
        e.key = editBox(routeFormBox(rows), shifted,
                        emptyRouteWord());
      },
      keys);
  return e;
}

// The cases below fill this by position, so the field order must not change without them. row and
// col are screen coordinates: form row 1 is screen row 6 and word column 1 is screen column 46, so
// a cursor on word column 4 of the first row is 6, 49.
struct KeyCase {
  const char* name;
  int rows;
  std::vector<std::string> words;   // the form before editing
  std::string keys;                 // {End} follows
  std::vector<std::string> expect;  // the form after editing; empty words after these
  int row, col;                     // the cursor at the end
};

class EditboxKeys : public ::testing::TestWithParam<KeyCase> {};

// {End} is added to each script because it ends the editor in a form of any height and moves
// nothing, leaving the cursor where the last key of the case put it.
TEST_P(EditboxKeys, FormAndCursor) {
  const KeyCase& k = GetParam();
  Edit e = editRouteForm(k.rows, k.words, k.keys + "{End}");
  // Stops here on failure: without a normal return the key and the screen below would say nothing
  // about the case.
  ASSERT_EQ(e.run.end, RunEnd::kReturned) << e.run.dump();
  EXPECT_EQ(e.key, extendedKey(kScanEnd));
  for (int i = 1; i <= k.rows; ++i) {
    // Rows beyond the expected list must be empty words, so text spilled into a lower row fails
    // the case too.
    const std::string& want = static_cast<size_t>(i) <= k.expect.size() ? k.expect[static_cast<size_t>(i - 1)]
                                                                         : emptyRouteWord();
    EXPECT_EQ(cp437ToUtf8(formWord(e.run, i)), cp437ToUtf8(want)) << "form row " << i << "\n" << e.run.dump();
    // Nothing outside the rectangle changes.
    std::string number = (i < 10 ? " " : "") + std::to_string(i) + ".-";
    // Offsets count from 0: 41 is screen column 42, where the four-character line number stands
    // just left of the word, and 78 is column 79, just past its last cell.
    EXPECT_EQ(e.run.rowBytes(kRouteFormRow + i - 1).substr(41, 4), number);
    EXPECT_EQ(e.run.rowBytes(kRouteFormRow + i - 1).substr(78), "  ");
  }
  EXPECT_EQ(e.run.screen.row, k.row) << e.run.dump();
  EXPECT_EQ(e.run.screen.col, k.col);
}

const std::vector<std::string> kABC = {typedWord("AAA"), typedWord("BBB"), typedWord("CCC")};

// The columns follow from the separators, at screen columns 60, 68 and 69. A word of 33 cells thus
// takes 30 characters, and the 31st typed on the last row lands at the top left. [Tab] adds 8 but
// goes to the next row when that would pass column 71 (78 - 7): from 62 it reaches 70, from 64 it
// would reach 72 and moves down instead. [Left] from 70 skips 69 and 68 and stops at 67.
INSTANTIATE_TEST_SUITE_P(
    RouteForm, EditboxKeys,
    ::testing::Values(
        KeyCase{"TypingFillsTheWaypoint", 16, {}, "ORD", {typedWord("ORD")}, 6, 49},
        KeyCase{"TypingOverASeparatorJumpsIt", 16, {}, "{Tab}1234567", {typedWord("1234567", 9)}, 6, 62},
        KeyCase{"TypingOverTheDoubleSeparator", 16, {}, "{Tab}{Tab}12345678", {typedWord("12345678", 17)}, 6, 72},
        KeyCase{"TabStopsEveryEightColumns", 16, {}, "{Tab}{Tab}{Tab}", {}, 6, 70},
        KeyCase{"TabNearTheRightEdgeGoesToTheNextRow", 16, {}, "{Tab}{Tab}{Tab}{Tab}", {}, 7, 46},
        KeyCase{"TabThatWouldPassTheLimitGoesToTheNextRow", 16, {}, "{Tab}{Tab}{Right}{Right}{Tab}", {}, 7, 46},
        KeyCase{"LeftArrowStepsBackOverSeparators", 16, {}, "{Tab}{Tab}{Tab}{Left}", {}, 6, 67},
        KeyCase{"LeftArrowStopsAtTheFirstColumn", 16, {}, "{Down}{Left}", {}, 7, 46},
        KeyCase{"RightArrowOffTheLastColumnGoesToTheNextRow", 16, {}, "{Tab}{Tab}{Tab}" + repeat("{Right}", 9), {},
                7, 46},
        KeyCase{"UpArrowOnTheFirstRowStays", 16, {}, "{Tab}{Up}", {}, 6, 54},
        KeyCase{"MovingBelowTheLastRowReturnsToTheTopLeft", 16, {}, "{Tab}" + repeat("{Down}", 16), {}, 6, 46},
        KeyCase{"TypingPastTheLastCellWrapsToTheTopLeft", 2, {}, "{Down}ABCDEFGHIJKLMNOPQRSTUVWXYZ0123X",
                {typedWord("X"), typedWord("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123")}, 6, 47},
        KeyCase{"HomeReturnsToTheTopLeft", 16, {}, "{Down}{Down}{Tab}{Home}", {}, 6, 46},
        KeyCase{"EnterGoesToTheNextRow", 16, {}, "OR{Enter}JOT", {typedWord("OR"), typedWord("JOT")}, 7, 49},
        KeyCase{"BackspaceRubsOutTheLastCharacter", 16, {}, "ORD{Bksp}", {typedWord("OR ")}, 6, 48},
        KeyCase{"BackspaceStepsBackOverASeparator", 16, {}, "{Tab}123456{Bksp}", {typedWord("12345 ", 9)}, 6, 59},
        KeyCase{"BackspaceAtTheFirstColumnLeavesTheFormAlone", 16, kABC, "{Down}{Bksp}", kABC, 7, 46},
        KeyCase{"DelMovesTheRowsBelowUp", 16, kABC, "{Down}{Right}{Del}", {kABC[0], kABC[2]}, 7, 46},
        KeyCase{"DelOnTheLastRowEmptiesIt", 16, numberedWords(16), repeat("{Down}", 15) + "{Del}", numberedWords(15),
                21, 46},
        KeyCase{"InsOpensAnEmptyRow", 16, kABC, "{Down}{Right}{Ins}", {kABC[0], emptyRouteWord(), kABC[1], kABC[2]},
                7, 46},
        KeyCase{"InsOnTheLastRowLosesItsContent", 16, numberedWords(16), repeat("{Down}", 15) + "{Ins}",
                numberedWords(15), 21, 46},
        KeyCase{"InsInAFullFormDropsTheLastWord", 16, numberedWords(16), "{Ins}",
                [] {
                  // All 16 rows are taken, so the row opened at the top pushes N01 to N15 down by
                  // one and N16 falls off the end.
                  auto w = numberedWords(15);
                  w.insert(w.begin(), emptyRouteWord());
                  return w;
                }(),
                6, 46},
        KeyCase{"InsAndDelDoNothingInAOneRowForm", 1, {typedWord("AAA")}, "{Right}{Ins}{Del}", {typedWord("AAA")}, 6,
                47},
        // "," and everything above "z", the low control codes, and extended
        // keys with no meaning here.
        KeyCase{"IgnoredKeysLeaveTheFormAlone", 16, {}, "O,{{~\u00e9\u263a\u266b\u2192R{PgUp}{PgDn}{F1}{ShiftTab}",
                {typedWord("OR")}, 6, 48},
        KeyCase{"CursorMovementCodesMoveLikeTheArrows", 16, {}, "A\u221fB\u25bc\u2194C\u25b2",
                {typedWord({{1, "A"}, {3, "B"}}), typedWord({{3, "C"}})}, 6, 49}),
    [](const auto& param) { return std::string(param.param.name); });

// A form of one row, 17 cells wide in columns 38 to 54, with ready text to type over. The word on
// row 1 shows whether the editor drew its help line there.
Edit editOneRow(std::string keys) {
  Edit e;
  e.run = runWithKeys(
      [&] {
        cls();
        printAt(1, 1, "status");
        printAt(21, 38, "270 25 -10 12000 ");
        std::vector<std::string> shifted;
        e.key = editBox({21, 21, 38, 54}, shifted, std::string(17, ' '));
      },
      std::move(keys));
  return e;
}

// The first Enter moves to the next row and sets a flag; a second one ends the editor only while
// that flag stands and the form has at most two rows. Typing or moving clears the flag, an ignored
// key does not.
TEST(Editbox, EnterEndsFormsOfOneAndTwoRowsOnlyWhenPressedTwiceInARow) {
  const std::string enter(1, kEnter), end = extendedKey(kScanEnd);
  struct Case {
    int rows;
    std::string keys;
    std::string key;
  } cases[] = {
      {2, "ORD{Enter}{Enter}", enter},
      {2, "ORD{Enter}JOT{Enter}{Enter}", enter},
      {2, "{Enter}X{Enter}{End}", end},      // an Enter after typing only moves on
      {2, "{Enter},{Enter}", enter},         // ignored keys do not break the pair
      {16, "{Enter}{Enter}{Enter}{End}", end},
      {2, "OR{Esc}", std::string(1, kEsc)},
  };
  for (const auto& c : cases) {
    Edit e = editRouteForm(c.rows, {}, c.keys);
    EXPECT_EQ(e.run.end, RunEnd::kReturned) << c.keys;
    EXPECT_EQ(e.key, c.key) << c.keys;
    // An empty rest proves that the editor ended on the last key of the script and not on an
    // earlier Enter.
    EXPECT_EQ(e.run.keysLeft, "") << c.keys;
  }
  // With one row the first Enter runs off the bottom and returns to the same cell, and the second
  // ends the editor. The 3 replaces just the first character, so 270 becomes 370.
  Edit one = editOneRow("3{Enter}{Enter}");
  EXPECT_EQ(one.key, enter);
  EXPECT_EQ(one.run.rowBytes(21).substr(37, 17), "370 25 -10 12000 ");
}

TEST(Editbox, ClickAfterEveryKeyAndTheLowToneOnWrapping) {
  // Eighteen tones: one each for A and {Right}, none for the comma, the accented letter and
  // {PgUp}, then 16 for {Down}. From row 6, fifteen moves reach row 21 with a click, and the
  // sixteenth leaves the form and sounds the low tone.
  Edit e = editRouteForm(16, {}, "A{Right},\u00e9{PgUp}" + repeat("{Down}", 16) + "{End}");
  ASSERT_EQ(e.run.tones.size(), 18u);
  for (size_t i = 0; i + 1 < e.run.tones.size(); ++i) {
    EXPECT_EQ(e.run.tones[i].hz, 1000);
    EXPECT_DOUBLE_EQ(e.run.tones[i].ticks, 0.051);
  }
  EXPECT_EQ(e.run.tones.back().hz, 150);
  EXPECT_DOUBLE_EQ(e.run.tones.back().ticks, 0.5);
}

TEST(Editbox, HelpLineColoursAndCursor) {
  Edit big = editRouteForm(16, {}, "A{End}");
  EXPECT_EQ(big.run.row(1), "Editing Keys: [Tab]  ◄Cursor►  [Home]  [End]=Process  [Esc]  [Ins]  [Del]  [F6] ");
  EXPECT_EQ(big.run.attr(1, 1), attribute(0, 7));
  EXPECT_EQ(big.run.attr(6, 46), attribute(15, 4));
  EXPECT_FALSE(big.run.screen.cursorVisible);

  // The [Ins], [Del] and [F6] part needs more than two rows; here the rest of the line is blanked
  // to column 80.
  Edit two = editRouteForm(2, {}, "{End}");
  EXPECT_EQ(two.run.row(1), std::string("Editing Keys: [Tab]  ◄Cursor►  [Home]  [End]=Process  [Esc]") +
                                std::string(21, ' '));

  // A form of one row draws no help line, so the text already on row 1 must survive, and typed
  // text has its own colour.
  Edit one = editOneRow("9{End}");
  EXPECT_EQ(one.run.row(1).substr(0, 7), "status ");
  EXPECT_EQ(one.run.attr(21, 38), attribute(14, 0));

  // While editing, the cursor is the tall block.
  bool visible = false;
  // The editor hides the cursor as it returns, so its shape can be seen only from a key handler
  // that runs while the editor waits. The starting values make the checks fail if the handler
  // never runs.
  int start = 0, stop = 0;
  runWithKeys(
      [&] {
        drawRouteForm({});
        bindKey(1, [&] {
          visible = screen().cursorVisible;
          start = screen().cursorStart;
          stop = screen().cursorStop;
        });
        armKey(1);
        std::vector<std::string> shifted;
        editBox({6, 21, 46, 78}, shifted, emptyRouteWord());
      },
      "{F1}{End}");
  EXPECT_TRUE(visible);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(stop, 10);
}

// The caller's list starts empty: the editor reads the rows off the screen before it shifts them.
// [Del] on the first of four rows moves BBB and CCC up, and one more empty word fills the list to
// four.
TEST(Editbox, InsAndDelHandTheShiftedRowsBack) {
  std::vector<std::string> shifted;
  runWithKeys(
      [&] {
        drawRouteForm(kABC, 4);
        editBox({6, 9, 46, 78}, shifted, emptyRouteWord());
      },
      "{Del}{End}");
  EXPECT_EQ(shifted, (std::vector<std::string>{kABC[1], kABC[2], emptyRouteWord(), emptyRouteWord()}));
}

// Whatever is typed, the form keeps its layout: every cell outside the
// rectangle, every separator, and no byte in a word that the route image or
// the word reader could trip over.
TEST(Editbox, LongRunOfOddKeysKeepsEveryWordWhole) {
  static const char* kNamed[] = {"{Enter}", "{Esc}", "{Tab}", "{Bksp}", "{Up}", "{Down}", "{Left}", "{Right}",
                                 "{Home}",  "{PgUp}", "{PgDn}", "{Ins}",  "{Del}", "{ShiftTab}", "{F1}", "{F6}"};
  std::string keys;
  // A fixed seed gives the same script on every run, so a failure can be repeated. The unsigned
  // product wraps by design, and the shift drops the low bits, which vary least in such a
  // generator.
  uint32_t seed = 12345;
  for (int i = 0; i < 4000; ++i) {
    seed = seed * 1103515245u + 12345u;
    uint32_t pick = (seed >> 8) % 300;
    // Picks 0 to 255 are single character codes; 256 to 299 choose a named key, 256 giving
    // {Enter}, the first entry.
    if (pick >= 256) {
      const char* named = kNamed[pick % 16];
      if (std::string_view(named) == "{Esc}") continue;  // would end the run early
      keys += named;
    } else if (pick == '{') {
      // A single brace would open a key name in the script, so a literal one is doubled.
      keys += "{{";
    } else if (pick != 0xFF) {  // the script's pause marker
      keys += cp437ToUtf8(std::string(1, static_cast<char>(pick)));
      // The script must carry a real zero byte here, whatever character the conversion shows for
      // code 0.
      if (pick == 0) keys.back() = '\0';
    }
  }
  std::vector<std::string> raw, clean;
  std::string before;
  auto r = runWithKeys(
      [&] {
        drawRouteForm({typedWord("ORD"), typedWord({{1, "JOT"}, {9, "STAR"}})});
        printAt(23, 1, "help line");
        // Taken after the form and the line are drawn but before editing, so the later comparison
        // sees only what the editor changed.
        before = rowText(screen(), 23);
        std::vector<std::string> shifted;
        editBox({6, 21, 46, 78}, shifted, emptyRouteWord());
        readBox({6, 21, 46, 78}, raw, clean);
      },
      keys + "{End}");
  ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
  EXPECT_EQ(r.keysLeft, "");
  const std::string& empty = emptyRouteWord();
  const std::string allowedHigh = cp437("░▒▓│");
  for (int i = 1; i <= 16; ++i) {
    const std::string& w = raw[static_cast<size_t>(i - 1)];
    // Stops on a wrong length, because the loop below uses the same index into the empty word.
    ASSERT_EQ(w.size(), 33u);
    for (size_t c = 0; c < w.size(); ++c) {
      auto b = static_cast<unsigned char>(w[c]);
      // The empty word serves as the map of the layout: where it has a separator, the edited word
      // must still have one.
      if (static_cast<unsigned char>(empty[c]) == kFieldSeparator) {
        EXPECT_EQ(b, kFieldSeparator) << "row " << i << " col " << c + 1;
        continue;
      }
      bool typedByte = b >= 32 && b <= 'z' && b != ',' && b != kFieldSeparator;
      // Cells never typed over keep the bytes of the empty word. Code 0x16 is accepted as one of
      // these, although the editor refuses it as a key; a separator in any other cell means that
      // the layout has slipped.
      bool templateByte = b == 0x16 || (b > 127 && allowedHigh.find(static_cast<char>(b)) != std::string::npos &&
                                        b != kFieldSeparator);
      EXPECT_TRUE(typedByte || templateByte) << "row " << i << " col " << c + 1 << " byte " << int(b);
    }
    std::string number = (i < 10 ? " " : "") + std::to_string(i) + ".-";
    EXPECT_EQ(r.rowBytes(kRouteFormRow + i - 1).substr(0, 45), std::string(41, ' ') + number);
    EXPECT_EQ(r.rowBytes(kRouteFormRow + i - 1).substr(78), "  ");
  }
  EXPECT_EQ(r.rowBytes(23), before);
  // Row 22 lies directly under the last form row, where a cursor that failed to wrap would write
  // first.
  EXPECT_EQ(r.rowBytes(22), std::string(80, ' '));
}

}  // namespace
}  // namespace wd
