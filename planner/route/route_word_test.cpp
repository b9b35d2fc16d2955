// What the words of a route form mean, from the raw screen text of each row.
#include "planner/route/route_word.h"

#include <gtest/gtest.h>

#include "common/cp437.h"
#include "planner/route/editor_testing.h"
#include "planner/route/readbox.h"

namespace wd {
namespace {

using testing::typedWord;

// The template is nothing but filler, shading and separators, so cleaning must leave an empty
// string: that is how interpretRouteWords knows where the route ends.
TEST(RouteWord, EmptyWordTemplate) {
  const std::string& w = emptyRouteWord();
  ASSERT_EQ(w.size(), 33u);
  EXPECT_EQ(w.substr(0, 5), std::string(5, '\x16'));
  EXPECT_EQ(cp437ToUtf8(w.substr(5)), "   ░░▓▓▒▒│░░░▓▓▒▒││░░░▓▓▓▒▒▒");
  EXPECT_EQ(cleanText(w), "");
}

// Takes raw rows through cleanText and then interpretRouteWords, the two steps between screen text
// and meaning.
RouteWords interpret(const std::vector<std::string>& raw) {
  std::vector<std::string> clean;
  for (const auto& w : raw) clean.push_back(cleanText(w));
  return interpretRouteWords(clean);
}

struct WordCase {
  const char* name;
  std::string raw;
  std::string word;    // "" when the word fits no form
  std::string remark;
};

class RouteWordRead : public ::testing::TestWithParam<WordCase> {};

// The form has one row, so a misfit must be reported as word 1 and leave no words.
TEST_P(RouteWordRead, RawWordToRouteWord) {
  const WordCase& c = GetParam();
  RouteWords r = interpret({c.raw});
  if (c.word.empty()) {
    EXPECT_EQ(r.badWord, 1);
    EXPECT_TRUE(r.words.empty());
  } else {
    EXPECT_EQ(r.badWord, 0);
    EXPECT_EQ(r.words, std::vector<std::string>{c.word});
  }
  EXPECT_EQ(r.remark, c.remark);
}

// The start column sets the cleaned length: 33 from column 1, 25 from column 9, 9 from column 25,
// 8 from column 26. Starts at columns 2, 6 and 16 leave 32, 28 and 18, which fit no form. "OR" has
// a blank fourth character and gives three characters, while "ABCD" gives five. A procedure is
// compared on four characters, so STARS reads as STAR, and SID keeps its blank, which makes two
// before the @.
INSTANTIATE_TEST_SUITE_P(
    Forms, RouteWordRead,
    ::testing::Values(
        WordCase{"City", typedWord("*CHICAGO"), "*CHICAGO      ", ""},
        WordCase{"CityRunningOverTheFields", typedWord("*SAN FRANCISCO INTL"), "*SAN FRANCISCO", ""},
        WordCase{"CityTypedAnywhere", typedWord("*AURORA", 25), "*AURORA  ", ""},
        WordCase{"Navaid", typedWord("ORD"), "ORD", ""},
        WordCase{"ShortNavaid", typedWord("OR"), "OR ", ""},
        WordCase{"Intersection", typedWord("JOTTS"), "JOTTS", ""},
        WordCase{"FourLetterName", typedWord("ABCD"), "ABCD ", ""},
        WordCase{"Airport", typedWord("%KMDW"), "%KMDW", ""},
        WordCase{"Airway", typedWord("V12"), "V12", ""},
        WordCase{"Star", typedWord({{1, "ORD"}, {9, "STAR"}}), "ORD", "-[]STAR @ORD"},
        WordCase{"Sid", typedWord({{1, "%KMDW"}, {9, "SID"}}), "%KMDW", "-[]SID  @%KMDW"},
        WordCase{"OtherTextInTheLatitudeField", typedWord({{1, "ORD"}, {9, "STARS"}}), "ORD", "-[]STAR @ORD"},
        WordCase{"NotAProcedure", typedWord({{1, "ORD"}, {9, "STA"}}), "ORD", ""},
        WordCase{"LatitudeLongitude", typedWord({{9, "415200"}, {16, "0875400"}}), "415200 0875400", ""},
        WordCase{"DmeEntry", typedWord("025270ORD", 25), "025270ORD", ""},
        WordCase{"ShortDmeEntry", typedWord("25270ORD", 26), "25270ORD", ""},
        WordCase{"TextFromTheLongitudeField", typedWord("0875400", 16), "", ""},
        WordCase{"TextFromTheBlankColumns", typedWord("ORD", 6), "", ""},
        WordCase{"TextFromColumnTwo", typedWord("ORD", 2), "", ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RouteWord, WordsEndAtTheFirstEmptyOneAndAtSixteen) {
  RouteWords r = interpret({typedWord("ORD"), typedWord("JOT"), emptyRouteWord(), typedWord("IOW")});
  EXPECT_EQ(r.words, (std::vector<std::string>{"ORD", "JOT"}));

  // A word of blanks typed over the template is empty too.
  r = interpret({typedWord("ORD"), typedWord("     ")});
  EXPECT_EQ(r.words, std::vector<std::string>{"ORD"});

  // Twenty filled rows, so the limit of sixteen is what stops the reading.
  std::vector<std::string> many(20, typedWord("ORD"));
  EXPECT_EQ(interpret(many).words.size(), 16u);
}

// Text from column 6 leaves 28 characters, which fits no form. Reading stops there, so JOT is not
// kept although it would fit by itself.
TEST(RouteWord, BadWordKeepsTheWordsBeforeIt) {
  RouteWords r = interpret({typedWord({{1, "ORD"}, {9, "SID"}}), typedWord("ORD", 6), typedWord("JOT")});
  EXPECT_EQ(r.badWord, 2);
  EXPECT_EQ(r.words, std::vector<std::string>{"ORD"});
}

// A remark is added as its row is read and JOT adds none, so the two join directly.
TEST(RouteWord, RemarksCollectInFlightOrder) {
  RouteWords r = interpret({typedWord({{1, "%KMDW"}, {9, "SID"}}), typedWord("JOT"),
                            typedWord({{1, "ORD"}, {9, "STAR"}})});
  EXPECT_EQ(r.remark, "-[]SID  @%KMDW-[]STAR @ORD");
}

}  // namespace
}  // namespace wd
