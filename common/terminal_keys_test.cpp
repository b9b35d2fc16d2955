#include "common/terminal_keys.h"

#include <gtest/gtest.h>

#include "common/keys.h"

namespace wd {
namespace {

const std::string kNone;  // taken, stands for nothing

std::string esc(std::string_view rest) { return "\x1b" + std::string(rest); }

// What the terminals send (their terminfo entries, and tmux 3.3 captured in a
// pane), and the PC key each stands for.
TEST(TerminalKeys, KeysInTheFormsOfEveryTerminal) {
  struct Case {
    const char* terminal;
    std::string bytes;
    std::string key;
  } cases[] = {
      {"linux", esc("[1~"), extendedKey(kScanHome)},
      {"linux", esc("[4~"), extendedKey(kScanEnd)},
      {"linux", esc("[2~"), extendedKey(kScanIns)},
      {"linux", esc("[3~"), extendedKey(kScanDel)},
      {"linux", esc("[5~"), extendedKey(kScanPageUp)},
      {"linux", esc("[6~"), extendedKey(kScanPageDown)},
      {"linux", esc("[[A"), functionKey(1)},
      {"linux", esc("[[E"), functionKey(5)},
      {"linux", esc("[17~"), functionKey(6)},
      {"linux", esc("[21~"), functionKey(10)},
      {"linux", esc("[23~"), extendedKey(kScanF11)},
      {"linux", esc("[24~"), extendedKey(kScanF12)},
      {"linux", esc("[A"), extendedKey(kScanUp)},
      {"linux", esc("\t"), extendedKey(kScanShiftTab)},
      {"xterm", esc("[H"), extendedKey(kScanHome)},
      {"xterm", esc("[F"), extendedKey(kScanEnd)},
      {"xterm", esc("OH"), extendedKey(kScanHome)},
      {"xterm", esc("OF"), extendedKey(kScanEnd)},
      {"xterm", esc("OP"), functionKey(1)},
      {"xterm", esc("OS"), functionKey(4)},
      {"xterm", esc("[15~"), functionKey(5)},
      {"xterm", esc("[18~"), functionKey(7)},
      {"xterm", esc("[20~"), functionKey(9)},
      {"xterm", esc("OA"), extendedKey(kScanUp)},
      {"xterm", esc("OB"), extendedKey(kScanDown)},
      {"xterm", esc("[C"), extendedKey(kScanRight)},
      {"xterm", esc("[D"), extendedKey(kScanLeft)},
      {"xterm", esc("[Z"), extendedKey(kScanShiftTab)},
      {"xterm", esc("[1;1H"), extendedKey(kScanHome)},
      {"tmux", esc("[1~"), extendedKey(kScanHome)},
      {"tmux", esc("[4~"), extendedKey(kScanEnd)},
      {"tmux", esc("[19~"), functionKey(8)},
      {"screen", esc("OQ"), functionKey(2)},
      {"rxvt", esc("[7~"), extendedKey(kScanHome)},
      {"rxvt", esc("[8~"), extendedKey(kScanEnd)},
      {"rxvt", esc("[11~"), functionKey(1)},
      {"rxvt", esc("[14~"), functionKey(4)},
      // Modified keys are not the PC's keys a program waits for.
      {"xterm Shift-F3", esc("[1;2R"), kNone},
      {"xterm Ctrl-End", esc("[1;5F"), kNone},
      {"xterm Shift-F5", esc("[15;2~"), kNone},
      {"rxvt Shift-Ins", esc("[2$"), kNone},
      {"rxvt Ctrl-Home", esc("[7^"), kNone},
      {"mouse report", esc("[<0;10;5M"), kNone},
      {"focus in", esc("[I"), kNone},
      {"unknown", esc("[99~"), kNone},
      {"keypad 5", esc("OE"), kNone},
  };
  for (const auto& c : cases) {
    TerminalKey k = decodeTerminalKey(c.bytes, false);
    EXPECT_EQ(k.length, c.bytes.size()) << c.terminal;
    EXPECT_EQ(k.key, c.key) << c.terminal;
    // Followed by more typing, the key still ends where it ends.
    TerminalKey followed = decodeTerminalKey(c.bytes + "x", false);
    EXPECT_EQ(followed.length, c.bytes.size()) << c.terminal;
  }
}

TEST(TerminalKeys, PrefixesWaitForTheRestUntilNoMoreCome) {
  for (std::string prefix : {esc(""), esc("["), esc("[1"), esc("[15;"), esc("O"), esc("[["), std::string("\xC3")}) {
    EXPECT_EQ(decodeTerminalKey(prefix, false).length, 0u) << prefix.substr(1);
  }
  // Time is up: a lone Esc is the key, "Esc [" is Esc then "[", a sequence
  // cut short is dropped whole.
  EXPECT_EQ(decodeTerminalKey(esc(""), true).key, "\x1b");
  TerminalKey bracket = decodeTerminalKey(esc("["), true);
  EXPECT_EQ(bracket.length, 1u);
  EXPECT_EQ(bracket.key, "\x1b");
  TerminalKey cut = decodeTerminalKey(esc("[15;"), true);
  EXPECT_EQ(cut.length, 5u);
  EXPECT_EQ(cut.key, kNone);
  TerminalKey cutUtf8 = decodeTerminalKey("\xE2\x96", true);
  EXPECT_EQ(cutUtf8.length, 2u);
  EXPECT_EQ(cutUtf8.key, kNone);
}

TEST(TerminalKeys, EscTypedAheadOfAnotherKeyIsEsc) {
  for (std::string rest : {"x", "\x1b", "\r"}) {
    TerminalKey k = decodeTerminalKey(esc(rest), false);
    EXPECT_EQ(k.length, 1u);
    EXPECT_EQ(k.key, "\x1b");
  }
}

TEST(TerminalKeys, GarbageIsDroppedWithoutSwallowingWhatFollows) {
  // A sequence broken off by a control byte ends before it.
  TerminalKey broken = decodeTerminalKey(esc("[1\r"), false);
  EXPECT_EQ(broken.length, 3u);
  EXPECT_EQ(broken.key, kNone);
  std::string endless = esc("[") + std::string(100, '1');
  TerminalKey k = decodeTerminalKey(endless, false);
  EXPECT_GT(k.length, 0u);
  EXPECT_LT(k.length, endless.size());
  EXPECT_EQ(k.key, kNone);
}

TEST(TerminalKeys, TextAndControlBytes) {
  struct Case {
    std::string bytes;
    size_t length;
    std::string key;
  } cases[] = {
      {"a", 1, "a"},
      {"\r", 1, "\r"},
      {"\n", 1, "\r"},
      {"\x7f", 1, "\x08"},
      {"\x08", 1, "\x08"},
      {"\t", 1, "\t"},
      {std::string(1, '\0'), 1, kNone},
      {"\xC3\x9F", 2, "\xE1"},       // ß
      {"\xE2\x96\x91", 3, "\xB0"},   // ░
      {"\xE2\x82\xAC", 3, kNone},    // € is not in the code page
      {"\xC0\xAF", 1, kNone},        // overlong: never a lead byte
      {"\xE0\x80\xAF", 3, kNone},    // overlong
      {"\xED\xA0\x80", 3, kNone},    // a surrogate
      {"\x9B", 1, kNone},            // a lone continuation byte
      {"\xC3x", 1, kNone},           // a lead byte broken off; the x follows
  };
  for (const auto& c : cases) {
    TerminalKey k = decodeTerminalKey(c.bytes, false);
    EXPECT_EQ(k.length, c.length) << testing::PrintToString(c.bytes);
    EXPECT_EQ(k.key, c.key) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace wd
