/*
 * Draws the two route forms and builds the words shown in them. Both screens clear the display,
 * draw a box, write headings and rows over it, and finish with the key labels; the box must come
 * before the texts because it blanks its inside. Missing rows show the empty word.
 * routeWordWithText places a text in such a word, choosing the DME part or the fields from the
 * left.
 */
#include "planner/route/route_screens.h"

#include <algorithm>
#include <cctype>

#include "common/console.h"
#include "common/cp437.h"
#include "common/screen.h"
#include "planner/function_keys.h"
#include "planner/route/read_route.h"
#include "planner/route/route_word.h"

namespace wd {
namespace {

constexpr size_t kDmeColumn = 24, kDmeWidth = 9;  // DmeRadVor, columns 25-33

const uint8_t kFormAttr = attribute(11, 4);

// Digits first, then letters and digits only: no city (*), airport (%) or
// other text.
bool isDmeText(std::string_view text) {
  // Five characters or fewer can be an identifier, so a DME text has six to nine and starts with a
  // digit.
  if (text.size() <= 5 || text.size() > kDmeWidth || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A frame of double rules and single sides whose inside is width x height
// from (top + 1, left + 1), filled with blanks.
void drawRouteBox(int top, int left, int width, int height) {
  Screen& s = screen();
  std::string rule(static_cast<size_t>(width), '\xcd');
  putText(s, top, left, "\xd5" + rule + "\xb8", kFormAttr);
  for (int r = top + 1; r <= top + height; ++r)
    putText(s, r, left, "\xb3" + std::string(static_cast<size_t>(width), ' ') + "\xb3", kFormAttr);
  putText(s, top + height + 1, left, "\xd4" + rule + "\xbe", kFormAttr);
}

const std::string& rowOr(const std::vector<std::string>& rows, size_t i) {
  return i < rows.size() ? rows[i] : emptyRouteWord();
}

void clearForForm() {
  color(7, 0);
  cls();
  cursor(false);
}

}  // namespace

void drawTypedRouteScreen(const std::vector<std::string>& rows) {
  clearForForm();
  Screen& s = screen();
  // The inside covers rows 5 to 21 and columns 42 to 79; the headings below overwrite part of the
  // top rule.
  drawRouteBox(4, 41, 38, 17);
  putText(s, 4, 45, cp437("╤═══ *city...══╤"), kFormAttr);
  putText(s, 5, 45, cp437("┌waypt┐  N_Lat │ W_Lon ▐▌DmeRadVor"), kFormAttr);
  for (int i = 0; i < kMaxRouteWords; ++i) {
    // The number always takes four columns, " 1.-" or "16.-", so the words line up.
    std::string number = (i + 1 < 10 ? " " : "") + std::to_string(i + 1) + ".-";
    putText(s, kRouteFormRow + i, 42, number + rowOr(rows, static_cast<size_t>(i)), kFormAttr);
  }
  putText(s, 23, 1, cp437("☼>>==(1)===========nav/latlon/xsctn/dme/%arpt/*city per line (Incl zero's)═══╝"),
          attribute(7, 0));
  drawKeyLabels();
}

void drawTwoFixScreen(const std::vector<std::string>& rows) {
  clearForForm();
  Screen& s = screen();
  drawRouteBox(5, 41, 38, 5);
  putText(s, kRouteFormRow, 42, cp437("St►┐") + rowOr(rows, 0), kFormAttr);
  putText(s, kRouteFormRow + 1, 42, cp437("De◄┘") + rowOr(rows, 1), kFormAttr);
  putText(s, 8, 46, cp437("Waypt┌──────or────────►│DmeRadVor"), kFormAttr);
  putText(s, 10, 43, kWaypointHelp, kFormAttr);
  drawKeyLabels();
}

std::string routeWordWithText(std::string_view text) {
  std::string w = emptyRouteWord();
  // A DME fix (RadVorDme, 6 to 9 characters) goes into its own part, as the
  // last 9 characters of "000" + the text.
  if (isDmeText(text)) {
    // "5270ORD" becomes "0005270ORD", whose last nine characters are "005270ORD".
    std::string dme = "000" + std::string(text);
    w.replace(kDmeColumn, kDmeWidth, dme.substr(dme.size() - kDmeWidth));
    return w;
  }
  // Separators already in the word are stepped over, not overwritten, so a long text runs on into
  // the next field. What does not fit is dropped, and control characters become blanks.
  size_t at = 0;
  for (char ch : text) {
    while (at < w.size() && static_cast<unsigned char>(w[at]) == kFieldSeparator) ++at;
    if (at >= w.size()) break;
    w[at++] = static_cast<unsigned char>(ch) < 32 ? ' ' : ch;
  }
  return w;
}

}  // namespace wd
