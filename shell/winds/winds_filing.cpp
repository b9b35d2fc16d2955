#include "shell/winds/winds_filing.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/screen.h"
#include "common/station_files.h"
#include "common/text_file.h"
#include "navdb/navaid_list.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"
#include "winds/bulletin_layout.h"
#include "winds/bulletin_valid.h"
#include "winds/capture_files.h"
#include "winds/reporting_index.h"
#include "winds/store_station.h"
#include "winds/substitutions.h"
#include "winds/winds_store.h"
#include "shell/winds/winds_status.h"

namespace wd {
namespace {

struct Filing {
  WindsStore store;
  // The table as the file holds it, read once, when the first station line
  // is about to be stored: a national bulletin and its index touch
  // thousands of records, each then one write.
  std::vector<WindsRecord> table;
  bool tableRead = false;
  std::vector<std::string> substitutes;
  std::vector<bool> received;  // by navaid position
  BulletinLayout layout = BulletinLayout::kNone;
  int stored = 0;  // station lines written
  std::optional<BulletinValid> valid;  // the capture's first valid time
  bool expired = false;                // a valid time's use period has ended
};

// Capture text goes on the screen as glyphs, cut at column 80: a control
// byte or an overlong line must not clear or scroll the screen.
void show(int row, int col, std::string_view text, size_t padTo = 0) {
  std::string t(text);
  if (t.size() < padTo) t.resize(padTo, ' ');
  putText(screen(), row, col, left(t, kCols - col + 1), screen().currentAttr());
}

void markReceived(Filing& f, int p) {
  if (p >= 0 && static_cast<size_t>(p) < f.received.size()) f.received[static_cast<size_t>(p)] = true;
}

// The station's WINDSALO record, 0 when the line is to be skipped. Record 1
// is the header, so a list whose first line matched never files there.
int lookUpStation(Filing& f, const std::string& ident) {
  const NavaidList& list = shell().navaids;
  NavaidFind find = findNavaid(list, ident);
  if (!find.found) {
    std::string replacement = substituteFor(f.substitutes, ident);
    if (replacement.empty()) {
      // Canadian stations are expected to be missing.
      if (ident[0] != 'Y' && ident[0] != 'W') {
        beep();
        beep();
      }
      return 0;
    }
    if (replacement == kDropStation) return 0;
    find = findNavaid(list, replacement);
    if (!find.found) {
      sound(150, 5);
      return 0;
    }
  }
  if (find.index < 2) return 0;
  markReceived(f, find.index);
  return find.index;
}

// The next text that is not empty, "" at the end of the file.
std::string nextText(TextInput& in) {
  while (!in.eof()) {
    std::string t = in.readField();
    if (!t.empty()) return t;
  }
  return {};
}

// A call that brings no station line (a refused logon, a broken-off
// capture) must not cost the winds already stored: the scrub a vendor call
// asks for waits for the first station line.
void readTable(Filing& f) {
  if (f.tableRead) return;
  if (shell().needsScrub) scrubWindsTable();
  f.store.open();
  f.table = f.store.readAll();
  f.table.resize(std::max(f.table.size(), shell().navaids.ids.size()), WindsRecord(kWindsLevels));
  f.tableRead = true;
}

enum class Step { kNext, kEnd };

// A bulletin flown after its use period misleads: its valid time is kept
// with the filing, and one that has ended says so.
void noteValidTime(Filing& f, const std::string& line) {
  std::optional<BulletinValid> v = parseValidLine(line);
  if (!v) return;
  if (!f.valid) f.valid = v;
  f.expired = f.expired || useEnded(*v, utcOf(dateText(), timeText(), shell().zuluOffset));
}

Step fileLine(TextInput& in, std::string line, Filing& f) {
  const ShellState& s = shell();
  std::string idText = left(line, 4);
  BulletinLayout header = headerLayout(line);
  if (header != BulletinLayout::kNone) {
    f.layout = header;
    show(19, 1, headerDisplay(header, line), kCols);
    return Step::kNext;
  }
  if (idText.empty() || idText == "DATA") return Step::kNext;
  if (idText == "VALI" || idText == "FCST") {
    noteValidTime(f, line);
    show(17, 1, (idText == "VALI" ? "WINDS " : "CANADIAN WINDS ") + left(line, 64));
    show(17, 71, s.zuluTime);
    return Step::kNext;
  }
  if (line == kEndMarker) return Step::kEnd;
  if (line.rfind("CHARACTER", 0) == 0 || f.layout == BulletinLayout::kNone) return Step::kNext;

  if (line.size() < 17) {
    if (in.eof()) {
      warble(50);
      return Step::kEnd;
    }
    if (line.size() < 5) {
      sound(400, 1);
      return Step::kNext;
    }
    // The identifier column of a split line goes in front of the next text.
    std::string rest = nextText(in);
    if (rest.empty()) {
      warble(50);
      return Step::kEnd;
    }
    if (rest == kEndMarker) {
      warble(3);
      return Step::kEnd;
    }
    line = idText + rest;
  }
  show(20, 1, line, kCols);

  BulletinLayout layout = layoutForLine(f.layout, line.size());
  if (layout == BulletinLayout::kNone) {
    sound(300, 1);
    return Step::kNext;
  }
  f.layout = layout;
  int record = lookUpStation(f, trimRight(idText));
  if (record == 0) return Step::kNext;
  LayoutInfo info = layoutInfo(layout);
  readTable(f);
  f.stored += storeStation(f.store, record, f.table[static_cast<size_t>(record - 1)], info.highSlot, info.lowSlot,
                           cutGroups(layout, line), !s.windsFromEntry);
  return Step::kNext;
}

void checkRecord(const NavaidList& list, int record) {
  if (record < 2 || record > list.lastLine()) raise(kBadRecordNumber, "W.V navaid record");
}

// The winds of each reporting station go on to its dependents: after a
// vendor filing only to those without a 12000 ft wind, after a DUAT or
// manual filing to all dependents of the stations it filed.
void propagate(Filing& f) {
  const ShellState& s = shell();
  const NavaidList& list = s.navaids;
  std::vector<ReportingStation> index = loadReportingIndex();
  WindsStore& store = f.store;
  store.open();
  std::vector<WindsRecord>& table = f.table;
  show(19, 1, "\xf3\xea\xf2", kCols);
  for (const ReportingStation& station : index) {
    checkRecord(list, station.record);
    auto at = static_cast<size_t>(station.record);
    if (s.windsFromEntry && !(at < f.received.size() && f.received[at])) continue;
    const WindsRecord winds = table[at - 1];
    std::string row = list.ids[at] + "\xf0";
    show(20, 1, row, kCols);
    if (winds[4].direction == "   " && winds[11].direction == "   ") continue;
    for (int d : station.dependents) {
      checkRecord(list, d);
      WindsRecord& dependent = table[static_cast<size_t>(d - 1)];
      if (s.windsFromEntry || dependent[4].direction == "   ") {
        store.writeRecord(d, winds);  // the record as read: all 108 bytes
        dependent = winds;
        row += list.ids[static_cast<size_t>(d)] + "/";
        show(20, 1, row, kCols);
      }
    }
  }
  store.close();
}

void notReceived() {
  ShellState& s = shell();
  s.alarmVendor.clear();
  if (s.servedAlarmVendor != "9") s.alarmTime.clear();
  s.statusMessage = kWindsNotReceived;
  warble(6);
}

void fileCapture() {
  ShellState& s = shell();
  computeZuluTime();
  {
    TextOutput out(kWindsCapture, TextOutput::Mode::kAppend);
    out.printLine(kEndMarker);
    appendDisconnectBlock(out, dateText(), timeText(), s.zuluTime, s.calledEntryName);
    out.close();
  }
  TextInput in(kWindsCapture);
  std::string first = in.readField();
  if (first == kEndMarker || first.empty()) return notReceived();

  const NavaidList& list = loadedNavaids();
  Filing f;
  f.substitutes = loadSubstitutions(stationFile(kWindsSubstitutes));
  f.received.assign(list.ids.size() + 1, false);

  color(0, 7);
  for (std::string line = first;; line = in.readField())
    if (fileLine(in, line, f) == Step::kEnd || in.eof()) break;
  // A capture without one station line (a refused logon, a vendor's notice)
  // brought no winds: no received header, no propagation.
  if (f.stored == 0) return notReceived();

  std::string day, hour;
  setRefreshDue(day, hour);
  const char* word = !s.windsFromEntry ? "VENDOR" : s.lastEntry >= 8 ? "DUAT" : "MANUAL";
  f.store.writeHeader(day, hour, word[0], f.valid ? windsNote(*f.valid, f.expired) : std::string());
  f.store.close();
  s.windsStatusText = std::string(word) + " winds rcvd " + day + " @ " + hour + " lcl";
  if (f.expired) s.windsStatusText += std::string(" ") + kExpiredWord;
  s.statusMessage.clear();
  propagate(f);
}

}  // namespace

std::string currentWindsNote() {
  return noteAt(readWindsNote(), utcOf(dateText(), timeText(), shell().zuluOffset));
}

void fileWinds() {
  color(4, 0);
  cls();
  drawBanner();
  if (shell().windsFetched) fileCapture();
  sound(700, 1);
  flushKeyboard();
}

}  // namespace wd
