// Fuzzes the winds filing with arbitrary capture text (the first byte picks
// a vendor or a DUAT filing): it must never fail other than through the
// station's errors, and never store a direction above 360 or a speed that
// is not digits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/navdb_test_fixture.h"
#include "shell/state/shell_state.h"
#include "winds/reporting_index.h"
#include "shell/winds/winds_filing.h"

namespace {

using namespace wd;

// The position in this list is the record number, so ABQ is 8, DEN 10 and ONM 12, as the reporting
// index in station() expects. The thirteen entries, sentinel included, match navaidCount.
const char* const kIds[] = {"*1", "*2", "*3", "*4", "*5", "*6", "*7", "ABQ", "BRO", "DEN", "ELP", "ONM", "~~~"};

// Built on the first input and never deleted, so later inputs reuse the same station and replace
// its capture and table only.
TestStation& station() {
  static TestStation* s = [] {
    auto* st = new TestStation;
    setStationDir(st->dir());
    writeBareNavaids({std::begin(kIds), std::end(kIds)});
    st->write("SUBST.EXE", " 2 \r\nH61 ELP\r\nT06 xxx\r\n");
    writeReportingIndex({{8, {12}}, {10, {9}}});
    return st;
  }();
  return *s;
}

// Leading blanks pass because directions below 100 are stored as " 10"; a blank field or a blank
// between digits fails.
bool digits(const std::string& s) {
  std::string t = trimLeft(s);
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// Starts at byte 108 to pass over the header record, whose first slot holds no wind.
void checkTable(const std::string& table) {
  for (size_t rec = 108; rec + 108 <= table.size(); rec += 108) {
    for (size_t slot = 0; slot < 12; ++slot) {
      std::string dir = table.substr(rec + slot * 9, 3), speed = table.substr(rec + slot * 9 + 3, 3);
      if (dir == "   " && speed == "   ") continue;
      if (!digits(dir) || std::atoi(dir.c_str()) > 360 || !digits(speed)) {
        std::fprintf(stderr, "record %zu slot %zu: [%s] [%s]\n", rec / 108 + 1, slot + 1, dir.c_str(), speed.c_str());
        std::abort();
      }
    }
  }
}

}  // namespace

// Bit 0 of the first byte picks the filing: even is a vendor call with a scrub, odd is DUAT entry
// 8 merging into a table that was just removed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  TestStation& st = station();
  st.write("FBOW1.DAT", std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  st.remove("WINDSALO");
  resetShellState();
  ShellState& s = shell();
  s.navaidCount = 13;
  s.windsFetched = true;
  s.windsFromEntry = data[0] & 1;
  s.lastEntry = s.windsFromEntry ? 8 : 1;
  s.needsScrub = !s.windsFromEntry;
  RunResult r = runConsole([](const std::string&) { fileWinds(); return 0; }, st, ConsoleRun{});
  if (r.end != RunEnd::kReturned && r.end != RunEnd::kError) std::abort();
  checkTable(st.read("WINDSALO"));
  return 0;
}
