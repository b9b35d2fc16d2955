/*
 * Steps the user through seven colour settings, repainting two sample boxes as each value changes.
 * The work is done on a local array, and the directory's colours change only after the closing
 * question is answered with yes; Escape returns before that point. Enter accepts the current value
 * and moves to the next setting, and any other key advances the colour by one.
 */
#include "shell/dial/colour_settings.h"

#include <array>

#include "common/console.h"
#include "common/numbers.h"
#include "shell/dial/popups.h"

namespace wd {
namespace {

struct Item {
  const char* label;
  int row;
  int column;
};

constexpr std::array<Item, 7> kItems = {{
    {"Dialing Directory Display", 6, 3},
    {"Text Color:", 7, 5},
    {"Highlight Color:", 8, 5},
    {"PopUp Menu Display", 10, 3},
    {"Text Color:", 11, 5},
    {"Highlight Color:", 12, 5},
    {"Help Color", 13, 5},
}};

void showItem(const Item& item, int value, int fg, int bg) {
  color(fg, bg);
  printAt(item.row, item.column, std::string(item.label) + " " + std::to_string(value) + " ");
}

// Columns match the palette drawn on row 15, two cells per colour: colour 0 is at 45 and colour 15
// at 75.
void marker(int c, bool shown) {
  color(15, 0);
  printAt(16, 45 + 2 * c, shown ? "\x7f" : " ");
}

}  // namespace

void dialDisplay(int text, int background, int highlight) {
  iMenuBlo(text, background, 6, 50, 9, 61, 2000);
  color(text, background);
  printAt(7, 54, "TEXT");
  color(highlight, background);
  printAt(8, 52, "HIGHLIGHT");
}

void popDisplay(int text, int background, int highlight, int help) {
  iMenuBlo(text, background, 10, 50, 14, 61, 2000);
  color(text, background);
  printAt(11, 54, "TEXT");
  color(highlight, background);
  printAt(12, 52, "HIGHLIGHT");
  color(help, background);
  printAt(13, 54, "HELP");
}

void fbColor(Directory& dir) {
  cursor(false);
  iMenuBlo(15, 0, 5, 2, 18, 78, 2000);
  DirectoryColours& cur = dir.colours;
  // Slot 0 is a filler, so that cv[item] goes with kItems[item - 1] for items 1 to 7.
  std::array<int, 8> cv = {0, cur.dirBackground, cur.dirText, cur.dirHighlight, cur.popBackground,
                           cur.popText, cur.popHighlight, cur.helpColour};
  for (size_t i = 0; i < kItems.size(); ++i) showItem(kItems[i], cv[i + 1], 15, 0);
  color(15, 0);
  printAt(15, 3, "(Any key to change Color, <CR> to accept)");
  for (int c = 0; c < 16; ++c) {
    color(c, 0);
    printAt(15, 45 + 2 * c, "\xdb\xdb");
  }
  dialDisplay(cv[2], cv[1], cv[3]);
  popDisplay(cv[5], cv[4], cv[6], cv[7]);
  for (size_t item = 1; item <= kItems.size(); ++item) {
    const Item& it = kItems[item - 1];
    int c = cv[item];
    showItem(it, c, 0, 15);
    marker(c, true);
    for (;;) {
      std::string k = dialKey();
      if (k == "\x1b") {
        showItem(it, cv[item], 15, 0);
        marker(c, false);
        return;  // nothing changes, nothing is saved
      }
      if (k == "\r") {
        // Once stored, the value is used by the samples that follow: an accepted background in
        // cv[1] lies behind the words drawn for items 2 and 3.
        cv[item] = c;
        showItem(it, c, 15, 0);
        marker(c, false);
        break;
      }
      marker(c, false);
      // The palette wraps, so 15 is followed by 0.
      c = (c + 1) % 16;
      marker(c, true);
      // A background touches every word in its box, so items 1 and 4 redraw the box, while the
      // others repaint one word. The candidate c is passed directly because cv still holds the old
      // value.
      switch (item) {
        case 1: dialDisplay(cv[2], c, cv[3]); break;
        case 4: popDisplay(cv[5], c, cv[6], cv[7]); break;
        case 2: color(c, cv[1]); printAt(7, 54, "TEXT"); break;
        case 3: color(c, cv[1]); printAt(8, 52, "HIGHLIGHT"); break;
        case 5: color(c, cv[4]); printAt(11, 54, "TEXT"); break;
        case 6: color(c, cv[4]); printAt(12, 52, "HIGHLIGHT"); break;
        default: color(c, cv[4]); printAt(13, 54, "HELP"); break;
      }
      showItem(it, c, 0, 15);
    }
  }
  cursor(false);
  iMenuBlo(15, 0, 10, 2, 13, 78, 100);
  if (!iYesNo("Save Changes to Disk? ", 11, 10, 15, 0)) return;
  DirectoryColours next{cv[1], cv[2], cv[3], cv[4], cv[5], cv[6], cv[7]};
  // The disk comes first: if the write raises, the colours in memory stay as they were.
  dir.file.writeColours(next);
  cur = next;
}

}  // namespace wd
