#include "planner/program/navaid_winds.h"

#include <string>
#include <vector>

#include "common/console.h"
#include "common/cp437.h"
#include "common/keys.h"
#include "common/numbers.h"
#include "planner/log/leg_flight.h"
#include "planner/log/leg_winds.h"
#include "planner/log/wind_triangle.h"
#include "planner/log/winds_table.h"
#include "planner/messages.h"
#include "navdb/navaid_records.h"
#include "planner/program/menu_screen.h"
#include "planner/route/editbox.h"
#include "planner/route/readbox.h"
#include "navdb/run_navaid_list.h"
#include "planner/run_state.h"

namespace wd {
namespace {

constexpr int kPromptRow = 21;
const Box kWindLineBox{21, 21, 38, 54};

// A field as typed, without its blanks: blanks around it are the editor's
// padding, blanks inside it are not a number.
std::string_view trimmed(std::string_view f) {
  size_t from = f.find_first_not_of(' ');
  if (from == std::string_view::npos) return {};
  return f.substr(from, f.find_last_not_of(' ') - from + 1);
}

bool allDigits(std::string_view f) {
  return !f.empty() && f.find_first_not_of("0123456789") == std::string_view::npos;
}

// Three characters hold at most 999; a direction above 360 is refused by
// the line's own check, with its own message.
bool number(std::string_view field) {
  std::string_view f = trimmed(field);
  return f.empty() || allDigits(f);
}

bool temperature(std::string_view field) {
  std::string_view f = trimmed(field);
  if (!f.empty() && (f[0] == '+' || f[0] == '-')) f.remove_prefix(1);
  return trimmed(field).empty() || (allDigits(f) && f.size() <= 2);
}

std::string askNavaid() {
  showAt(kPromptRow, 55, "NAVAID:  ", 15, 0);
  showAt(kPromptRow, 64, "___", 15, 0);
  color(15, 0);
  locate(kPromptRow, 64);
  cursor(true);
  std::string typed = upper(lineInput(3));
  cursor(false);
  color(7, 0);
  return padRight(left(typed, 3), 3);
}

void showNavaid(const std::string& ident, const NavaidData& d) {
  showAt(5, 1, cp437(" [ßlank] ┌─--► Menu "), 14, 0);
  showAt(18, 1, padRight("    freq +fss chn  fss  / rco comm freq   north lat - west lon    ", 79), 0, 7);
  const std::string& t = d.navaidText;
  std::string radio = padRight(ident, 4) + frequencyDisplay(t) + " " + t.substr(7, 3) + " " + t.substr(10, 3) + "  " +
                      commDisplay(t[26]) + commDisplay(t[27]) + commDisplay(t[28]);
  showAt(19, 1, padRight(radio + " {" + latitudeDisplay(t) + " - " + longitudeDisplay(t) + "}", 79), 11, 0);
}

// Levels 2 to 12 on rows 6 to 16: altitude, direction, speed, temperature.
void showLevels(const WindsRecord& record) {
  for (int level = 2; level <= kWindsLevels; ++level) {
    const WindsSlot& f = record[static_cast<size_t>(level - 1)];
    std::string text = padLeft(std::to_string(kLevelAltitudes[static_cast<size_t>(level - 1)] * 100), 6) + "' " +
                       f.direction + kWindSeparator + f.speed + kWindSeparator + f.temperature;
    showAt(4 + level, 2, padRight(text, 24), 7, 0);
  }
}

// The wind line of one navaid: shown at the initial fix altitude, edited,
// checked and stored. False when the pilot pressed Esc.
bool reviseNavaid(const NavaidFind& find, const NavaidData& d) {
  long record = find.index;  // the list line is the winds record
  WindsRecord winds = readWindsRecord(record);
  showLevels(winds);
  showWindHeader();
  float altitude = g_run.performance.initialAltitude;
  std::string line = windLine(winds, windLevel(altitude), altitude, std::string(17, ' '));
  const StationRecord& s = d.station;
  showWindLine(windLabel(s.state, std::to_string(s.elevation) + "'", variationText(s), s.name), line);
  std::vector<std::string> rows{line};
  color(14, 1);
  cursor(true);
  std::string key = editBox(kWindLineBox, rows, std::string(17, ' '));
  cursor(false);
  color(7, 0);
  if (key == std::string(1, kEsc)) return false;
  std::vector<std::string> raw, clean;
  readBox(kWindLineBox, raw, clean);
  // Letters or a sign where a number belongs would be stored as winds.
  if (std::string fault = windFieldsFault(raw[0]); !fault.empty()) {
    showMessageAndWait(fault);
    return true;
  }
  WindLineCheck c = checkWindLine(raw[0], winds);
  // Record 1 is the table's header: no navaid's winds go there.
  if (c.stored && record > 1) {
    writeWindsRecord(record, winds);
    showLevels(winds);
  }
  if (!c.message.empty()) showMessageAndWait(c.message);
  return true;
}

}  // namespace

std::string windFieldsFault(std::string_view line) {
  std::string l = padRight(line, 17);
  std::string_view v(l);
  if (!number(v.substr(0, 3))) return "WIND DIR 0-360";
  if (!number(v.substr(4, 3))) return "WIND KTS 0-999";
  if (!temperature(v.substr(8, 3))) return "TEMP +/-99";
  return {};
}

void navaidWindsMenu() {
  if (unattendedRequest()) return;
  color(7, 0);
  cls();
  for (;;) {
    std::string ident = askNavaid();
    if (ident == "   ") return;
    const NavaidList& list = runNavaidList();
    NavaidFind find = findNavaid(list, ident);
    if (!find.found) {
      showMessageLine(padRight(trimRight(ident) + " ???", 60));
      continue;
    }
    showMessageLine(std::string(60, ' '));
    NavaidData d = readNavaid(list, find);
    showNavaid(ident, d);
    if (!reviseNavaid(find, d)) return;
  }
}

}  // namespace wd
