#include "planner/log/plan_list.h"

#include <string>

#include "common/console.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "common/screen.h"
#include "common/station_files.h"
#include "common/text_file.h"
#include "planner/messages.h"
#include "planner/run_state.h"

namespace wd {
namespace {

// The header on row 3, the status on row 1, the plan's remark, then every
// remaining line without its marker character, scrolling in rows 4-23.
void showListing(TextInput& in, const std::string& status, const std::string& header) {
  Screen& s = screen();
  putText(s, 3, 1, left(header, 80), attribute(15, s.background));
  showMessageLine(status);
  putText(s, 24, 1, left(g_run.lastPlan.headingRemark, 59), attribute(15, 11));
  const uint8_t attr = attribute(7, 0);
  color(7, 0);
  setPrintWindow(s, 4, 23);
  locate(4, 1);
  bool first = true;
  while (!in.eof()) {
    std::string line = in.readLine();
    if (!first) lineEnd(s);
    first = false;
    // Written cell by cell: a byte of the file shows as its glyph.
    putText(s, s.row, 1, left(mid(line, 2), 80), attr);
  }
  resetPrintWindow(s);
  strikeAnyKey();
}

}  // namespace

void listPlan() {
  TextInput in(kPlanListFile);
  color(7, 0);
  cls();
  std::string status = in.eof() ? std::string() : in.readLine();
  std::string title = in.eof() ? std::string() : in.readLine();
  putText(screen(), 2, 1, padRight(mid(title, 2), 80), attribute(14, 4));
  showListing(in, status,
              cp437("Way-point │Course ▐ Radial▌Seg▐ To-Frm▐  Trip   ▐ETA▐ MEA /MOCA*/MCA+/MAA^/MRA#"));
}

void listRadios() {
  TextInput in(kPlanOmniFile);
  color(7, 0);
  cls();
  std::string status = in.eof() ? std::string() : in.readLine();
  showListing(in, status,
              cp437("NAV FREQ+FSS│DME│  FSS  Frequencies   {N.Latitude   W.Longitude}   CITY   │ST"));
}

}  // namespace wd
