/*
 * Draws the boxes of the dialing screens and asks their one-key questions. Both questions read
 * through dialKey, which turns silence into Escape, so their loops also end at an unattended desk.
 * iWhichEntry opens its refusal box with iMenuBlo and then asks again, setting its colours anew on
 * each pass because the box has changed them.
 */
#include "shell/dial/popups.h"

#include <algorithm>
#include <cmath>

#include "common/console.h"
#include "common/errors.h"
#include "common/frame.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"
#include "shell/state/row1_prompt.h"

namespace wd {
namespace {

// The clamp matters as much as the rounding: the growing edges can pass the rectangle by one, as
// the last step of iMenuBlo shows.
int roundedClamped(double v, int lo, int hi) { return std::clamp(static_cast<int>(roundHalfEven(v)), lo, hi); }

// The bulletin board's number, a station setting.
std::string bulletinBoardNumber() {
  // A missing file or a read error ends in the fallback text, so the refusal box can still be
  // filled.
  try {
    if (fileExists(kBulletinBoardFile)) return trimRight(TextInput(kBulletinBoardFile).readLine());
  } catch (const RuntimeError&) {
  }
  return "(ask the station operator)";
}

}  // namespace

std::string dialKey() {
  std::string k = waitKey(kPromptIdleSeconds);
  return k.empty() ? std::string("\x1b") : k;
}

void iMenuBlo(int fg, int bg, int top, int left, int bottom, int right, int baseHz) {
  int hw = (right - left) / 2, hh = (bottom - top) / 2;
  int c1 = left + hw, r1 = top + hh;
  // An even half width starts the right edge one past the centre, an odd one starts it at right -
  // hw. For columns 2 to 78, hw is 38, c1 is 40 and c2 is 41; after five steps the edges reach 2
  // and 79, and the clamp brings 79 back to 78. Rows work the same way.
  int c2 = hw % 2 == 0 ? c1 + 1 : right - hw;
  int r2 = hh % 2 == 0 ? r1 + 1 : bottom - hh;
  color(fg, bg);
  float gr = 0, gc = 0;
  auto f = [](int v) { return static_cast<float>(v); };
  for (int k = 1; k <= 5; ++k) {
    gr += static_cast<float>(hh) / 5;
    gc += static_cast<float>(hw) / 5;
    sound(baseHz + 2 * k, 1);
    drawFrame(Box{roundedClamped(f(r1) - gr, top, bottom), roundedClamped(f(r2) + gr, top, bottom),
                  roundedClamped(f(c1) - gc, left, right), roundedClamped(f(c2) + gc, left, right)},
              FrameLines::kDouble, true);
  }
  sound(37, 1);
}

void iMenuBox(int fg, int bg, int top, int left, int bottom, int right) {
  color(fg, bg);
  for (int r = top; r <= bottom; ++r) printAt(r, left, std::string(std::max(0, right - left + 1), ' '));
}

bool iYesNo(std::string_view prompt, int row, int col, int fg, int bg) {
  color(fg, bg);
  cursor(true, 0, 7);
  printAt(row, col, std::string(prompt) + " (Y or N) => ");
  for (;;) {
    std::string k = upper(dialKey());
    // Escape, and so a timeout, counts as No and is shown as N. Other keys only beep and leave the
    // question standing.
    if (k == "Y" || k == "N" || k == "\x1b") {
      bool yes = k == "Y";
      print(yes ? "Y" : "N");
      cursor(false);
      return yes;
    }
    beep();
  }
}

int iWhichEntry(bool prompt, const DirectoryFile& file, const DirectoryColours& c) {
  for (;;) {
    color(c.popText, c.popBackground);
    cursor(true);
    if (prompt) printAt(7, 5, "Enter Entry Number to Update:  ");
    locate(7, 34);
    std::string k = dialKey();
    if (k == "\x1b") return 11;
    // Any single byte from '8' up passes, letters included; those get n = 0 below and are asked
    // again without the box. The cast keeps bytes above 127 from comparing as negative. Keys such
    // as 0, 6 and 7 open the box.
    if (k.size() == 1 && ((k[0] >= '1' && k[0] <= '5') || static_cast<unsigned char>(k[0]) >= '8')) {
      int n = k[0] >= '0' && k[0] <= '9' ? k[0] - '0' : 0;
      if (n < 1 || n > 9) continue;
      printAt(7, 34, " " + k + ".- " + trimRight(file.readEntry(n).name));
      return n;
    }
    iMenuBlo(c.helpColour, c.popBackground, 8, 2, 13, 78, 500);
    printAt(9, 5, "Only selections 1 - 5, 8 - 9 are updateable..........");
    printAt(11, 5, "Please contact NIMBREL if you would like your Weather Service");
    printAt(12, 5, "on the NIMBREL WEATHER DIALING Bulletin Board. " + left(bulletinBoardNumber(), 26));
  }
}

}  // namespace wd
